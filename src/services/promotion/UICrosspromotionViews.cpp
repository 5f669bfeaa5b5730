/*
 * Shows promoted apps in the interface and sends clicks on to their store pages. Two plain buttons
 * open a fixed app's page directly. The icon and the rectangle banner draw on Crosspromotion
 * instead: they subscribe to its events in their first frame, keep the app state they were given,
 * and report clicks through it. Holding that state keeps alive the downloaded pictures that it
 * owns.
 */
#include "services/promotion/UICrosspromotionViews.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"
#include "platform/Packages.h"

using namespace Engine;

REGISTER_TYPE(UICrosspromotion);
REGISTER_TYPE(UICrosspromotionButton);
REGISTER_TYPE(UICrosspromotionIcon);
REGISTER_TYPE(UICrosspromotionRectBanner);

namespace {

/// Both views go with their objects where there is nothing to promote.
bool HasService(Component& view) {
    // On false the view's object has been handed to Destroy, so callers return at once and touch
    // the service no further.
    if (Crosspromotion::IsVaild()) return true;
    Log::Debug("Don't support crosspromotion");
    Destroy(view.Owner());
    return false;
}

}  // namespace

void UICrosspromotion::Describe(Type<UICrosspromotion>& type) {
    type.Field("appId", &UICrosspromotion::_appId).Method("OnPlayClicked", &UICrosspromotion::OnPlayClicked);
}

void UICrosspromotion::OnPlayClicked() {
    Platform::Packages::Provider().OpenDetails(
        fmt::format("?id={}&utm_source={}", _appId, Platform::Device::ApplicationId()));
}

void UICrosspromotionButton::Describe(Type<UICrosspromotionButton>& type) {
    type.Field("bundleId", &UICrosspromotionButton::_bundleId).Method("OnClick", &UICrosspromotionButton::OnClick);
}

void UICrosspromotionButton::OnClick() {
    Platform::Packages::Provider().OpenDetails(fmt::format("?id={0}&referrer=utm_source%3D{1}%26utm_medium%3D{2}",
                                                           _bundleId, Platform::Device::ApplicationId(), "button"));
}

void UICrosspromotionIcon::Describe(Type<UICrosspromotionIcon>& type) {
    type.Field("group", &UICrosspromotionIcon::_group)
        .Field("icon", &UICrosspromotionIcon::_icon)
        .Field("interval", &UICrosspromotionIcon::_interval)
        .Readout("showing", &UICrosspromotionIcon::_showing)
        .Readout("index", [](const UICrosspromotionIcon&) { return _index; })
        .Readout("app",
                 [](const UICrosspromotionIcon& view) { return view._state ? view._state->Id() : std::string(); })
        .Method("OnClicked", &UICrosspromotionIcon::OnClicked);
}

void UICrosspromotionIcon::OnFirstFrame() {
    if (!HasService(*this)) return;

    // Hidden first, because the manifest or the icons may not be there yet. The direct UpdateUI
    // call covers a manifest that was applied before this view subscribed.
    Hide();
    Crosspromotion& service = *Crosspromotion::Instance();
    service.Loaded.Subscribe(this, &UICrosspromotionIcon::UpdateUI);
    service.BundleLoaded.Subscribe(this, &UICrosspromotionIcon::UpdateUI);
    UpdateUI();
}

void UICrosspromotionIcon::UpdateUI() {
    if (Crosspromotion::IsVaild()) _items = Crosspromotion::Instance()->GetPromotionIcons();
    // Before the first turn the shared index is -1, and the rotation begins at 0. Otherwise the
    // view joins at the entry where the rotation stands.
    ShowIcon(_index == -1 ? 0 : _index);
}

void UICrosspromotionIcon::OnFrame() {
    if (!_showing) return;

    _timer += Time::UnscaledDelta();
    if (_timer >= _interval) ShowIcon(_index + 1);
}

