#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

class MiniMap;

/// Drags the map about, on the full-screen map or wherever the map lets it.
class MiniMapDragArea : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<MiniMapDragArea>& type);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    bool TakesDrags() const override;

private:
    Engine::Ref<MiniMap> _miniMap;
    Engine::Vec2 _origin{0}, _direction{0}, _smoothDirection{0};
    bool _touched = false;
    int _pointerID = -1;
    float _sensitivity = 60;  ///< Of the drag, in metres a second for each pixel of the finger's travel.
};

/// Marks the point of the level that a click on the map lands on.
class MiniMapTexture : public Engine::Component, public Engine::IClickHandler {
public:
    static void Describe(Engine::Type<MiniMapTexture>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<MiniMap> _miniMap;
};
