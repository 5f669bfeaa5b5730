/*
 * Places the camera that shows a death and drives it through its views. PositionedAndLookAt sets a
 * fixed view of a body. SetTarget looks the killer up by name, turns to them and starts ZoomOut,
 * which holds one spot for a second and then sets _orbit. From then on OnLateFrame runs Orbit,
 * provided the match data chose OrbitTarget. The body view and the orbit cast rays against _layers
 * to stop at walls; the zoom-out does not.
 */
#include "match/hud/KillCam.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "match/hud/UtilityHelper.h"
#include "match/modes/DamageData.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/Player.h"

using namespace Engine;

namespace {

constexpr Vec3 BodyLift{0, 0.6f, 0};     // From the body's middle to what the camera looks at.
constexpr float ObserveDistance = 2.5f;  // Metres behind the body.
constexpr float ZoomOutDistance = 6;     // Metres from the killer.
constexpr float ZoomOutTime = 1;         // Seconds.
constexpr Vec3 OrbitLift{0, 1, 0};
constexpr float LookStep = 0.02f;  // What one unit of look input turns, before the speeds.
constexpr float ScrollStep = 5;    // Metres for one unit of the wheel.
constexpr std::string_view Fallen = "(die)";

constexpr std::string_view LookX = "Mouse X", LookY = "Mouse Y", Scroll = "Mouse ScrollWheel";

// Sets the axis to zero once it is read, so that a later read does not count the same movement
// again.
float ConsumeAxis(std::string_view name) {
    const float value = Input::AxisValue(name);
    Input::SetAxis(name, 0);
    return value;
}

}  // namespace

REGISTER_TYPE(KillCam);

void KillCam::Describe(Type<KillCam>& type) {
    type.Field("distance", &KillCam::_distance)
        .Field("distanceMax", &KillCam::_distanceMax)
        .Field("distanceMin", &KillCam::_distanceMin)
        .Field("xSpeed", &KillCam::_xSpeed)
        .Field("yMaxLimit", &KillCam::_yMaxLimit)
        .Field("yMinLimit", &KillCam::_yMinLimit)
        .Field("ySpeed", &KillCam::_ySpeed)
        .Field("layers", &KillCam::_layers)
        .Readout("target", &KillCam::_target)
        .Readout("orbit", &KillCam::_orbit)
        .Readout("x", &KillCam::_x)
        .Readout("y", &KillCam::_y);
}

void KillCam::OnFirstFrame() {
    Owner().SetParent(nullptr);
    if (const Ref<MultiPlayerGameData> data = MultiPlayerGameData::Instance()) _cameraType = data->killCameraType;
}

void KillCam::PositionedAndLookAt(const Object& reference) {
    const Vec3 body = reference.Position(), back = -reference.Forward();
    const Vec3 watched = body + BodyLift;
    // The ray starts at the body, not at the lifted point, so a camera stopped by a wall stands
    // without BodyLift.
    const auto wall = Physics::Raycast({body, back}, ObserveDistance, _layers);
    Owner().SetPosition(wall ? wall->point : watched + back * ObserveDistance);
    Owner().LookAt(watched);
}

void KillCam::SetTarget(const Player* attacker, DamageCause cause, const std::string& killer, Object* secureTarget) {
    if (secureTarget) _secureTarget = secureTarget;

    // A fall, a blast or a shot without a shooter has no killer to turn to.
    static const std::string nobody;
    // With the cause Bot the name comes from killer, even if an attacker was passed.
    const std::string& name = cause == DamageCause::Bot ? killer : attacker ? attacker->NickName() : nobody;
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    const GameManagerMultiPlayer::Actor actor = match && !name.empty() ? match->FindActor(name) : nullptr;
    // Without an actor of that name the camera keeps its present view and any earlier target.
    if (!actor || !actor->Actor) return;

    _target = actor->Actor;
    _orbit = false;
    // Has to come before ZoomOut, which backs off along the camera's forward direction.
    Owner().LookAt(_target->Position());
    Start(ZoomOut());
}

Sequence KillCam::ZoomOut() {
    // Worked out once: with the killer at (0, 0, 10) and the camera facing along z, the spot is
    // (0, 0, 4). If the killer moves on, only the view follows.
    const Vec3 spot = _target->Position() - Owner().Forward() * ZoomOutDistance;
    for (float elapsed = 0; elapsed < ZoomOutTime; co_await NextFrame()) {
        if (!_target) co_return;

        elapsed += Time::Delta();
        Owner().SetPosition(spot);
        Owner().LookAt(_target->Position());
    }
    _orbit = true;
}

void KillCam::OnLateFrame() {
    if (_target && _target->Name().find(Fallen) == std::string::npos) Orbit();
}

void KillCam::Orbit() {
    if (!_orbit || _cameraType != KillCameraType::OrbitTarget) return;

    // At distance 10 and speed 120, one unit of input turns the yaw by 24 degrees. The pitch
    // leaves the distance out and turns by 2.4.
    _x += ConsumeAxis(LookX) * _xSpeed * _distance * LookStep;
    _y -= ConsumeAxis(LookY) * _ySpeed * LookStep;
    _y = UtilityHelper::ClampAngle(_y, _yMinLimit, _yMaxLimit);
    const Quat turn = Math::Euler(_y, _x, 0);
    _distance = Math::Clamp(_distance - ScrollStep * Input::AxisValue(Scroll), _distanceMin, _distanceMax);

    const Vec3 centre = _target->Position();
    // The offset goes through the killer's own rotation first, so the orbit swings round as the
    // killer turns.
    const Vec3 wanted = turn * (_target->Rotation() * Vec3(0, 0, -_distance)) + centre + OrbitLift;
    Owner().SetRotation(turn);
    Owner().SetPosition(Unobstructed(centre, Math::Lerp(Owner().Position(), wanted, Time::Delta())));
    // Aims again from the eased and perhaps blocked position, which is seldom the one that turn
    // was meant for.
    Owner().LookAt(centre);
}

Vec3 KillCam::Unobstructed(Vec3 from, Vec3 wanted) const {
    const auto wall = Physics::Raycast({from, wanted - from}, UtilityHelper::Distance(from, wanted), _layers);
    return wall ? wall->point : wanted;
}
