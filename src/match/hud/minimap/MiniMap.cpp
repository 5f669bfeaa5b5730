/*
 * Runs the minimap: a camera rig above the target, a frame on the canvas that eases between a
 * small and a full-screen shape, and the icons and marks on it. OnCreate notes the authored frame
 * and rotation, checks the layer and builds the map. On each frame with a target and a map camera,
 * OnFrame reads the keys, follows the target, turns the map or the player's icon, and resizes. The
 * public calls mostly change state, such as _isFullScreen, DefaultHeight and DragOffset, which
 * those steps then ease towards.
 */
#include "match/hud/minimap/MiniMap.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "match/hud/minimap/MapPointer.h"
#include "match/hud/minimap/MaskHelper.h"
#include "match/hud/minimap/MiniMapCompass.h"
#include "match/hud/minimap/MiniMapItem.h"
#include "match/hud/minimap/MiniMapUtils.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "platform/KeyValueStore.h"

using namespace Engine;
namespace Store = Platform::KeyValueStore;

REGISTER_TYPE(MiniMap);

namespace {

constexpr float PlaneScale = 10;     // A plane or grid of scale 1 covers 10 m.
constexpr float FollowSpeed = 10;    // Of the rig towards its target, a second.
constexpr float SnapOffset = 0.2f;   // Metres of drag offset below which the return to the target ends.
constexpr float CameraSettle = 1;    // Seconds before the map camera's height is noted.
constexpr float LookingDown = 90;    // Degrees of pitch.
constexpr float HeadingReach = 100;  // Metres ahead of the target where the heading marker stands.

float Yaw(const Object& object) {
    return Math::EulerAngles(object.Rotation()).y;
}

// Goes through the children too, since each has a layer of its own and a camera limited to
// MiniMapLayer would not draw the others.
void SetLayerDeep(Object& object, int layer) {
    object.SetLayer(layer);
    for (Object* child : object.Children()) SetLayerDeep(*child, layer);
}

}  // namespace

void MiniMap::Describe(Type<MiniMap>& type) {
    using M = MiniMap;
    type.Field("m_Target", &M::m_Target)
        .Field("LevelName", &M::LevelName)
        .Field("MiniMapLayer", &M::MiniMapLayer)
        .Field("ToogleKey", &M::ToogleKey)
        .Field("MMCamera", &M::MMCamera)
        .Field("m_Type", &M::m_Type)
        .Field("m_Mode", &M::m_Mode)
        .Field("m_MapType", &M::m_MapType)
        .Field("Ortographic2D", &M::Ortographic2D)
        .Field("playerColor", &M::playerColor)
        .Field("IconMultiplier", &M::IconMultiplier)
        .Field("scrollSensitivity", &M::scrollSensitivity)
        .Field("DefaultHeight", &M::DefaultHeight)
        .Field("MaxZoom", &M::MaxZoom)
        .Field("MinZoom", &M::MinZoom)
        .Field("IncreaseHeightKey", &M::IncreaseHeightKey)
        .Field("DecreaseHeightKey", &M::DecreaseHeightKey)
        .Field("LerpHeight", &M::LerpHeight)
        .Field("PlayerIconSprite", &M::PlayerIconSprite)
        .Field("useCompassRotation", &M::useCompassRotation)
        .Field("CompassSize", &M::CompassSize)
        .Field("RotationAlwaysFront", &M::RotationAlwaysFront)
        .Field("DynamicRotation", &M::DynamicRotation)
        .Field("SmoothRotation", &M::SmoothRotation)
        .Field("LerpRotation", &M::LerpRotation)
        .Field("AllowMapMarks", &M::AllowMapMarks)
        .Field("MapPointerPrefab", &M::MapPointerPrefab)
        .Field("AllowMultipleMarks", &M::AllowMultipleMarks)
        .Field("ShowAreaGrid", &M::ShowAreaGrid)
        .Field("AreasSize", &M::AreasSize)
        .Field("AreaMaterial", &M::AreaMaterial)
        .Field("ShowLevelName", &M::ShowLevelName)
        .Field("ShowPanelInfo", &M::ShowPanelInfo)
        .Field("FadeOnFullScreen", &M::FadeOnFullScreen)
        .Field("HitEffectSpeed", &M::HitEffectSpeed)
        .Field("BottonAnimator", &M::BottonAnimator)
        .Field("PanelInfoAnimator", &M::PanelInfoAnimator)
        .Field("HitEffectAnimator", &M::HitEffectAnimator)
        .Field("FullMapPosition", &M::FullMapPosition)
        .Field("FullMapRotation", &M::FullMapRotation)
        .Field("FullMapSize", &M::FullMapSize)
        .Field("LerpTransition", &M::LerpTransition)
        .Field("CanDragMiniMap", &M::CanDragMiniMap)
        .Field("DragOnlyOnFullScreen", &M::DragOnlyOnFullScreen)
        .Field("ResetOffSetOnChange", &M::ResetOffSetOnChange)
        .Field("DragMovementSpeed", &M::DragMovementSpeed)
        .Field("MaxOffSetPosition", &M::MaxOffSetPosition)
        .Field("DragCursorIcon", &M::DragCursorIcon)
        .Field("HotSpot", &M::HotSpot)
        .Field("MapTexture", &M::MapTexture)
        .Field("TintColor", &M::TintColor)
        .Field("SpecularColor", &M::SpecularColor)
        .Field("EmessiveColor", &M::EmessiveColor)
        .Field("EmissionAmount", &M::EmissionAmount)
        .Field("ReferenceMat", &M::ReferenceMat)
        .Field("MapPlane", &M::MapPlane)
        .Field("AreaPrefab", &M::AreaPrefab)
        .Field("WorldSpace", &M::WorldSpace)
        .Field("buttonsDisplay", &M::buttonsDisplay)
        .Field("m_Canvas", &M::m_Canvas)
        .Field("MiniMapUIRoot", &M::MiniMapUIRoot)
        .Field("IconsParent", &M::IconsParent)
        .Field("PlayerIcon", &M::PlayerIcon)
        .Field("buttonsRoot", &M::buttonsRoot)
        .Field("RootAlpha", &M::RootAlpha)
        .Field("ItemPrefabSimple", &M::ItemPrefabSimple)
        .Field("HoofdPuntPrefab", &M::HoofdPuntPrefab)
        .Field("maskHelper", &M::_maskHelper)
        .Readout("isFullScreen", &M::_isFullScreen)
        .Readout("hasError", &M::_hasError)
        .Readout("DragOffset", &M::DragOffset)
        .Method("ToggleSize", &M::ToggleSize)
        .Method("ChangeHeight", &M::ChangeHeight)
        .Method("GoToTarget", &M::GoToTarget)
        .Method("ResetMapRotation", &M::ResetMapRotation)
        .Method("DoHitEffect", &M::DoHitEffect);
}

