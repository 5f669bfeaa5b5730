#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class NavAgent;
}

namespace Ostrel {

/// All that a bot asks of navigation. A subclass can put another system behind it. Without an agent, destinations are
/// ignored and the remaining distance is 0.
class NavmeshInterface : public Engine::Component {
public:
    virtual void Initialize(Engine::Object& object);

    virtual void SetDestination(Engine::Vec3 position);
    /// Whether it stands at the end of a complete path.
    virtual bool ReachedDestination() const;
    virtual bool PathPartial() const;
    /// Paths are found at once.
    virtual bool PathPending() const { return false; }
    virtual bool HasPath() const;
    virtual float GetRemainingDistance() const;
    /// How the bot really moved in the last frame.
    virtual Engine::Vec3 GetDesiredVelocity() const { return _returnVel; }
    virtual std::vector<Engine::Vec3> GetNavmeshVertices() const;

    virtual void SetSpeed(float value);
    virtual float GetSpeed() const;
    virtual void SetAcceleration(float value);
    virtual float GetAcceleration() const;
    virtual void SetStoppingDistance(float value);
    virtual float GetStoppingDistance() const;

    virtual bool OnNavmeshLink() const;
    virtual bool HaveOffMeshLinkInPath() const;
    virtual void CompleteOffMeshLink();
    virtual void DisableAgent();
    virtual void EnableAgent();

protected:
    void OnFrame() override;

private:
    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Engine::Object> _myTransform;
    Engine::Vec3 _lastPos, _returnVel;
};

}  // namespace Ostrel
