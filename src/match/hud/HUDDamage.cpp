/*
 * Shows damage as numbers that fly off a target and fade. The static Show calls choose size and
 * colour and go through the one live instance, which makes a number from the template and lists
 * it. On each overlay pass Update fades, drifts and places every listed number, and drops those
 * that have faded out or lost their target. Without an instance the Show calls do nothing.
 */
#include "match/hud/HUDDamage.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Overlay.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIRect.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace Engine;

REGISTER_TYPE(HUDDamageText);
REGISTER_TYPE(HUDDamage);

namespace {

constexpr int HeavySize = 26, NormalSize = 22;
constexpr float NumberSpeed = 10, NumberQuickness = -1, NumberGrowth = 2.2f;

/// How tall the target stands on the screen, in whole pixels.
int ApparentHeight(const Object& target, const Camera& camera) {
    const auto* collider = target.Find<Collider>();
    // A height of 0 also makes every step in Drift 0, so a number over a target without a collider
    // fades in place.
    if (!collider) return 0;

    const Bounds bounds = collider->WorldBounds();
    const Vec3 centre = (bounds.min + bounds.max) / 2.0f;
    // The points half a height above and below the centre are projected apart, so a target that
    // reaches from 180 to 300 on the screen gives 120.
    const float half = (bounds.max.y - bounds.min.y) / 2;
    const float top = camera.WorldToScreen(centre + Axis::Up * half).y;
    const float bottom = camera.WorldToScreen(centre - Axis::Up * half).y;
    return Math::ToInt(top - bottom);
}

}  // namespace

void HUDDamageTextDef::Describe(Type<HUDDamageTextDef>& type) {
    type.Field("from", &HUDDamageTextDef::from)
        .Field("to", &HUDDamageTextDef::to)
        .Field("color", &HUDDamageTextDef::color)
        .Field("Size", &HUDDamageTextDef::Size);
}

void HUDDamageText::Describe(Type<HUDDamageText>& type) {
    type.Field("LayoutRoot", &HUDDamageText::LayoutRoot)
        .Field("m_Text", &HUDDamageText::m_Text)
        .Field("Rect", &HUDDamageText::Rect);
}

void HUDDamageText::Drift(float seconds, float floatingSpeed, int height) {
    // The quickness grows with time and may start below zero, which bends the path into an arc.
    // From -1 with a growth of 2.2 it passes zero after about 0.45 seconds, so a number that moves
    // down first climbs and then falls.
    Yquickness += seconds * YquicknessScaleFactor;
    // Scaled by the target's height on the screen, so that numbers over distant targets move less.
    // At 0.02 seconds, a speed of 10 and a height of 100 the step is 5.
    const float step = seconds * floatingSpeed * static_cast<float>(height) * 0.25f;
    const float rise = Yquickness * step;
    switch (movement) {
        case HUDDamageGuidance::Up: Ycountervail += rise; break;
        case HUDDamageGuidance::Down: Ycountervail -= rise; break;
        case HUDDamageGuidance::Left: Xcountervail -= step; break;
        case HUDDamageGuidance::Right: Xcountervail += step; break;
        case HUDDamageGuidance::LeftUp: Ycountervail += rise, Xcountervail -= step; break;
        case HUDDamageGuidance::RightUp: Ycountervail += rise, Xcountervail += step; break;
        case HUDDamageGuidance::LeftDown: Ycountervail -= rise, Xcountervail -= step; break;
        case HUDDamageGuidance::RightDown: Ycountervail -= rise, Xcountervail += step; break;
    }
}

void HUDDamage::Describe(Type<HUDDamage>& type) {
    type.Field("canvas", &HUDDamage::_canvas)
        .Field("textPrefab", &HUDDamage::_textPrefab)
        .Field("FadeSpeed", &HUDDamage::_fadeSpeed)
        .Field("FloatingSpeed", &HUDDamage::_floatingSpeed)
        .Field("HideDistance", &HUDDamage::_hideDistance)
        .Field("MaxViewAngle", &HUDDamage::_maxViewAngle)
        .Field("defs", &HUDDamage::_defs)
        .Field("DestroyTextOnDeath", &HUDDamage::_destroyTextOnDeath);
}

void HUDDamage::OnCreate() {
    // The instance created last receives the numbers.
    _instance = this;
    const Object* eye = Scene::FindTagged("FPCamera");
    _fpCam = eye ? eye->Find<Camera>() : nullptr;
}

void HUDDamage::OnDestroy() {
    // A newer instance may have taken over, and must not be cleared by the older one's end.
    if (_instance == this) _instance = nullptr;
}

void HUDDamage::OnDisable() {
    for (auto text = _texts.rbegin(); text != _texts.rend(); ++text) {
        // Numbers may sit under the canvas instead of this object, so they have to be destroyed
        // one by one.
        if (*text) Destroy((*text)->Owner());
    }
    _texts.clear();
}

Camera* HUDDamage::Cam() {
    // Falls back on the main camera, and keeps it for later calls.
    if (!_fpCam) _fpCam = Camera::Main();
    return _fpCam.Get();
}

void HUDDamage::Show(int damage, Object& target, bool heavy) {
    Show(damage, target, target.Position(), heavy);
}