Object& MiniMap::Target() const {
    return m_Target ? *m_Target : Owner();
}

// Without a target this gives the world's origin, whereas Target falls back to the map's own
// object.
Vec3 MiniMap::TargetPosition() const {
    return m_Target ? m_Target->Position() : Vec3(0);
}

void MiniMap::SetTarget(Object* target) {
    m_Target = target;
}

void MiniMap::OnCreate() {
    if (MiniMapUIRoot) {
        // The authored frame is the shape of the small map, which Resize returns to after full
        // screen.
        MiniMapSize = MiniMapUIRoot->Size();
        MiniMapPosition = Vec3(MiniMapUIRoot->Position(), 0);
        MiniMapRotation = Math::EulerAngles(MiniMapUIRoot->Owner().LocalRotation());
    }
    _miniMapCamera = MMCamera;
    // Read before BuildMap, which may limit the camera to the minimap's layer.
    if (MMCamera) _levelLayers = MMCamera->VisibleLayers();
    DetectUserInputs = true;
    // Remembers the wanted mode, because Resize switches DynamicRotation off during full screen.
    DefaultRotationMode = DynamicRotation;
    DeafultMapRot = MMCamera ? Math::EulerAngles(MMCamera->Owner().Rotation()) : Vec3(LookingDown, 0, 0);
    DefaultRotationCircle = useCompassRotation;
    if (PlayerIcon) {
        PlayerIconTransform = PlayerIcon->Owner().Find<UIRect>();
        if (PlayerIconSprite) PlayerIcon->SetSprite(PlayerIconSprite);
        PlayerIcon->SetColor(playerColor);
    }
    _compass = Find<MiniMapCompass>();

    if (!CheckLayer()) return;
    BuildMap();
    if (RootAlpha) Start(FadeIn());
    if (buttonsRoot) buttonsRoot->SetActive(buttonsDisplay == MiniMapButtonsDisplay::Always);
}

