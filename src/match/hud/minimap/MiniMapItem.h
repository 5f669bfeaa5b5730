#pragma once

#include "engine/scene/Component.h"
#include "match/hud/minimap/MiniMapData.h"

namespace Engine {
class UIImage;
class UIRect;
}  // namespace Engine
class IconItem;
class MiniMap;

/// Puts an icon for its object on the minimap. A bot's icon shows only for a team-mate.
class MiniMapItem : public Engine::Component {
public:
    static void Describe(Engine::Type<MiniMapItem>& type);

    void CreateIcon();
    void ShowItem();
    void HideItem();
    /// At once, or with the death icon for a while when there is one.
    void DestroyItem(bool immediate);
    void SetIcon(Engine::Sprite* sprite);
    void SetCircleArea(float radius, const Engine::Color& color);
    void HideCircleArea();
    bool isTeamMateBot() const { return isTeamMate; }
    /// A dying bot's icon goes its way.
    void OnAIDeath() { DestroyItem(false); }

    /// Where an icon lies on a frame of this size, kept on its edge when `OffScreen` and it is beyond.
    Engine::Vec2 Placement(Engine::Vec3 viewport, Engine::Vec2 frame, bool& onEdge) const;

    IconItem* Icon_() const { return _cacheItem.Get(); }
    bool IsShown() const;

    Engine::Ref<Engine::Object> Target;
    Engine::Vec3 OffSet{0};
    Engine::Ref<Engine::Sprite> Icon, DeathIcon;
    Engine::Color IconColor{1, 1, 1, 0.9f};
    float Size = 20;  ///< Pixels.
    IconType m_IconType = IconType::General;
    bool ShowCircleArea = false;
    float CircleAreaRadius = 10;
    Engine::Color CircleAreaColor{1, 1, 1, 0.9f};
    bool isInteractable = true;
    std::string InfoItem = "Info Icon here";
    bool OffScreen = true;  ///< Keeps the icon on the frame's edge when it is outside.
    bool DestroyWithObject = true;
    float BorderOffScreen = 0.01f;
    float OffScreenSize = 10;
    bool isHoofdPunt = false;  ///< A heading marker, which stands ahead of the map's target.
    float RenderDelay = 0.3f;  ///< Seconds before the icon fades in.
    ItemEffect m_Effect = ItemEffect::None;
    bool useCustomIconPrefab = false;
    Engine::Ref<Engine::Object> CustomIconPrefab;
    bool isVisible = true;
    bool isTeamMate = true;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Places the icon. It only shows, so this waits for a picture.
    void Place();

    void OnLocalPlayerSpawn();
    /// Takes the look of a team-mate or an enemy, and shows only the former.
    void TakeSide(bool teamMate);

    Engine::Ref<IconItem> _cacheItem;
    Engine::Ref<Engine::UIRect> RectRoot;  ///< The icon's.
    Engine::Vec3 screenPos{0};             ///< Where the map camera sees the marked point.
    Engine::Ref<MiniMap> _miniMap;
    float _shownSize = 0;
    double _placedAt = 0;  ///< The game's clock at the latest placing.
};