void UICrosspromotionIcon::ShowIcon(int index) {
    if (_items.empty()) return Hide();

    // Wraps past the end: with 3 items, index 3 becomes 0. The remainder keeps its sign in C++, so
    // -1 stays -1 and is then raised to 2.
    index %= static_cast<int>(_items.size());
    if (index < 0) index += static_cast<int>(_items.size());
    // UpdateUI runs for each picture that arrives; without this return every one of them would
    // restart the fade and the timer.
    if (index == _index && _showing) return;

    _index = index;
    _state = _items[index];
    Texture* icon = _state ? _state->Icon() : nullptr;
    // A hidden view no longer turns in OnFrame, so it comes back through UpdateUI or a click.
    if (!icon) return Hide();

    if (_group) _group->SetActive(true);
    _showing = true;
    if (_icon) {
        // A fade still under way is stopped first, or two sequences would write the same colour.
        _fading.Stop();
        if (_icon->GetTexture()) {
            _fading = Start(Fade(icon));
        } else {
            // With no earlier picture there is nothing to fade out, so the icon appears at once.
            _icon->SetTexture(icon);
        }
    }
    _timer = 0;
}

// Fades the old picture out, swaps it while invisible and fades the new one in, which takes about
// 0.6 seconds.
Sequence UICrosspromotionIcon::Fade(Texture* next) {
    const Ref<Texture> kept(next);
    Color color = _icon->GetColor();
    for (const float goal : {0.0f, 1.0f}) {
        // Starts from the present alpha, so a fade that interrupts another does not jump. From 1
        // to 0, after 0.15 of 0.3 seconds, alpha is 0.5.
        const float start = color.a;
        for (float time = 0; time < FadeSeconds; time += Time::UnscaledDelta()) {
            color.a = start + (goal - start) * time / FadeSeconds;
            _icon->SetColor(color);
            co_await NextFrame();
        }
        // The last frame may fall short of the goal, so it is set exactly.
        color.a = goal;
        _icon->SetColor(color);
        // The reference is tested here because frames have passed since the fade began.
        if (goal == 0 && kept) _icon->SetTexture(kept);
    }
}

void UICrosspromotionIcon::Hide() {
    if (_group) _group->SetActive(false);
    _showing = false;
}

void UICrosspromotionIcon::OnClicked() {
    if (_state) Crosspromotion::Clicked(_state, CrosspromotionType::Icon);
    // Moves on after the click is reported, since ShowIcon replaces `_state`.
    ShowIcon(_index + 1);
}

void UICrosspromotionRectBanner::Describe(Type<UICrosspromotionRectBanner>& type) {
    type.Field("group", &UICrosspromotionRectBanner::_group)
        .Field("texture", &UICrosspromotionRectBanner::_texture)
        .Readout("loaded", &UICrosspromotionRectBanner::Loaded)
        .Readout("app",
                 [](const UICrosspromotionRectBanner& banner) {
                     return banner._currentState ? banner._currentState->Id() : std::string();
                 })
        .Method("Show", &UICrosspromotionRectBanner::Show)
        .Method("Hide", &UICrosspromotionRectBanner::Hide)
        .Method("OnClicked", &UICrosspromotionRectBanner::OnClicked);
}

void UICrosspromotionRectBanner::OnCreate() {
    _instance = this;
    // It must hear the first manifest, in the splash, and still be there in the menu.
    Owner().Root().KeepAcrossScenes();
}

void UICrosspromotionRectBanner::OnFirstFrame() {
    if (!HasService(*this)) return;

    Hide();
    // Nothing is chosen here; the choice waits for the next Loaded event.
    Crosspromotion::Instance()->Loaded.Subscribe(this, &UICrosspromotionRectBanner::OnPromotionsLoaded);
}

void UICrosspromotionRectBanner::OnPromotionsLoaded() {
    // The chosen app may still lack its picture, which GetPromotionRect then requests, so Loaded
    // can turn true later without another event here.
    _currentState = Crosspromotion::Instance()->GetPromotionRect();
}

bool UICrosspromotionRectBanner::Loaded() const {
    return _currentState && _currentState->ReadyPromotion();
}

void UICrosspromotionRectBanner::Show() {
    Texture* picture = _currentState ? _currentState->Promotion() : nullptr;
    // Without a picture the group stays as it was, so callers ask Loaded first.
    if (!picture || !_texture) return;

    _texture->SetTexture(picture);
    // The rectangle takes the picture's own size, as promotions may differ in shape.
    if (auto* rect = _texture->Owner().Find<UIRect>()) rect->SetSize(picture->Size());
    if (_group) _group->SetActive(true);
}

void UICrosspromotionRectBanner::Hide() {
    if (_group) _group->SetActive(false);
}

void UICrosspromotionRectBanner::OnClicked() {
    if (_currentState) Crosspromotion::Clicked(_currentState, CrosspromotionType::Banner);
}
