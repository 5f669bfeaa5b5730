#pragma once

#include "engine/content/Type.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Object;
class Sprite;
}  // namespace Engine

/// How a world marker's icon scales with the distance.
enum class HudType { None, Increasing, Decreasing };

/// The arrow drawn with a marker, and whether the marker keeps inside the screen's border.
struct HudArrow {
    static void Describe(Engine::Type<HudArrow>& type);

    bool ShowArrow = true;
    Engine::Ref<Engine::Sprite> ArrowIcon;
    Engine::Vec3 ArrowOffset{0};  ///< Pixels; only x and y count.
    float ArrowSize = 30;         ///< Pixels.
};

/// One marker over an object of the level.
struct HudInfo {
    static void Describe(Engine::Type<HudInfo>& type);

    std::string text;  ///< Above the icon; may be empty.
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Color color = Engine::Colors::White;
    Engine::Vec3 offset{0};  ///< Metres added to the target's position.
    HudType hudType = HudType::Decreasing;
    float maxSize = 50;             ///< Caps the distance used for scaling, and the drawn size in pixels.
    float hideOnCloseDistance = 0;  ///< Metres; 0 is off.
    float hideOnLargeDistance = 0;  ///< Metres; 0 is off.
    bool showDistance = true;
    bool showDynamically = false;  ///< Starts hidden.
    bool isPalpitin = true;        ///< Fades with distance between the two hide distances.
    HudArrow Arrow;
    bool tip = false;
    bool Hide = false;

    /// The distance label as last drawn, and what it was made from; a new one is made only when these change.
    struct Label {
        std::string text, name;
        double metres = -1;
        Engine::Vec2 size{0};
    };
    mutable Label shownLabel;
};
