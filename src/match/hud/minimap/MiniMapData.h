#pragma once

#include "engine/content/Asset.h"

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

/// How the minimap is drawn, and what it shows.
enum class RenderType { RealTime, Picture };
enum class RenderMode { Mode2D, Mode3D };
/// A local map follows its target; a global one shows the whole level.
enum class MapType { Local, Global };
enum class IconType { General, Player, Bot };
enum class ItemEffect { Pulsing, Fade, None };
enum class MiniMapButtonsDisplay { Always, FullScreenOnly, Hidden };

/// The minimap's icons, shared by every map.
class MiniMapData : public Engine::Asset {
public:
    static void Describe(Engine::Type<MiniMapData>& type);

    /// None when the asset is missing.
    static Engine::Ref<MiniMapData> Instance();

    Engine::Ref<Engine::Object> IconPrefab, ScreenShotPrefab, PlayerSetupTemplate;
    bool showEnemysWhenFire = true;
    Engine::Ref<Engine::Sprite> TeamMateIcon, EnemyIcon;
    Engine::Color TeammateIconColor = Engine::Colors::Blue;
    Engine::Color EnemyIconColor = Engine::Colors::Red;
};

/// What a new icon is made with.
struct MMItemInfo {
    Engine::Vec3 Position{0};
    Engine::Ref<Engine::Object> Target;
    float Size = 20;
    Engine::Color Color{1, 1, 1, 0.95f};
    bool Interactable = false;
    Engine::Ref<Engine::Sprite> Sprite;
    ItemEffect Effect = ItemEffect::None;
};
