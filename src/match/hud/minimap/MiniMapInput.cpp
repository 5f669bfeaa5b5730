/*
 * Turns pointer input on the map into calls on MiniMap: a drag shifts the view through
 * SetDragPosition, and a click sets a mark where a ray from the map camera meets the level. A drag
 * keeps its pointer's id from begin to end, so OnDrag moves nothing without a begin before it.
 */
#include "match/hud/minimap/MiniMapInput.h"

#include "engine/canvas/UIRect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/hud/minimap/MiniMap.h"

using namespace Engine;

REGISTER_TYPE(MiniMapDragArea);
REGISTER_TYPE(MiniMapTexture);

void MiniMapDragArea::Describe(Type<MiniMapDragArea>& type) {
    type.Field("MiniMap", &MiniMapDragArea::_miniMap).Field("sensitivity", &MiniMapDragArea::_sensitivity);
}

bool MiniMapDragArea::TakesDrags() const {
    return _miniMap && _miniMap->CanDragMiniMap && (_miniMap->isFullScreen() || !_miniMap->DragOnlyOnFullScreen);
}

void MiniMapDragArea::OnBeginDrag(const PointerEvent& event) {
    _touched = true;
    _pointerID = event.id;
    _origin = event.position;
}

void MiniMapDragArea::OnDrag(const PointerEvent& event) {
    // Movement of a pointer other than the one that last began a drag is ignored.
    if (!_touched || event.id != _pointerID || !_miniMap) return;

    // The level moves with the finger, so the view goes the other way.
    _direction = -event.delta;
    _smoothDirection = _direction;
    _miniMap->SetDragPosition(_smoothDirection * Time::Delta() * _sensitivity);
}

void MiniMapDragArea::OnEndDrag(const PointerEvent& /*event*/) {
    _touched = false;
    _pointerID = -1;
    _direction = _smoothDirection = Vec2(0);
}

void MiniMapTexture::Describe(Type<MiniMapTexture>& type) {
    type.Field("MiniMap", &MiniMapTexture::_miniMap);
}

void MiniMapTexture::OnPointerClick(const PointerEvent& event) {
    const Camera* camera = MiniMap::MiniMapCamera();
    const auto* frame = Find<UIRect>();
    if (!_miniMap || !camera || !frame) return;

    const Rect local = frame->Local();
    const Vec2 point = frame->PointFromScreen(event.position);
    // Gives the click as a fraction of the frame: with a left edge at -100 and a width of 200, x =
    // 50 becomes 0.75.
    const Vec2 viewport = (point - local.min) / local.size;
    // A ray that meets no collider sets no mark.
    if (const std::optional hit = Physics::Raycast(camera->ViewportRay(viewport))) _miniMap->SetPointMark(hit->point);
}
