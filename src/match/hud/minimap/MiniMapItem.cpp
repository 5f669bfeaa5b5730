/*
 * Keeps one icon on the minimap for an object of the level. The first frame finds the map, and
 * CreateIcon builds the icon from a prefab under one of the map's rects. From then on Place runs
 * before each picture: it projects the target through the map camera, pins the icon to the edge
 * where that applies, and eases its size. _cacheItem is null until creation and again after
 * DestroyItem, and Place does nothing then or while the icon is hidden.
 */
#include "match/hud/minimap/MiniMapItem.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "match/bots/AIAgent.h"
#include "match/hud/minimap/IconItem.h"
#include "match/hud/minimap/MiniMap.h"
#include "match/hud/minimap/MiniMapUtils.h"
#include "match/modes/EventHandler.h"

using namespace Engine;

REGISTER_TYPE(MiniMapItem);

namespace {

constexpr float SizeEasing = 8;  // A second.

enum AnimatorType { FadeType = 1, PulsingType = 2 };

}  // namespace

void MiniMapItem::Describe(Type<MiniMapItem>& type) {
    using I = MiniMapItem;
    type.Field("Target", &I::Target)
        .Field("OffSet", &I::OffSet)
        .Field("Icon", &I::Icon)
        .Field("DeathIcon", &I::DeathIcon)
        .Field("IconColor", &I::IconColor)
        .Field("Size", &I::Size)
        .Field("m_IconType", &I::m_IconType)
        .Field("ShowCircleArea", &I::ShowCircleArea)
        .Field("CircleAreaRadius", &I::CircleAreaRadius)
        .Field("CircleAreaColor", &I::CircleAreaColor)
        .Field("isInteractable", &I::isInteractable)
        .Field("InfoItem", &I::InfoItem)
        .Field("OffScreen", &I::OffScreen)
        .Field("DestroyWithObject", &I::DestroyWithObject)
        .Field("BorderOffScreen", &I::BorderOffScreen)
        .Field("OffScreenSize", &I::OffScreenSize)
        .Field("isHoofdPunt", &I::isHoofdPunt)
        .Field("RenderDelay", &I::RenderDelay)
        .Field("m_Effect", &I::m_Effect)
        .Field("useCustomIconPrefab", &I::useCustomIconPrefab)
        .Field("CustomIconPrefab", &I::CustomIconPrefab)
        .Readout("isTeamMate", &I::isTeamMate)
        .Readout("shown", &I::IsShown)
        .Method("OnAIDeath", &I::OnAIDeath);
}

bool MiniMapItem::IsShown() const {
    return _cacheItem && _cacheItem->Owner().IsActive();
}

void MiniMapItem::OnFirstFrame() {
    // Without a target of its own, the item marks the object it sits on.
    if (!Target) Target = &Owner();
    _miniMap = MiniMapUtils::GetMiniMap(0);
    if (!_miniMap) return Log::Warning("You need a MiniMap in scene for use MiniMap Items.");

    CreateIcon();
}

void MiniMapItem::OnEnable() {
    if (m_IconType != IconType::General) Listen(EventHandler::onLocalPlayerSpawn, &MiniMapItem::OnLocalPlayerSpawn);
    Listen(Renderer::BeforeEachPicture(), &MiniMapItem::Place);
    // Restarts the clock of the size easing, so time spent disabled does not count towards the
    // first step.
    _placedAt = Time::Now();
}

