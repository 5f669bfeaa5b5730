#pragma once

#include "engine/scene/Object.h"

namespace Drive {

/// Plays the local player of a team match or a mission through the named inputs alone: it walks to the nearest enemy,
/// fights whomever it sees, and reloads when a fight is over. It turns no faster than a thumb does.
class Autopilot : public Engine::Tracked {
public:
    /// Sets the inputs for the next frame.
    void Play();
    /// Releases them all.
    void LetGo();

private:
    /// The player's body while it may fight, or null.
    static const Engine::Object* Body();
    /// What it may aim at.
    static std::vector<Engine::Object*> Enemies();
    void Think(const Engine::Object& body);
    /// Returns the degrees that are left to turn.
    float TurnTowards(Engine::Vec3 point) const;
    void Walk(const Engine::Object& body, Engine::Vec3 direction) const;
    Engine::Vec3 NextCorner(Engine::Vec3 position);
    bool Sees(const Engine::Object& target) const;

    Engine::Ref<Engine::Object> _eye, _target;
    std::vector<Engine::Vec3> _route;
    Engine::Vec3 _lastPosition{0};
    double _nextThought = 0, _lastShot = 0;
    bool _targetInSight = false, _stuck = false, _hasFired = false;
};

}  // namespace Drive