bool MiniMap::CheckLayer() {
    if (!Layers::Name(MiniMapLayer).empty()) return true;

    Log::Error("MiniMap Layer is null, please assign it in the inspector.");
    if (MiniMapUIRoot) MiniMapUIRoot->Owner().SetActive(false);
    // OnFrame and OnEnable test this flag, so a map without a valid layer neither runs nor fades
    // in.
    _hasError = true;
    SetEnabled(false);
    return false;
}

void MiniMap::BuildMap() {
    if (m_MapType == MapType::Local && HoofdPuntPrefab) {
        Object& heading = Instantiate(*HoofdPuntPrefab, Vec3(0, 0, HeadingReach), Quat(1, 0, 0, 0));
        // The marker is its own target, as no other object stands at that point.
        if (auto* item = heading.Find<MiniMapItem>()) item->Target = &heading;
    }

    const Vec3 area = WorldSpace ? WorldSpace->Position() : Vec3(0);
    const Vec3 areaScale = WorldSpace ? WorldSpace->Scale() : Vec3(1);
    // A plane of scale 1 covers 10 m, so an area scaled 200 by 150 gives a plane of (20, 1, 15).
    // Its y is 1 whatever the area's height.
    const Vec3 planeScale = Vec3(areaScale.x, PlaneScale, areaScale.z) / PlaneScale;
    if (m_Type == RenderType::RealTime) {
        // The real-time grid is made only here, so SetActiveGrid can show it later only if
        // ShowAreaGrid was set at this point.
        if (ShowAreaGrid && AreaPrefab && !_isPlanedCreated) {
            _areaInstance = &Instantiate(*AreaPrefab, area, Quat(1, 0, 0, 0));
            _areaInstance->SetLocalScale(planeScale);
            SetLayerDeep(*_areaInstance, MiniMapLayer);
        }
    } else if (!MapTexture) {
        Log::Error("Map Texture has not been allocated.");
    } else if (!_isPlanedCreated && MapPlane) {
        // In picture mode the plane stands in for the level, so the camera draws nothing but the
        // minimap's layer.
        if (MMCamera) MMCamera->SetVisibleLayers(LayerMask::Only(MiniMapLayer));
        _plane = &Instantiate(*MapPlane, area, Quat(1, 0, 0, 0));
        _plane->SetLocalScale(planeScale);
        SetLayerDeep(*_plane, MiniMapLayer);
        PaintPlane();
        // The plane's first child is its grid. SetActiveGrid relies on the same order.
        if (!ShowAreaGrid && !_plane->Children().empty()) _plane->Children().front()->SetActive(false);
        Start(NoteCameraHeight());
    }
    _isPlanedCreated = true;

    if (m_Mode == RenderMode::Mode3D) Start(LookForCamera());
    if (m_MapType == MapType::Global) {
        // On a global map the target is shown by an ordinary item, which takes over the picture,
        // colour and width of the player's icon. The fixed icon is then hidden so that the player
        // does not appear twice.
        auto& item = Target().FindOrAdd<MiniMapItem>();
        if (PlayerIcon) {
            item.Icon = PlayerIcon->GetSprite();
            item.IconColor = PlayerIcon->GetColor();
            item.Size = PlayerIcon->Owner().Find<UIRect>()->Width() + 2;
            PlayerIcon->Owner().SetActive(false);
        }
    } else {
        DefaultHeight = Store::GetFloat(MMHeightKey, DefaultHeight);
    }
}

Sequence MiniMap::NoteCameraHeight() {
    co_await Seconds(CameraSettle);
    if (!MMCamera) co_return;

    defaultYCameraPosition = MMCamera->Owner().Position().y;
    // Until this is set, FollowTarget leaves the plane where it was made, as there is no height to
    // compare with.
    getDelayPositionCamera = true;
}

// The level's cameras are enabled once every object of it has been made.
Sequence MiniMap::LookForCamera() {
    // The canvas has to lie beyond the near plane, or the camera would clip it; 0.1 is beyond
    // 0.015.
    constexpr float NearPlane = 0.015f, CanvasDistance = 0.1f;
    co_await NextFrame();
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("Not to have found a camera to configure,please assign this.");
        co_return;
    }
    camera->SetRange(NearPlane, camera->Far());
    if (m_Canvas) m_Canvas->BindToCamera(camera, CanvasDistance);
}

// Takes about one second. OnEnable starts it again as long as _isAlphaComplete is false.
Sequence MiniMap::FadeIn() {
    RootAlpha->SetAlpha(0);
    while (RootAlpha->Alpha() < 1) {
        RootAlpha->SetAlpha(RootAlpha->Alpha() + Time::Delta());
        co_await NextFrame();
    }
    _isAlphaComplete = true;
}