void MiniMapItem::CreateIcon() {
    if (!_miniMap || _miniMap->hasError() || !IsEnabled()) return;

    const Ref<MiniMapData> data = MiniMapData::Instance();
    const Object* original = useCustomIconPrefab && CustomIconPrefab ? CustomIconPrefab.Get()
                             : data                                  ? data->IconPrefab.Get()
                                                                     : nullptr;
    // An icon that may be pinned to the edge goes into the map's frame itself, the others into the
    // shared icon layer.
    UIRect* parent = OffScreen ? _miniMap->MiniMapUIRoot.Get() : _miniMap->IconsParent.Get();
    if (!original || !parent) return;

    Object& made = Instantiate(*original, &parent->Owner());
    made.SetActive(true);
    // Among the frame's own parts, the icons lie where the others do: under the compass and the buttons.
    const UIRect* icons = _miniMap->IconsParent.Get();
    // The index means something only when the icon layer is a sibling of the new icon, hence the
    // check that both have the same parent.
    if (icons && icons != parent && icons->Owner().Parent() == &parent->Owner())
        made.SetSiblingIndex(icons->Owner().SiblingIndex() + 1);
    _cacheItem = made.Find<IconItem>();
    if (auto* rect = made.Find<UIRect>()) rect->SetPosition({0, 0});
    if (auto* graphic = _cacheItem ? _cacheItem->Graphic() : nullptr) graphic->SetBlocksPointers(isInteractable);
    RectRoot = made.Find<UIRect>();
    if (!_cacheItem) return;

    // DestroyItem also clears _cacheItem, so for this type Place and the spawn handler return
    // early from here on.
    if (m_IconType == IconType::Player) return DestroyItem(true);
    if (m_IconType == IconType::General) _cacheItem->SetIcon(Icon, IconColor);
    if (m_Effect == ItemEffect::Fade) _cacheItem->SetEffect(FadeType);
    if (m_Effect == ItemEffect::Pulsing) _cacheItem->SetEffect(PulsingType);
    _cacheItem->SetVisibleAlpha(RenderDelay);
    _cacheItem->SetInfo(InfoItem);
    ShowCircleArea ? SetCircleArea(CircleAreaRadius, CircleAreaColor) : HideCircleArea();

    if (m_IconType == IconType::Bot) {
        // A bot without an AIAgent counts as an enemy, and so starts hidden.
        const AIAgent* agent = Find<AIAgent>();
        TakeSide(agent && agent->IsTeamMate());
    } else {
        ShowItem();
    }
}

void MiniMapItem::OnLocalPlayerSpawn() {
    if (!_cacheItem) return;

    if (m_IconType == IconType::Bot) {
        // The side is asked for again at the local player's spawn, as the answer CreateIcon got
        // may be out of date by then.
        const AIAgent* agent = Find<AIAgent>();
        return TakeSide(agent && agent->IsTeamMate());
    }
    if (const Ref<MiniMapData> data = MiniMapData::Instance())
        _cacheItem->SetIcon(data->EnemyIcon, data->EnemyIconColor);
    isTeamMate = false;
    HideItem();
}

// Uses _cacheItem unchecked, so callers must make sure that the icon exists.
void MiniMapItem::TakeSide(bool teamMate) {
    isTeamMate = teamMate;
    if (const Ref<MiniMapData> data = MiniMapData::Instance()) {
        _cacheItem->SetIcon(teamMate ? data->TeamMateIcon : data->EnemyIcon,
                            teamMate ? data->TeammateIconColor : data->EnemyIconColor);
    }
    // Enemies stay off the map, which would otherwise give their positions away.
    teamMate ? ShowItem() : HideItem();
}

Vec2 MiniMapItem::Placement(Vec3 viewport, Vec2 frame, bool& onEdge) const {
    // The viewport runs from 0 to 1 and the frame's positions from its middle: 0.75 across a frame
    // 200 wide gives 150 - 100 = 50.
    Vec2 position(viewport.x * frame.x - frame.x / 2, viewport.y * frame.y - frame.y / 2);
    onEdge = false;
    if (!OffScreen) return position;

    // With a frame 200 wide and a border of 10 the bound is 90, so a position of 130 becomes 90
    // and counts as on the edge. The border must stay under half the frame, or the clamp's limits
    // would cross.
    const Vec2 bound = frame / 2.0f - BorderOffScreen;
    const Vec2 clamped = glm::clamp(position, -bound, bound);
    // Exact comparison works here because the clamp returns the bound itself. A point that lies
    // just on the bound counts as well.
    onEdge = clamped.x == bound.x || clamped.x == -bound.x || clamped.y == bound.y || clamped.y == -bound.y;
    return clamped;
}

