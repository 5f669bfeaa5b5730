/*
 * Places a weapon's store models under a table object and turns that table. Drags go through
 * Rotate, which also keeps the last step as _force; once the drag ends, OnFrame feeds a shrinking
 * _force back into Rotate until the table rests. Set replaces the models and clears the spin, and
 * OnBuyEffect runs a two-way colour flash over the main model.
 */
#include "screens/loadout/UIWeaponTurnTable.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scene.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/utilities/ObjectExtensions.h"
#include "match/modes/MultiPlayerGameData.h"
#include "progression/items/WeaponData.h"

using namespace Engine;

REGISTER_TYPE(UIWeaponTurnTable);

namespace {

// Degrees a frame below which the spin counts as over. The easing only approaches zero, so without
// this limit the table would go on turning by tiny steps.
constexpr float StillForce = 0.001f;
constexpr const char* BlinkColor = "_BlinkColor";

Object* MakeModel(Object* original, Object* table) {
    if (!original) return nullptr;

    Object& model = Instantiate(*original, table);
    TransformExtension::ResetLocal(&model);
    return &model;
}

}  // namespace

void UIWeaponTurnTable::Describe(Type<UIWeaponTurnTable>& type) {
    type.Field("table", &UIWeaponTurnTable::_table)
        .Field("sensitivity", &UIWeaponTurnTable::_sensitivity)
        .Field("firiction", &UIWeaponTurnTable::_firiction)
        .Field("buyEffectColor", &UIWeaponTurnTable::_buyEffectColor)
        .Field("buyEffectAudio", &UIWeaponTurnTable::_buyEffectAudio)
        .Readout("force", &UIWeaponTurnTable::_force)
        .Readout("weapon", [](const UIWeaponTurnTable& table) { return table._data ? table._data->UniqueId() : ""; })
        .Method("OnBuyEffect", &UIWeaponTurnTable::OnBuyEffect);
}

void UIWeaponTurnTable::OnEnable() {
    if (_table) _table->SetActive(true);
}

void UIWeaponTurnTable::OnDisable() {
    if (_table) _table->SetActive(false);
}

void UIWeaponTurnTable::Set(WeaponData* weapon) {
    // Setting the same weapon again keeps its present angle, and null leaves the old models
    // standing.
    if (!weapon || weapon == _data || !_table) return;

    if (_currentWeaponObject) Destroy(*_currentWeaponObject);
    if (_currentAdditionalObject) Destroy(*_currentAdditionalObject);
    _data = weapon;
    _currentWeaponObject = MakeModel(weapon->TemplateStore(), _table);
    _currentAdditionalObject = MakeModel(weapon->TemplateStoreAdditional(), _table);
    _force = 0;
    _table->SetLocalRotation(Quat(1, 0, 0, 0));
}

void UIWeaponTurnTable::Rotate(float degrees) {
    if (!_table) return;

    // The new turn multiplies from the left, so it is about the world's axis even if the table
    // itself is tilted.
    _table->SetRotation(Math::AngleAxis(degrees, Vec3(0, 1, 0)) * _table->Rotation());
    _force = degrees;
}

void UIWeaponTurnTable::OnBeginDrag(const PointerEvent&) {
    _isDrag = true;
    _force = 0;
}

void UIWeaponTurnTable::OnDrag(const PointerEvent& event) {
    // On a screen 1000 wide with sensitivity 0.8, a drag of 500 to the right gives -0.4 degrees.
    Rotate(-(event.delta.x * _sensitivity / static_cast<float>(Screen::Width())));
}

void UIWeaponTurnTable::OnFrame() {
    if (_isDrag || std::abs(_force) < StillForce) return;

    // With _firiction 2 and a frame of 0.05 s the factor is 0.1, so a force of 10 becomes 9, then
    // 8.1. At 0 the spin does not slow.
    Rotate(Math::Lerp(_force, 0.f, Math::Clamp01(Time::Delta() * _firiction)));
}

void UIWeaponTurnTable::OnBuyEffect() {
    if (_currentWeaponObject) Start(Flash());
}

Sequence UIWeaponTurnTable::Flash() {
    std::vector<Ref<Visual>> visuals;
    // Held as references and checked before each paint, because Set may destroy the model while
    // the flash waits for a frame.
    for (Visual* visual : _currentWeaponObject->FindAllInChildren<Visual>()) visuals.emplace_back(visual);
    QMFramework::SoundManager::PlayClip(_buyEffectAudio);

    const auto data = MultiPlayerGameData::Instance();
    const Color from = data ? data->PlayerProtectBlinkColorFrom : Colors::White;
    const auto paint = [&](const Color& color) {
        for (Visual* visual : visuals) {
            if (visual && visual->IsEnabled()) visual->SetColor(BlinkColor, color);
        }
    };
    for (const auto& [start, goal] : {std::pair{from, _buyEffectColor}, std::pair{_buyEffectColor, from}}) {
        // At four changes a second the goal colour is reached after 0.25 s, and the clamp holds it
        // for the rest of the 0.3 s.
        for (float elapsed = 0; elapsed <= FlashSeconds;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            paint(Math::Lerp(start, goal, Math::Clamp01(elapsed * FlashRate)));
        }
    }
    paint(from);
}