void HUDDamage::Show(int damage, Object& target, Vec3 point, bool heavy) {
    ShowAs(damage, target, point, heavy ? HeavySize : NormalSize, heavy ? Colors::Red : Colors::White);
}

void HUDDamage::Show(int damage, Object& target, Vec3 point, float multiplier) {
    // With no instance or no definitions, the number takes the normal size in white.
    const HUDDamageTextDef* def = _instance ? _instance->GetDef(multiplier) : nullptr;
    ShowAs(damage, target, point, def ? def->Size : NormalSize, def ? def->color : Colors::White);
}

void HUDDamage::ShowAs(int damage, Object& target, Vec3 point, int size, const Color& color) {
    if (!_instance) return;

    // The draw is 0 or 1, so about half the numbers fall to each side.
    const auto movement = Random::Range(0, 2) == 1 ? HUDDamageGuidance::LeftDown : HUDDamageGuidance::RightDown;
    _instance->NewText(std::to_string(damage), &target, size, movement, point, color, NumberSpeed, NumberQuickness,
                       NumberGrowth);
}

const HUDDamageTextDef* HUDDamage::GetDef(float multiplier) const {
    if (_defs.empty()) return nullptr;

    const auto holds = [multiplier](const HUDDamageTextDef& def) {
        // The upper end is excluded, so neighbouring ranges do not overlap: 1 to 2 holds 1 and
        // 1.9, while 2 belongs to the next.
        return static_cast<float>(def.from) <= multiplier && multiplier < static_cast<float>(def.to);
    };
    const auto found = std::ranges::find_if(_defs, holds);
    // A multiplier outside every range takes the first definition. The pointer leads into the list
    // itself and holds only as long as the list is unchanged.
    return found == _defs.end() ? &_defs.front() : &*found;
}

void HUDDamage::NewText(const std::string& text, Object* target, int size, HUDDamageGuidance movement, Vec3 point,
                        const Color& color, float speed, float yquickness, float growth) {
    if (!_textPrefab) return;

    Object& made = Instantiate(*_textPrefab, _canvas ? _canvas.Get() : &Owner());
    made.SetActive(true);
    auto& number = made.Require<HUDDamageText>();
    number.m_Color = color;
    number.movement = movement;
    number.m_Size = size;
    number.m_Speed = speed;
    number.m_text = text;
    number.m_Transform = target;
    number.Yquickness = yquickness;
    number.YquicknessScaleFactor = growth;
    number.Position = point;
    if (number.Rect) number.Rect->SetPosition({0, 0});
    // Listing it here is what gets it updated by OnOverlay and destroyed by OnDisable.
    _texts.push_back(&number);
}

void HUDDamage::OnOverlay() {
    Camera* camera = Cam();
    if (!camera) return;

    // Each number is handled once, whatever is removed around it.
    std::vector<Ref<HUDDamageText>> kept;
    kept.reserve(_texts.size());
    for (const Ref<HUDDamageText>& text : std::vector(_texts)) {
        if (!text) continue;
        if (Update(*text, *camera)) kept.push_back(text);
    }
    _texts = std::move(kept);
}

// Returns whether the number stays listed.
bool HUDDamage::Update(HUDDamageText& text, Camera& camera) const {
    if (!text.m_Transform) {
        // The number leaves the list either way; the setting decides only whether its object goes
        // too.
        if (_destroyTextOnDeath) Destroy(text.Owner());
        return false;
    }

    // The setting is in hundredths of alpha per second: at 50, a number that starts opaque lasts
    // two seconds.
    text.m_Color.a -= Time::Delta() * _fadeSpeed * 0.01f;
    if (text.LayoutRoot) text.LayoutRoot->SetAlpha(text.m_Color.a);
    if (text.m_Color.a <= 0) {
        Destroy(text.Owner());
        return false;
    }

    // Drift comes before Place, so that this frame's offset is already in the position.
    text.Drift(Time::Delta(), _floatingSpeed, ApparentHeight(*text.m_Transform, camera));
    Place(text, camera);
    return true;
}

void HUDDamage::Place(HUDDamageText& text, Camera& camera) const {
    const Vec3 eye = camera.Owner().Position();
    const Vec3 toPoint = text.Position - eye;
    const bool inView =
        Math::Length(toPoint) <= _hideDistance && Math::Angle(camera.Owner().Forward(), toPoint) <= _maxViewAngle;
    // Only the placing is skipped here; a number out of view has already faded and drifted in
    // Update.
    if (!inView || !text.Rect) return;

    const Vec3 viewport = camera.WorldToViewport(text.Position);
    if (text.m_Text) {
        text.m_Text->SetFontSize(static_cast<float>(text.m_Size));
        text.m_Text->SetText(text.m_text);
        text.m_Text->SetColor(text.m_Color);
    }
    const Vec2 measured = Overlay::Measure(text.m_text, TextStyle{});
    // Both anchors sit on the projected point, so the position set next is an offset from it, and
    // the number follows its place in the world as the camera moves.
    text.Rect->SetAnchors(Vec2(viewport), Vec2(viewport));
    // Half the measured width is taken off to centre the text: a width of 40 shifts it 20 to the
    // left.
    text.Rect->SetPosition(
        {viewport.x - measured.x / 2 + text.Xcountervail, measured.y + text.Ycountervail - viewport.y});
}