void MiniMapItem::Place() {
    Camera* camera = MiniMap::MiniMapCamera();
    if (!Target || !_miniMap || !_cacheItem || !camera || !IsShown() || !RectRoot || !_miniMap->MiniMapUIRoot) return;

    // This kind of item marks a direction rather than a place: its target object is itself moved
    // to 100 metres ahead of the map's target. That has to happen before the point is read below.
    if (isHoofdPunt) {
        const Object& mapTarget = _miniMap->Target();
        Target->SetPosition(mapTarget.Position() + mapTarget.Forward() * 100.0f);
    }

    const Vec3 point = Target->Position() + OffSet;
    const Vec2 frame = _miniMap->MiniMapUIRoot->Size();
    bool onEdge = false;
    screenPos = camera->WorldToViewport(point);
    Vec2 position = Placement(screenPos, frame, onEdge);
    // A round map replaces the edge test of Placement with its own, whether or not OffScreen is
    // set.
    if (_miniMap->useCompassRotation) {
        const Vec3 away = Math::Inverse(camera->Owner().Rotation()) * (point - _miniMap->Target().Position());
        // Half a unit vector, which makes CompassSize a diameter. With a size of 175, the
        // direction (0.6, 0.8) gives (0.3, 0.4) and a rim point of (53, 70.5).
        const Vec2 d = Math::Normalized(Vec2(away.x, away.y)) / 2.0f;
        const Vec2 rim = d * _miniMap->CompassSize + 0.5f;
        onEdge = std::abs(position.x) >= std::abs(rim.x);
        if (onEdge) position = rim;
    }

    RectRoot->SetPosition(position);
    // The circle is positioned separately, so it follows the icon to the edge too.
    if (UIRect* area = _cacheItem->CircleArea()) area->SetPosition(position);
    const float wanted = (onEdge ? OffScreenSize : Size) * _miniMap->IconMultiplier;
    // Measured from the previous placement rather than per frame, so drawing several pictures in a
    // frame does not speed up the easing.
    const auto seconds = static_cast<float>(Time::Now() - std::exchange(_placedAt, Time::Now()));
    // After 0.025 seconds the size covers 0.2 of the gap: from 20 towards 10 it reaches 18.
    _shownSize = Math::Lerp(_shownSize, wanted, seconds * SizeEasing);
    RectRoot->SetSize(Vec2(_shownSize));

    Object& icon = RectRoot->Owner();
    if (_miniMap->RotationAlwaysFront) {
        icon.SetLocalRotation(Quat(1, 0, 0, 0));
    } else {
        // The icon shows the target's facing relative to the map: a camera yaw of 90 and a target
        // yaw of 30 give a turn of 60, and equal yaws give none.
        const float turn = Math::EulerAngles(camera->Owner().Rotation()).y - Math::EulerAngles(Target->Rotation()).y;
        icon.SetRotation(Math::Euler(0, 0, turn));
    }
}

// A second call does nothing, since the first clears _cacheItem. An immediate removal passes no
// death icon on.
void MiniMapItem::DestroyItem(bool immediate) {
    if (!_cacheItem) return;

    _cacheItem->DestroyIcon(immediate ? nullptr : DeathIcon.Get());
    _cacheItem = nullptr;
}

void MiniMapItem::OnDestroy() {
    // The icon hangs under the map and not under this object, so it has to be removed explicitly.
    // With DestroyWithObject off it is left on the map.
    if (DestroyWithObject) DestroyItem(true);
}

void MiniMapItem::ShowItem() {
    if (!_cacheItem) return Log::Warning("There is no item to active.");

    _cacheItem->Owner().SetActive(true);
    // Records the last request made here, whereas IsShown asks the icon's object for its actual
    // state.
    isVisible = true;
}

void MiniMapItem::HideItem() {
    if (!_cacheItem) return Log::Warning("There is no item to disable.");

    _cacheItem->Owner().SetActive(false);
    isVisible = false;
}

void MiniMapItem::SetIcon(Sprite* sprite) {
    if (!_cacheItem) return Log::Warning("You can't set a icon before create the item.");

    Icon = sprite;
    // Lasts until the next TakeSide, which sets the shared team or enemy sprite over it.
    _cacheItem->SetIcon(sprite, IconColor);
}

void MiniMapItem::SetCircleArea(float radius, const Color& color) {
    UIRect* area = _cacheItem ? _cacheItem->CircleArea() : nullptr;
    if (!area) return;

    area->Owner().SetActive(true);
    // The radius is in the canvas's units and is not scaled by the map's zoom: 50 gives a square
    // of 100.
    area->SetSize(Vec2(radius * 2));
    if (auto* image = area->Owner().Find<UIImage>()) image->SetColor(color);
}

void MiniMapItem::HideCircleArea() {
    if (UIRect* area = _cacheItem ? _cacheItem->CircleArea() : nullptr) area->Owner().SetActive(false);
}
