/*
 * Turns the places of objects around the player into icon positions on a round picture. A
 * RadarableObject makes its own icon under the radar's object and enters itself in the radar's
 * list through the static instance. On each frame the radar drops the entries whose object is gone
 * and moves the remaining icons. Being picked or dying takes the icon and the entry away, and the
 * reuse callback brings them back.
 */
#include "match/hud/Radar.h"

#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "player/controller/Names.h"
#include "player/inventory/PickableItem.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(Radar);
REGISTER_TYPE(RadarableObject);

void Radar::Describe(Type<Radar>& type) {
    type.Field("radarRadius", &Radar::_radarRadius).Field("player", &Radar::_player);
}

void Radar::AddRadarableObject(RadarableObject* object) {
    if (_instance && object) _instance->_radarableObjects.push_back(object);
}

void Radar::RemoveRadarableObject(RadarableObject* object) {
    if (_instance && object) std::erase(_instance->_radarableObjects, object);
}

Vec2 Radar::IconPosition(Vec3 offset, float yaw, float span, float range) {
    const float distance = Math::Length(offset);
    // The length includes the difference in height. With a span of 80 and a range of 50, something
    // 25 m away lands 40 from the centre, and anything beyond 50 m stays at 80.
    const float reach = distance > range ? span : distance * span / range;
    constexpr float DegreesPerRadian = 180 / Math::Pi;
    const float bearing = std::atan2(offset.x, offset.z) * DegreesPerRadian;
    // Taking off 270 degrees, with the minus sign below, puts ahead at the top. At yaw 0 and a
    // reach of 40, an offset along z has theta -270 and gives (0, 40); one along x has theta -180
    // and gives (40, 0).
    const float theta = (bearing - 270 - yaw) / DegreesPerRadian;
    return {-reach * std::cos(theta), reach * std::sin(theta)};
}

void Radar::OnCreate() {
    _instance = this;
}

void Radar::OnDestroy() {
    // A newer radar may have taken the place in OnCreate, and its entry must survive the end of
    // this one.
    if (_instance == this) _instance = nullptr;
}

void Radar::OnFirstFrame() {
    if (!_player) _player = Scene::FindTagged(Trivex::TNC::PLAYER);
    if (!Find<UIImage>()) return Log::Error("Radar: Radar has to have Image Component.");

    _radarImageHalfHeight = Require<UIRect>().Height() * 0.5f;
}

void Radar::OnFrame() {
    // The player may come later than the radar.
    if (!_player) _player = Scene::FindTagged(Trivex::TNC::PLAYER);
    if (!_player) return;

    // An object that went without a word leaves its icon behind, which goes with it.
    std::erase_if(_radarableObjects, [](const Ref<RadarableObject>& object) { return !object; });
    const Vec3 centre = _player->Position();
    const float yaw = _player->EulerAngles().y;
    for (RadarableObject* object : _radarableObjects) {
        // The icon's own half height comes off, so that a whole icon fits inside the rim: 100 less
        // 8 lets its centre go 92 out.
        const float span = _radarImageHalfHeight - object->ImageHalfHeight;
        object->SetRectLocalPosition(IconPosition(object->Owner().Position() - centre, yaw, span, _radarRadius));
    }
}

void RadarableObject::Describe(Type<RadarableObject>& type) {
    type.Field("radarableImagePrefab", &RadarableObject::_radarableImagePrefab)
        .Field("pickable", &RadarableObject::_pickable)
        .Method("OnAIDeath", &RadarableObject::OnAIDeath)
        .Method("OnPicked", &RadarableObject::OnPicked);
}

void RadarableObject::OnFirstFrame() {
    if (!Radar::Instance()) return Log::Error("RadarableObject: has not found Radar in the Scene.");

    if (_pickable) {
        _pickable->ReuseCallback.Subscribe(this, &RadarableObject::InitializeRadarableObject);
        _pickable->PickedCallback.Subscribe(this, &RadarableObject::OnPicked);
    }
    InitializeRadarableObject();
}

void RadarableObject::OnDestroy() {
    DestroyRadarableObject();
}

void RadarableObject::InitializeRadarableObject() {
    Radar* radar = Radar::Instance();
    // An icon that still exists ends the call here, so a repeated reuse callback neither makes a
    // second one nor lists the object twice.
    if (!radar || !_radarableImagePrefab || _radarableImgObject) return;

    _radarableImgObject = &Instantiate(*_radarableImagePrefab, &radar->Owner());
    _radarableImgObject->SetLocalScale(Vec3(1));
    _createdRectTransform = _radarableImgObject->Find<UIRect>();
    ImageHalfHeight = _createdRectTransform ? _createdRectTransform->Height() * 0.5f : 0;
    Radar::AddRadarableObject(this);
}

void RadarableObject::DestroyRadarableObject() {
    // Clearing the reference lets InitializeRadarableObject make a new icon later. OnDestroy may
    // come here again after a pick, when there is no icon left.
    Destroy(std::exchange(_radarableImgObject, nullptr));
    Radar::RemoveRadarableObject(this);
}

void RadarableObject::SetRectLocalPosition(Vec2 position) {
    if (_createdRectTransform) _createdRectTransform->SetPosition(position);
}

void RadarableObject::SetRectLocalRotation(float degrees) {
    if (_radarableImgObject) _radarableImgObject->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace QMFramework
