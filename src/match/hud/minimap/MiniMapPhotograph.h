#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

/// Photographs the level from straight above over the minimap's area into the picture that the minimap lays under its
/// icons, once, in the frames after the level's first has been drawn. The map camera then draws that one picture
/// instead of the level in every frame. The photograph looks as that camera's own picture of the level did: what the
/// minimap's level layers hold, in the level's light, with no shadows and no fog.
class MiniMapPhotograph : public Engine::Component {
public:
    static void Describe(Engine::Type<MiniMapPhotograph>& type);

    bool IsTaken() const { return _isTaken; }
    Engine::Texture* Picture() const { return _picture.Get(); }
    Engine::Object* Area() const { return _area.Get(); }

private:
    void OnCreate() override;
    Engine::Sequence TakeOnceDrawn();
    /// A part of the picture, in pixels from its top left.
    Engine::Image TakeTile(const Engine::Rect& tile, Engine::Vec2 pixels) const;

    Engine::Ref<Engine::Texture> _picture;
    Engine::Ref<Engine::Object> _area;  ///< Its position is the middle, its x and z scale the metres across.
    float _pixelsPerMetre = 8;
    bool _isTaken = false;
};
