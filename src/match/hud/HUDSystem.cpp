/*
 * Keeps a list of shared marker records and, on each overlay pass, draws those whose target is
 * active, that are not hidden and that lie within their distance limits. Other components add,
 * hide and remove records, while the pass itself drops those whose target has gone. Nothing is
 * drawn until the show flag is set, which the match start does. Distances are measured from the
 * tagged player and screen positions come from the main camera, so the pass needs both. OffScreen
 * draws one marker by index and is not part of the pass.
 */
#include "match/hud/HUDSystem.h"

#include "engine/canvas/Overlay.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "match/hud/HudUtility.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(HUDSystem);

namespace {

constexpr float LabelInset = 10;  // Pixels between the icon and its label.

Vec3 MarkedPoint(const HudInfo& info) {
    return info.target->Position() + info.offset;
}

// Accepts a null record, so callers test with this first and read the target only afterwards.
bool IsThere(const HudInfo* info) {
    return info && info->target && info->target->IsActiveInScene();
}

}  // namespace

void HudArrow::Describe(Type<HudArrow>& type) {
    type.Field("ShowArrow", &HudArrow::ShowArrow)
        .Field("ArrowIcon", &HudArrow::ArrowIcon)
        .Field("ArrowOffset", &HudArrow::ArrowOffset)
        .Field("ArrowSize", &HudArrow::ArrowSize);
}

void HudInfo::Describe(Type<HudInfo>& type) {
    type.Field("text", &HudInfo::text)
        .Field("target", &HudInfo::target)
        .Field("icon", &HudInfo::icon)
        .Field("color", &HudInfo::color)
        .Field("offset", &HudInfo::offset)
        .Field("hudType", &HudInfo::hudType)
        .Field("maxSize", &HudInfo::maxSize)
        .Field("hideOnCloseDistance", &HudInfo::hideOnCloseDistance)
        .Field("hideOnLargeDistance", &HudInfo::hideOnLargeDistance)
        .Field("showDistance", &HudInfo::showDistance)
        .Field("showDynamically", &HudInfo::showDynamically)
        .Field("isPalpitin", &HudInfo::isPalpitin)
        .Field("Arrow", &HudInfo::Arrow)
        .Field("tip", &HudInfo::tip)
        .Field("Hide", &HudInfo::Hide);
}

void HUDSystem::Describe(Type<HUDSystem>& type) {
    type.Field("clampBorder", &HUDSystem::_clampBorder)
        .Field("useGizmos", &HUDSystem::_useGizmos)
        .Field("iconSize", &HUDSystem::_iconSize)
        .Field("offScreenIconSize", &HUDSystem::_offScreenIconSize)
        .Field("arrowDefaultRot", &HUDSystem::_arrowDefaultRot)
        .Field("referenceResolution", &HUDSystem::referenceResolution)
        .Field("matchWidthOrHeight", &HUDSystem::matchWidthOrHeight)
        .Field("AutoScale", &HUDSystem::_autoScale)
        .Field("TextStyle", &HUDSystem::_textStyle)
        .Field("showHUD", &HUDSystem::_showHUD)
        .Readout("markers", [](const HUDSystem& system) { return static_cast<int>(system._huds.size()); });
}

HUDSystem* HUDSystem::instance() {
    if (!_instance) _instance = Scene::Find<HUDSystem>();
    return _instance.Get();
}

void HUDSystem::OnCreate() {
    _instance = this;
}

void HUDSystem::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void HUDSystem::OnEnable() {
    Listen(EventHandler::OnMatchStart, &HUDSystem::OnMatchStart);
}

Object* HUDSystem::LocalPlayer() {
    // Searched for again on each call for as long as the held reference is empty, as before a
    // player exists.
    if (!_localPlayer) _localPlayer = Scene::FindTagged("Player");
    return _localPlayer.Get();
}

Camera* HUDSystem::CurrentCamera() {
    return Camera::Main();
}

GameManagerMultiPlayer* HUDSystem::GameManager() const {
    return GameManagerMultiPlayer::Instance().Get();
}

void HUDSystem::CreateHud(const Record& info) {
    _huds.push_back(info);
}

void HUDSystem::RemoveHud(int index) {
    // Later records move down by one, so an index held from before may then mean another marker.
    if (index >= 0 && index < std::ssize(_huds)) _huds.erase(_huds.begin() + index);
}

void HUDSystem::RemoveHud(const Record& info) {
    // Records are compared by pointer, so two markers with equal contents stay distinct.
    if (std::erase(_huds, info) == 0) Log::Warning("Huds list don't contain this hud!");
}

// Stays silent when nothing is found: a record listed twice comes up twice in one pass, and the
// first call already erases both listings.
void HUDSystem::Forget(const Record& info) {
    std::erase(_huds, info);
}

void HUDSystem::HideStateHud(int index, bool hide) {
    if (index >= 0 && index < std::ssize(_huds) && _huds[index]) _huds[index]->Hide = hide;
}

