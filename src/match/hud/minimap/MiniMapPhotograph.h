#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

/// Photographs the level from straight above over the minimap's area (its `WorldSpace`) into the pictures that the
/// minimap lays under its icons, once, in the frames after the level's first has been drawn. The map camera then draws
/// those pictures instead of the level in every frame. They look as that camera's own picture of the level did: what
/// the minimap's level layers hold, in the level's light, with no shadows and no fog.
class MiniMapPhotograph : public Engine::Component {
public:
    static void Describe(Engine::Type<MiniMapPhotograph>& type);

    /// One picture: a sharp one of the area, say, and a coarse one of the surroundings that a zoomed-out map reaches.
    struct Shot {
        static void Describe(Engine::Type<Shot>& type);

        Engine::Ref<Engine::Texture> picture;
        float scale = 1;  ///< Of the area, around its middle.
        float pixelsPerMetre = 8;
    };

    bool IsTaken() const { return _isTaken; }
    const std::vector<Shot>& Shots() const { return _shots; }
    /// The minimap's own area: its position is the middle, its x and z scale the metres across.
    Engine::Object* Area() const;

private:
    void OnCreate() override;
    Engine::Sequence TakeOnceDrawn();
    /// A part of a picture of so many metres, in pixels from its top left.
    Engine::Image TakeTile(const Engine::Object& area, Engine::Vec2 metres, const Engine::Rect& tile,
                           Engine::Vec2 pixels) const;

    std::vector<Shot> _shots;
    bool _isTaken = false;
};