void MiniMap::OnEnable() {
    if (RootAlpha && !_isAlphaComplete && !_hasError) Start(FadeIn());
    Listen(EventHandler::onLocalPlayerSpawn, &MiniMap::OnLocalPlayerSpawn);
}

void MiniMap::OnLocalPlayerSpawn() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    if (!match) return;

    // The compass holds a target of its own, so both have to be moved to the new player.
    m_Target = match->LocalPlayer;
    if (_compass) _compass->Target = match->LocalPlayer;
}

void MiniMap::OnFrame() {
    if (_hasError || !m_Target || !MMCamera) return;

    ReadInputs();
    if (m_MapType == MapType::Local) FollowTarget();
    // Comes before Resize, which may switch DynamicRotation; the turn takes that up on the next
    // frame.
    Turn();
    Resize();
}

void MiniMap::ReadInputs() {
    if (!DetectUserInputs) return;

    if (Input::WasPressed(ToogleKey)) ToggleSize();
    // DefaultHeight is the size of the camera's view, so a larger value shows more ground.
    // DecreaseHeightKey therefore raises it and IncreaseHeightKey lowers it.
    if (Input::WasPressed(DecreaseHeightKey) && DefaultHeight < MaxZoom) ChangeHeight(true);
    if (Input::WasPressed(IncreaseHeightKey) && DefaultHeight > MinZoom) ChangeHeight(false);
}

void MiniMap::ChangeHeight(bool increase) {
    if (m_MapType == MapType::Global) return;

    const auto step = static_cast<float>(scrollSensitivity);
    // The last step stops at the limit: from 78 with a step of 5 and a MaxZoom of 80, it goes to
    // 80. The result is stored because ToggleSize reads the height back from there.
    DefaultHeight = increase ? std::min(DefaultHeight + step, MaxZoom) : std::max(DefaultHeight - step, MinZoom);
    Store::SetFloat(MMHeightKey, DefaultHeight);
}

void MiniMap::FollowTarget() {
    Object& rig = MMCamera->Owner();
    const Vec3 target = TargetPosition();
    Vec3 wanted = rig.Position();
    if (Ortographic2D) {
        wanted.x = target.x, wanted.y = target.y;
        // The 2D map lies in x and y, so the camera stands off along z instead of y.
        wanted.z = 2 * target.z - (MaxZoom + MinZoom / 2);
    } else {
        wanted.x = target.x, wanted.z = target.z;
        // Only MinZoom is halved, and the target's height counts twice. With a MaxZoom of 80 and a
        // MinZoom of 10, the camera wants 85 for a target at height 0 and 95 for one at 5.
        wanted.y = 2 * target.y + MaxZoom + MinZoom / 2;
    }
    wanted += DragOffset;
    if (PlayerIconTransform && MiniMapUIRoot) {
        // The icon is placed from where the camera stands now, before this frame's move, so it
        // leaves the centre while the rig lags or the map is dragged.
        const Vec3 viewport = MMCamera->WorldToViewport(target);
        PlayerIconTransform->SetPosition(MiniMapUtils::CalculateMiniMapPosition(viewport, *MiniMapUIRoot));
    }
    rig.SetPosition(Math::Lerp(rig.Position(), wanted, Time::Delta() * FollowSpeed));

    if (_plane && getDelayPositionCamera && WorldSpace) {
        Vec3 at = _plane->Position();
        // Moves the plane up and down with the camera, so that the gap between them stays the
        // same. With a noted height of 60 and the camera now at 65, the plane stands 5 above the
        // area.
        at.y = WorldSpace->Position().y - (defaultYCameraPosition - rig.Position().y);
        _plane->SetPosition(at);
    }
}