void HUDSystem::HideStateHud(const Record& info, bool hide) {
    // A record that is not listed keeps its state, so hiding or showing one has no effect until it
    // is added.
    if (info && std::ranges::find(_huds, info) != _huds.end()) info->Hide = hide;
}

float HUDSystem::GetHudDistance(int index) {
    return index >= 0 && index < std::ssize(_huds) ? GetHudDistance(_huds[index]) : 0;
}

float HUDSystem::GetHudDistance(const Record& info) {
    const Object* player = LocalPlayer();
    if (!IsThere(info.get()) || !player) return 0;

    return Math::Distance(player->Position(), MarkedPoint(*info));
}

// With a maxSize of 50, Decreasing gives 1.9 at 0 metres and 3.7 from 50 metres on, while
// Increasing goes from 1.9 down to 0.1. None ignores the distance.
float HUDSystem::IconScale(const HudInfo& info, float distance) const {
    constexpr float Span = 50, Step = 25, Range = 0.9f, Least = 0.1f;
    const float capped = std::min(distance, info.maxSize);
    switch (info.hudType) {
        case HudType::None: return _iconSize;
        case HudType::Decreasing: return (capped + Span) / Step * Range + Least;
        case HudType::Increasing: return (Span - capped) / Step * Range + Least;
    }
    return _iconSize;
}

void HUDSystem::OnFrame() {
    // With the reference equal to the screen, HudUtility::RetineAspect gives 1 and ScalerRect
    // leaves rectangles as they are.
    if (_autoScale) referenceResolution = Screen::Size();
}

void HUDSystem::OnOverlay() {
    Camera* camera = CurrentCamera();
    Object* player = LocalPlayer();
    if (!_showHUD || !camera || !player) return;

    // A marker taken off while drawing, by this pass or by whatever it calls, leaves the others in their turn. One
    // whose target has gone is forgotten before its distance can hide it, or it would stay listed for good.
    _drawing.assign(_huds.begin(), _huds.end());
    for (const Record& info : _drawing) {
        if (!IsThere(info.get())) {
            Forget(info);
            continue;
        }
        if (info->Hide) continue;

        const float distance = GetHudDistance(info);
        // Limits of 5 and 40 metres show the marker from 5 to 40, both ends included.
        if (info->hideOnCloseDistance > 0 && distance < info->hideOnCloseDistance) continue;
        if (info->hideOnLargeDistance > 0 && distance > info->hideOnLargeDistance) continue;
        DrawMarker(info, distance, *camera, *player);
    }
    // The copies share ownership, so a record removed during the pass stays alive up to here.
    _drawing.clear();
}

void HUDSystem::DrawMarker(const Record& info, float distance, Camera& camera, Object& player) {
    HudInfo& marker = *info;
    // Tests the target's own position, without the offset, against the camera's view. The next
    // test takes the marked point against the way the player faces, which need not be the way the
    // camera looks.
    if (!HudUtility::isOnScreen(HudUtility::ScreenPosition(*marker.target), *marker.target)) return;
    const Vec3 point = MarkedPoint(marker);
    if (Math::Dot(player.Forward(), point - player.Position()) <= 0) return;

    const Vec2 screen = Screen::Size();
    const Vec3 viewport = camera.WorldToViewport(point);
    // The viewport's y runs upwards and the overlay's downwards, so 0.75 of the way up lands a
    // quarter of the height from the top.
    Vec2 gui(viewport.x * screen.x, (1 - viewport.y) * screen.y);
    if (marker.Arrow.ShowArrow) {
        gui = {Math::Clamp(gui.x, _clampBorder, screen.x - _clampBorder),
               Math::Clamp(gui.y, _clampBorder, screen.y - _clampBorder)};
    }

    const float toPoint = Math::Distance(player.Position(), point);
    const float scale = IconScale(marker, toPoint);
    const Vec2 iconSize = marker.icon ? marker.icon->Size() : Vec2(0);
    // Each side is capped on its own, which can change the icon's proportions: 64 by 16 at a scale
    // of 1.9 is 121.6 by 30.4, and a maxSize of 50 makes it 50 by 30.4.
    const auto capped = [&](float size) { return size >= marker.maxSize ? marker.maxSize : size; };
    const Vec2 drawn(capped(scale * iconSize.x), capped(scale * iconSize.y));

    const bool fades = marker.hideOnCloseDistance != 0 && marker.hideOnLargeDistance != 0;
    // Needs both limits. With a near limit of 5, the alpha is 1.3 at 5 metres and 0.8 at 10. It is
    // written into the shared record, so the label, the arrow and later draws use it too.
    if (marker.isPalpitin && fades && distance >= marker.hideOnCloseDistance && distance <= marker.hideOnLargeDistance)
        marker.color.a = marker.hideOnCloseDistance / distance + 0.3f;

    Overlay::DrawSprite(marker.icon, {gui - drawn / 2.0f, drawn}, marker.color);
    const Vec2 arrowSize(marker.Arrow.ArrowSize);
    const Vec2 arrowAt = gui + Vec2(marker.Arrow.ArrowOffset);
    Overlay::DrawSprite(marker.Arrow.ArrowIcon, {arrowAt - arrowSize / 2.0f, arrowSize}, marker.color);
    DrawLabel(marker, gui, toPoint, drawn.y);
}

