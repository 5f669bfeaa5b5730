#pragma once

#include "engine/scene/Component.h"
#include "match/modes/MultiPlayerGameData.h"

enum class DamageCause;
class Player;

/// The camera that shows the local player's death until the respawn: it looks at the body from behind, or it turns to
/// the killer, backs off to a fixed distance from them and then lets the look input orbit them.
class KillCam : public Engine::Component {
public:
    static void Describe(Engine::Type<KillCam>& type);

    /// Looks at the body from behind and a little above, in front of any wall there.
    void PositionedAndLookAt(const Engine::Object& reference);
    /// Turns to the killer: the bot of that name, or else the room player. Without a killer it looks at the body.
    void SetTarget(const Player* attacker, DamageCause cause, const std::string& killer,
                   Engine::Object* secureTarget = nullptr);

    Engine::Object* Target() const { return _target; }
    bool IsOrbiting() const { return _orbit; }
    float Pitch() const { return _y; }
    float Distance() const { return _distance; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Engine::Sequence ZoomOut();
    void Orbit();
    /// The spot on the way from the target towards `wanted` that no obstacle stands before.
    Engine::Vec3 Unobstructed(Engine::Vec3 from, Engine::Vec3 wanted) const;

    Engine::Ref<Engine::Object> _target;
    float _distance = 10;                          ///< Metres from the target while orbiting.
    float _distanceMax = 15, _distanceMin = 0.5f;  ///< Metres.
    float _xSpeed = 120;
    float _yMaxLimit = 80, _yMinLimit = -20;  ///< Degrees of pitch.
    float _ySpeed = 120;
    Engine::LayerMask _layers;  ///< What the camera may not pass through.
    float _x = 0, _y = 0;       ///< Yaw and pitch of the orbit, in degrees.

    bool _orbit = false;
    KillCameraType _cameraType = KillCameraType::ObserveDeath;
    Engine::Ref<Engine::Object> _secureTarget;
};