void MiniMap::Turn() {
    Object& rig = MMCamera->Owner();
    Object* icon = PlayerIcon ? &PlayerIcon->Owner() : nullptr;
    const float targetYaw = Yaw(Target());
    if (DynamicRotation && m_MapType == MapType::Local) {
        const float rigYaw = Yaw(rig);
        // Angles are compared the short way round, so from 350 to 10 degrees is a turn of 20, not
        // of 340.
        const float delta = Math::DeltaAngle(rigYaw, targetYaw);
        const float yaw = SmoothRotation ? Math::LerpAngle(rigYaw, targetYaw, Time::Delta() * LerpRotation)
                                         : (delta > -180 && delta <= 180 ? targetYaw : rigYaw);
        rig.SetRotation(Math::Euler(LookingDown, yaw, 0));
        // The map turns here, so the icon stays upright. In 3D mode the canvas is bound to the
        // main camera and turns with it, so the icon is set straight against its parent and not
        // against the world.
        if (icon)
            m_Mode == RenderMode::Mode3D ? icon->SetLocalRotation(Quat(1, 0, 0, 0))
                                         : icon->SetRotation(Quat(1, 0, 0, 0));
        return;
    }

    rig.SetRotation(Math::Euler(DeafultMapRot));
    // The map stands still here and the icon turns. Yaw runs clockwise and a canvas turn about z
    // runs the other way, hence the minus: a target at yaw 90 gets -90 and points right.
    if (icon) icon->SetLocalRotation(Math::Euler(0, 0, -targetYaw));
}

void MiniMap::Resize() {
    if (!MiniMapUIRoot) return;

    UIRect& frame = *MiniMapUIRoot;
    Object& frameObject = frame.Owner();
    const float blend = Time::Delta() * LerpTransition;
    const bool full = _isFullScreen;
    if (full && DynamicRotation) {
        DynamicRotation = false;
        MMCamera->Owner().SetRotation(Math::Euler(LookingDown, 0, 0));
    } else if (!full) {
        // Written on every frame of the small map, so a change to DynamicRotation alone does not
        // last; SetMapRotation sets both fields.
        DynamicRotation = DefaultRotationMode;
    }

    const Vec2 size = full ? FullMapSize : MiniMapSize;
    const Vec3 position = full ? FullMapPosition : MiniMapPosition;
    const Vec3 rotation = full ? FullMapRotation : MiniMapRotation;
    frame.SetSize(Math::Lerp(frame.Size(), size, blend));
    frame.SetPosition(Math::Lerp(frame.Position(), Vec2(position), blend));
    frameObject.SetLocalRotation(Math::Slerp(frameObject.LocalRotation(), Math::Euler(rotation), blend));
    // The zoom eases at its own rate, in both shapes of the map.
    MMCamera->SetOrthographicSize(Math::Lerp(MMCamera->OrthographicSize(), DefaultHeight, Time::Delta() * LerpHeight));
}

void MiniMap::ToggleSize() {
    // Flipped first, because everything below reads the new state. The frame itself changes shape
    // in Resize, over the following frames.
    _isFullScreen = !_isFullScreen;
    if (RootAlpha && FadeOnFullScreen) {
        _isAlphaComplete = false;
        Start(FadeIn());
    }
    DefaultHeight = Store::GetFloat(MMHeightKey, DefaultHeight);
    if (_maskHelper) _maskHelper->OnChange(_isFullScreen);
    if (ResetOffSetOnChange) GoToTarget();
    if (BottonAnimator) BottonAnimator->SetBool("state", _isFullScreen);
    if (PanelInfoAnimator && ShowPanelInfo) PanelInfoAnimator->SetBool("show", _isFullScreen);
    if (buttonsRoot && buttonsDisplay == MiniMapButtonsDisplay::FullScreenOnly) buttonsRoot->SetActive(_isFullScreen);
}

void MiniMap::ChangeMapSize(bool full) {
    if (full != _isFullScreen) ToggleSize();
}

void MiniMap::Hide() {
    // Goes back to the small map first, so that the canvas does not come back in full screen when
    // it is enabled again.
    ChangeMapSize(false);
    if (m_Canvas) m_Canvas->SetEnabled(false);
}

void MiniMap::ResetMapRotation() {
    if (MMCamera) MMCamera->Owner().SetRotation(Math::Euler(DeafultMapRot));
}

void MiniMap::SetMapRotation(bool dynamic) {
    DynamicRotation = dynamic;
    DefaultRotationMode = dynamic;
    if (!dynamic) ResetMapRotation();
}

void MiniMap::GoToTarget() {
    Start(ReturnToTarget());
}

Sequence MiniMap::ReturnToTarget() {
    // Each step takes off only a part of the offset and would never quite reach zero, so the rest
    // is dropped once it is short enough.
    while (Math::Length(DragOffset) > SnapOffset) {
        DragOffset = Math::Lerp(DragOffset, Vec3(0), Time::Delta() * LerpTransition);
        co_await NextFrame();
    }
    DragOffset = Vec3(0);
}

