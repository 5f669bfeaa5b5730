#pragma once

#include <functional>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "match/hud/minimap/MiniMapData.h"

namespace Engine {
class Animator;
class Camera;
class Canvas;
class Material;
class Texture;
class UIGroup;
class UIImage;
class UIRect;
}  // namespace Engine
class MapPointer;
class MaskHelper;
class MiniMapCompass;
class MiniMapItem;

/// A map of the level from above that follows its target, in a frame of the HUD that can grow to the whole screen, be
/// dragged, zoomed and marked. Icons of the marked objects lie over it.
class MiniMap : public Engine::Component {
public:
    /// The key of the store that keeps the zoom from one run to the next.
    static constexpr const char* MMHeightKey = "MinimapCameraHeight";

    static void Describe(Engine::Type<MiniMap>& type);

    /// The map camera, which the icons place themselves by.
    static Engine::Camera* MiniMapCamera() { return _miniMapCamera.Get(); }

    Engine::Object& Target() const;
    Engine::Vec3 TargetPosition() const;
    void SetTarget(Engine::Object* target);

    void ToggleSize();
    /// Zooms out when `increase` is set. A global map keeps its zoom.
    void ChangeHeight(bool increase);
    void ResetMapRotation();
    /// Takes the dragged view back to the target.
    void GoToTarget();
    void OpenFullScreenAndWaitForIndication(std::function<void(Engine::Vec3)> callback);
    void CancelWaiterForIndication();
    void SetDragPosition(Engine::Vec2 delta);
    void SetPointMark(Engine::Vec3 position);
    void DoHitEffect();
    /// A new icon for a point or object of the level.
    Engine::Object* CreateNewItem(const MMItemInfo& info);
    /// Whether the map turns with its target.
    void RotationMap(bool dynamic) { SetMapRotation(dynamic); }
    void ChangeMapSize(bool full);
    /// Closes the whole map and takes the map off the screen, as at the round's end.
    void Hide();
    void SetMapTexture(Engine::Texture* texture);
    void SetGridSize(float value);
    void SetActiveGrid(bool active);
    void SetMapRotation(bool dynamic);
    Engine::Vec2 GetMiniMapSize() const { return MiniMapSize; }
    Engine::Vec2 GetFullMapSize() const { return FullMapSize; }
    /// What a picture map covers: the middle, and the metres across in the x and z of the scale.
    Engine::Object* MapArea() const { return WorldSpace.Get(); }
    Engine::Texture* MapPicture() const { return MapTexture.Get(); }
    /// What the map camera shows of the level when it draws the level itself.
    Engine::LayerMask LevelLayers() const { return _levelLayers; }

    bool isFullScreen() const { return _isFullScreen; }
    bool hasError() const { return _hasError; }
    bool DetectUserInputs = true;

    float DefaultHeight = 30;  ///< The map camera's orthographic size, in metres.
    float MaxZoom = 80, MinZoom = 5;
    int scrollSensitivity = 3;  ///< Metres a press.
    MapType m_MapType = MapType::Local;
    RenderType m_Type = RenderType::Picture;
    float IconMultiplier = 1;
    bool useCompassRotation = false;  ///< A round map, whose compass turns.
    float CompassSize = 175;
    bool RotationAlwaysFront = true;
    bool DynamicRotation = true;  ///< The map turns so that the target faces up.
    bool CanDragMiniMap = true, DragOnlyOnFullScreen = true;
    Engine::Vec2 DragMovementSpeed{0.5f, 0.35f};
    Engine::Vec2 MaxOffSetPosition{1000, 1000};
    Engine::Vec3 DragOffset{0};
    Engine::Vec2 MiniMapSize, FullMapSize;
    Engine::Ref<Engine::UIRect> MiniMapUIRoot, IconsParent;
    Engine::Ref<Engine::Object> MapPointerPrefab;
    Engine::Ref<MapPointer> mapPointer;

private:
    static inline Engine::Ref<Engine::Camera> _miniMapCamera;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool CheckLayer();
    void BuildMap();
    void OnLocalPlayerSpawn();
    Engine::Sequence FadeIn();
    Engine::Sequence NoteCameraHeight();
    Engine::Sequence LookForCamera();
    Engine::Sequence ReturnToTarget();

    /// The picture of the level on the plane, once for the whole of `WorldSpace`.
    void PaintPlane();
    void ReadInputs();
    void FollowTarget();
    void Turn();
    void Resize();

    Engine::Ref<Engine::Object> m_Target;
    std::string LevelName;
    int MiniMapLayer = 10;
    Engine::Key ToogleKey = Engine::Key::E;
    Engine::Ref<Engine::Camera> MMCamera;
    RenderMode m_Mode = RenderMode::Mode2D;
    bool Ortographic2D = false;  ///< The level's ground is XY rather than XZ.
    Engine::Color playerColor = Engine::Colors::White;
    Engine::Key IncreaseHeightKey = Engine::Key::KeypadPlus, DecreaseHeightKey = Engine::Key::KeypadMinus;
    float LerpHeight = 8;
    Engine::Ref<Engine::Sprite> PlayerIconSprite;
    bool SmoothRotation = true;
    float LerpRotation = 8;
    bool AllowMapMarks = true, AllowMultipleMarks = false;
    bool ShowAreaGrid = true;
    float AreasSize = 4;
    Engine::Ref<Engine::Material> AreaMaterial;
    bool ShowLevelName = true, ShowPanelInfo = true, FadeOnFullScreen = false;
    float HitEffectSpeed = 1.5f;
    Engine::Ref<Engine::Animator> BottonAnimator, PanelInfoAnimator, HitEffectAnimator;
    Engine::Vec3 FullMapPosition{0}, FullMapRotation{0};
    Engine::Vec3 MiniMapPosition{0}, MiniMapRotation{0};
    float LerpTransition = 7;
    bool ResetOffSetOnChange = true;
    Engine::Ref<Engine::Sprite> DragCursorIcon;
    Engine::Vec2 HotSpot{0};
    Engine::Ref<Engine::Texture> MapTexture;
    Engine::Color TintColor{1, 1, 1, 0.9f}, SpecularColor{1, 1, 1, 0.9f}, EmessiveColor{0, 0, 0, 0.9f};
    float EmissionAmount = 1;
    Engine::Ref<Engine::Material> ReferenceMat;
    Engine::Ref<Engine::Object> MapPlane, AreaPrefab, WorldSpace;
    MiniMapButtonsDisplay buttonsDisplay = MiniMapButtonsDisplay::Always;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::UIImage> PlayerIcon;
    Engine::Ref<Engine::Object> buttonsRoot, ItemPrefabSimple, HoofdPuntPrefab;
    Engine::Ref<Engine::UIGroup> RootAlpha;
    Engine::Ref<MaskHelper> _maskHelper;

    bool _isFullScreen = false, _hasError = false, _isAlphaComplete = false, _isPlanedCreated = false;
    bool DefaultRotationMode = true, DefaultRotationCircle = false;
    Engine::Vec3 DeafultMapRot{0};
    Engine::Ref<Engine::Object> _plane, _areaInstance;
    float defaultYCameraPosition = 0;     ///< The map camera's height once it has settled,
    bool getDelayPositionCamera = false;  ///< which has been noted.
    Engine::Ref<Engine::UIRect> PlayerIconTransform;
    Engine::Ref<MiniMapCompass> _compass;
    std::function<void(Engine::Vec3)> _onPositionSelectect;
    std::unique_ptr<Engine::Material> _planeMaterial;
    Engine::LayerMask _levelLayers = Engine::LayerMask::All();
};