void HUDSystem::DrawLabel(const HudInfo& info, Vec2 point, float distance, float drawnIconHeight) const {
    if (!info.showDistance) return DrawName(info, point);

    HudInfo::Label& label = info.shownLabel;
    const double metres = std::round(distance);
    // Rebuilt only when the whole metre or the name changes: 12.3 and 12.4 metres share a label.
    // The starting value of -1 matches no distance, so the first draw builds one.
    if (label.metres != metres || label.name != info.text) {
        // Put together in the label's own room; a text already shown keeps the size it was measured at.
        label.text.clear();
        if (!info.text.empty()) label.text.append(info.text).append("\n");
        label.text.append("<color=whitte>[").append(FormatNumber(distance, "N0")).append("m]</color>");
        label.name = info.text;
        label.metres = metres;
        const auto measured = _measured.find(label.text);
        label.size = measured != _measured.end()
                         ? measured->second
                         : _measured.emplace(label.text, Overlay::Measure(label.text, _textStyle)).first->second;
    }
    const Vec2 size = label.size;
    // Centres the text 10 pixels right of the point and 10 above the icon's top. For a point at
    // (400, 300), text of 80 by 30 and an icon 50 high, the corner is (370, 250).
    const Vec2 corner(point.x - size.x / 2 + LabelInset, point.y - size.y / 2 - (drawnIconHeight / 2 + LabelInset));
    Overlay::DrawLabel(label.text, {corner, size}, _textStyle, info.color);
}

void HUDSystem::DrawName(const HudInfo& info, Vec2 point) const {
    if (info.text.empty()) return;

    // A bare name sits a whole icon, at its own size, above the point, in the plain label style.
    const float iconHeight = info.icon ? info.icon->Size().y : 0;
    const Vec2 size = Overlay::Measure(info.text, _textStyle);
    // The height of the text plays no part here: for a point at y 300 and an icon 64 high, the
    // label's top is at 226.
    const Vec2 corner(point.x - size.x / 2 + LabelInset, point.y - iconHeight / 2 - (iconHeight / 2 + LabelInset));
    Overlay::DrawLabel(info.text, {corner, size}, TextStyle(), info.color);
}

void HUDSystem::OffScreen(int index) {
    if (index < 0 || index >= std::ssize(_huds)) return;

    // A copy of the pointer, not a reference into the list, because Forget erases from that list
    // while the record is still in use.
    const Record info = _huds[index];
    if (!IsThere(info.get())) return Forget(info);
    const Camera* camera = CurrentCamera();
    const HudInfo& marker = *info;
    if (!camera || !marker.Arrow.ShowArrow || !marker.Arrow.ArrowIcon ||
        HudUtility::isOnScreen(HudUtility::ScreenPosition(*marker.target), *marker.target))
        return;

    constexpr float Spread = 20, Inset = 20;
    const Object& eye = camera->Owner();
    // The target's offset in the camera's own axes: x to its right, y up, and z negative when the
    // target is behind.
    const Vec3 local = Math::Inverse(eye.Rotation()) * (marker.target->Position() - eye.Position());
    const Vec3 direction = Math::Normalized(local) / 5.0f;
    const Vec2 pixels = camera->PixelSize();
    // The spread throws the point far past the border so that GetPivot can bring it back along its
    // ray. On a 1920 by 1080 view, a target straight to the right gives 0.2 * 20 / 1.78 + 0.5, or
    // 2.75 screen widths.
    float u = direction.x * Spread / (pixels.x / pixels.y) + 0.5f;
    float w = direction.y * Spread + 0.5f;
    if (local.z < 0) u = -u, w = -w;

    const Vec2 screen = Screen::Size();
    const Vec2 edge = HudUtility::GetPivot(u * pixels.x, (1 - w) * pixels.y, marker.Arrow.ArrowSize);
    const float size = _offScreenIconSize;
    // GetPivot keeps half the arrow's size inside, and this makes room for the whole icon, placed
    // by its top left corner. In that example 1905 becomes 1875 for an icon of 25.
    const Vec2 at(Math::Clamp(edge.x, Inset, screen.x - size - Inset),
                  Math::Clamp(edge.y, Inset, screen.y - size - Inset));
    Overlay::DrawSprite(marker.icon, HudUtility::ScalerRect({at, Vec2(size)}), marker.color);
    if (marker.text.empty()) return;

    const Vec2 text = Overlay::Measure(marker.text, _textStyle);
    const Vec2 centre(Math::Clamp(at.x, text.x + size + 30, screen.x - size - 10 - text.x),
                      Math::Clamp(at.y, text.y + size + 35, screen.y - size - 20 - text.y));
    Overlay::DrawLabel(marker.text, HudUtility::ScalerRect({centre - text / 2.0f, text}), _textStyle, marker.color);
}