void MiniMap::SetDragPosition(Vec2 delta) {
    // Full screen can be dragged whatever the two options say; the small map only with
    // CanDragMiniMap set and DragOnlyOnFullScreen not set.
    if (!_isFullScreen && !(CanDragMiniMap && !DragOnlyOnFullScreen)) return;

    DragOffset.x = Math::Clamp(DragOffset.x + delta.x * DragMovementSpeed.x, -MaxOffSetPosition.x, MaxOffSetPosition.x);
    // The vertical drag goes to z, as the map is seen from above. Each axis is held within its own
    // limit on both sides of the target.
    DragOffset.z = Math::Clamp(DragOffset.z + delta.y * DragMovementSpeed.y, -MaxOffSetPosition.y, MaxOffSetPosition.y);
}

void MiniMap::OpenFullScreenAndWaitForIndication(std::function<void(Vec3)> callback) {
    if (!_isFullScreen) ToggleSize();
    // A callback still waiting is replaced without being called. CancelWaiterForIndication drops
    // it in the same way.
    _onPositionSelectect = std::move(callback);
}

void MiniMap::CancelWaiterForIndication() {
    _onPositionSelectect = nullptr;
    if (_isFullScreen) ToggleSize();
}

void MiniMap::SetPointMark(Vec3 position) {
    if (_onPositionSelectect) {
        // The callback is cleared before it runs, so a mark set from inside it is not reported to
        // it again. It must not ask for another position at once, because the cancel that follows
        // would drop that request.
        std::exchange(_onPositionSelectect, nullptr)(position);
        return CancelWaiterForIndication();
    }
    if (!AllowMapMarks || !MapPointerPrefab) return;

    // mapPointer knows only the latest mark. With several allowed, the earlier ones stay in the
    // world and are no longer reached from here.
    if (mapPointer && !AllowMultipleMarks) Destroy(mapPointer->Owner());
    Object& mark = Instantiate(*MapPointerPrefab, position, Quat(1, 0, 0, 0));
    mapPointer = mark.Find<MapPointer>();
    if (mapPointer) mapPointer->SetColor(playerColor);
}

void MiniMap::DoHitEffect() {
    if (!HitEffectAnimator) return Log::Warning("Please assign Hit animator for play effect!");

    HitEffectAnimator->SetSpeed(HitEffectSpeed);
    HitEffectAnimator->Play("HitEffect");
}

Object* MiniMap::CreateNewItem(const MMItemInfo& info) {
    if (!ItemPrefabSimple) return nullptr;

    Object& made = Instantiate(*ItemPrefabSimple, info.Position, Quat(1, 0, 0, 0));
    auto& item = made.FindOrAdd<MiniMapItem>();
    // Without a target the item follows the object just made, which gives a fixed place on the map
    // an icon.
    item.Target = info.Target ? info.Target.Get() : &made;
    item.Size = info.Size;
    item.IconColor = info.Color;
    item.isInteractable = info.Interactable;
    item.Icon = info.Sprite;
    item.m_Effect = info.Effect;
    return &made;
}

void MiniMap::SetMapTexture(Texture* texture) {
    if (m_Type != RenderType::Picture) return Log::Warning("You only can set texture in Picture Mode");

    MapTexture = texture;
    // Before the plane exists the texture is only stored, and BuildMap paints with it.
    if (_plane) PaintPlane();
}

void MiniMap::PaintPlane() {
    auto* renderer = _plane->FindInChildren<ModelRenderer>();
    if (!renderer) return;

    // The map owns the material and the renderer gets a plain pointer. A new one frees the old, so
    // SetMaterials has to follow before the plane is drawn again.
    _planeMaterial = std::make_unique<Material>();
    // The reference lends only its lighting, shine and blending; colour and texture come from the
    // map's own fields.
    if (ReferenceMat) {
        _planeMaterial->lit = ReferenceMat->lit;
        _planeMaterial->shine = ReferenceMat->shine;
        _planeMaterial->blend = ReferenceMat->blend;
    }
    _planeMaterial->color = TintColor;
    _planeMaterial->texture = MapTexture;
    _planeMaterial->tile = Vec2(PlaneScale);  // Once across the plane, whatever its scale.
    renderer->SetMaterials({_planeMaterial.get()});
}

void MiniMap::SetGridSize(float value) {
    AreasSize = value;
}

void MiniMap::SetActiveGrid(bool active) {
    ShowAreaGrid = active;
    // The real-time map has a grid object of its own, while the picture map has it as the plane's
    // first child.
    if (_areaInstance) _areaInstance->SetActive(active);
    if (_plane && !_plane->Children().empty()) _plane->Children().front()->SetActive(active);
}
