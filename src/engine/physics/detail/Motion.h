#pragma once

#include "engine/physics/detail/Solid.h"

class btCompoundShape;
class btTransform;

namespace Engine {
class Joint;
}

namespace Engine::Physics {

/// A rigid body as the physics sees it: its speed, its sleep, and what it is made of and tied to. Its pose is its
/// object's, which each step reads and writes.
class Motion {
public:
    explicit Motion(RigidBody& body);
    Motion(const Motion&) = delete;
    ~Motion();

    /// Whether forces move it.
    bool IsDynamic() const;
    bool IsAwake() const { return _isAwake; }
    void Wake();
    /// Wakes it for a neighbour's sake, which is no reason to wake its own neighbours.
    void Rouse();
    void WakeJoined();
    void Sleep();

    float Mass() const;
    Vec3 CenterOfMass();
    Vec3 SpinFrom(Vec3 angularImpulse);
    /// The point of its solids that is nearest to the given one.
    Vec3 NearestPoint(Vec3 to);

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Reshape();
    void Attach(Joint& joint) { joints.push_back(&joint); }
    void Detach(Joint& joint) { std::erase(joints, &joint); }
    /// The body at the far end of one of its joints, or null.
    Motion* Across(const Joint& joint) const;
    bool IsJoinedTo(const Motion& other) const;

    /// Its object has been moved, perhaps by the game.
    void NoteMove();
    void AnswerMove();

    // A fixed step, in order.
    Actor& AsActor();
    bool HasActor() const { return _actor != nullptr; }
    void BeginStep();
    /// Takes the solver's result, and mends what the solver gets wrong: stretched joints and skipped walls.
    void SettleStep();
    void FinishStep();
    /// Puts it to sleep with all that is joined to it, once they are all calm. `joined` is scratch space.
    void SleepIfCalm(std::vector<Motion*>& joined);

    /// Whether it is moving enough to wake what it comes near.
    bool IsLively() const;
    /// Whether it has been awake long enough for a ragdoll's part to have come down, and moves no faster than a creep.
    bool HasComeDown() const;
    int Depth() const { return _depth; }

    RigidBody& body;
    Vec3 velocity{0}, spin{0};
    std::vector<Solid*> solids;  ///< By serial.
    std::vector<Joint*> joints;
    /// What lay near its solids at the start of the step numbered `nearbyStep`: the solids, in the order a walk of the
    /// trees meets them, and the clusters, whose members are looked at when they are needed.
    std::vector<Solid*> nearbySolids;
    std::vector<Cluster*> nearbyClusters;
    std::int64_t nearbyStep = -1;

private:
    Placement ObjectPlacement() const;
    void BuildActor();
    btTransform ChildPlacement(const Solid& solid) const;
    void CloseJoints();
    void StopAtWalls();
    float UpdateLeniency();
    /// Whether it is a ragdoll's part: one held by a ball and socket.
    bool IsLimb() const;
    bool CollectCalm(std::vector<Motion*>& joined);

    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<Actor> _actor;
    Vec3 _center{0};        ///< Of mass, seen from the object.
    Vec3 _core{0};          ///< The middle of its first solid, seen from the object.
    float _coreRadius = 0;  ///< Of a sphere there that the solid holds.

    Placement _start, _end;  ///< Of the object, in the last step.
    Placement _calmAt;
    int _calmSteps = 0;
    int _awakeSteps = 0;       ///< Since it was last woken, up to what a ragdoll needs before it may sleep.
    bool _isSlowLimb = false;  ///< A ragdoll's part that moved slowly in the last step.
    float _leniency = 1;
    int _depth = 0;  ///< Of the object in its tree.
    bool _isAwake = false;
    bool _hasNotedMove = false;
};

}  // namespace Engine::Physics
