/*
 * Spawns a mark for each reported hit, turns it towards the attacker and restarts the flash. The
 * static entry hands the report to the registered instance, which copies one of two prefabs and
 * takes the turn from where both objects stand at that moment. The local player's death clears the
 * marks.
 */
#include "match/hud/HUDPlayerHitMaker.h"

#include "engine/canvas/UIImage.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"
#include "match/modes/EventHandler.h"

using namespace Engine;

REGISTER_TYPE(HUDPlayerHitMaker);

void HUDPlayerHitMaker::Describe(Type<HUDPlayerHitMaker>& type) {
    type.Field("prefab", &HUDPlayerHitMaker::_prefab)
        .Field("prefabKilled", &HUDPlayerHitMaker::_prefabKilled)
        .Field("parent", &HUDPlayerHitMaker::_parent)
        .Field("duration", &HUDPlayerHitMaker::_duration)
        .Field("alphaCurve", &HUDPlayerHitMaker::_alphaCurve)
        .Field("bloodFlash", &HUDPlayerHitMaker::_bloodFlash)
        .Field("targetAlpha", &HUDPlayerHitMaker::_targetAlpha)
        .Method("TestFlash", &HUDPlayerHitMaker::TestFlash);
}

void HUDPlayerHitMaker::OnCreate() {
    _instance = this;
    EventHandler::OnLocalPlayerDeath.Subscribe(this, [this] { ClearMarks(); });
}

void HUDPlayerHitMaker::OnDestroy() {
    // An instance that registered later stays registered when this one goes.
    if (_instance == this) _instance = nullptr;
}

void HUDPlayerHitMaker::ClearMarks() {
    // The same choice of parent as in CreateHitMarker. Every child found there is destroyed, so
    // only marks belong under it.
    Object& marks = _parent ? *_parent : Owner();
    for (int index = 0; index < marks.ChildCount(); ++index) Destroy(marks.Child(index));
}

void HUDPlayerHitMaker::CreateHitMarkerObject(Object* player, Object* attacker, bool killed) {
    if (_instance) _instance->CreateHitMarker(player, attacker, killed);
}

void HUDPlayerHitMaker::CreateHitMarker(Object* player, Object* attacker, bool killed) {
    const Ref<Object>& original = killed ? _prefabKilled : _prefab;
    if (!player || !attacker || !original) return;

    Object& marker = Instantiate(*original, _parent ? _parent.Get() : &Owner());
    marker.SetActive(true);
    Effect({.player = player,
            .Bullet = attacker,
            .HitMakerObject = &marker,
            .LastTouchTime = Time::Real(),
            .Marker = marker.Find<UIImage>()});
    TestFlash();
}

void HUDPlayerHitMaker::Effect(const HUDPlayerHitMakerItem& item) {
    const float playerYaw = Math::EulerAngles(item.player->Rotation()).y;
    const float angle = MarkerAngle(playerYaw, item.Bullet->Position() - item.player->Position());
    item.HitMakerObject->SetRotation(Math::Euler(0, 0, angle));
}

float HUDPlayerHitMaker::MarkerAngle(float playerYaw, Vec3 offsetToAttacker) {
    const float bearing = std::atan2(offsetToAttacker.x, offsetToAttacker.z) * Math::RadToDeg;
    const float a = (bearing - 270 - playerYaw) * Math::DegToRad;
    // Equals the yaw minus the bearing, wrapped by atan2 into -180 to 180. A yaw of 350 and a
    // bearing of 10 differ by 340, yet give -20: slightly to the right.
    return -std::atan2(-std::cos(a), std::sin(a)) * Math::RadToDeg;
}

void HUDPlayerHitMaker::TestFlash() {
    if (_bloodFlash) _bloodFlash->Restart();
}
