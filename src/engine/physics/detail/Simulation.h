#pragma once

#include "engine/core/Global.h"
#include "engine/physics/detail/Dynamics.h"
#include "engine/physics/detail/Touches.h"

namespace Engine::Physics {

/// The fixed step. It works from lists of what is awake and what has changed, and never walks the whole scene.
class Simulation {
public:
    static Simulation& Get() { return Global<Simulation>(); }

    void Step();

    /// Puts what glided in the last step where it was at the frame's time, and back.
    void BeginSmoothing();
    void EndSmoothing();

    /// Wakes the bodies there that collide with the given layers, or with a ragdoll if `wasRagdoll`: only they can have
    /// rested on what was there.
    void WakeWithin(const Bounds& bounds, LayerMask layers, bool wasRagdoll = false);

    void NoteWaking(Motion& motion) { _awake.push_back(&motion); }
    void NoteSleeping(Motion& motion) { std::erase(_awake, &motion); }
    void NoteMove(Motion& motion);
    void NoteChange(Solid& solid) { _changed.push_back(&solid.collider); }
    void NoteDeparture(const Solid& solid, bool wasRagdollPart);
    /// An object has gone this far in the current step, and should be drawn as if it had done so evenly.
    void NoteGlide(Object& object, Vec3 shift, const Quat& turn = {});

private:
    struct Glide {
        Ref<Object> object;
        double time;
        Vec3 shift;
        Quat turn;
        Placement world, local;  ///< The true pose, while the smooth one is shown.
    };

    void AnswerMoves();
    void MoveBodies();
    void WakeNeighbours(Motion& motion);
    /// Finds what lies near a motion and near each motion that wakes with it through joints, with one walk of the trees
    /// for them all.
    void FindNearby(Motion& first);
    void CollectJoints();
    /// Puts ragdolls to sleep where they lie while more are awake than the budget allows.
    void KeepRagdollsWithinBudget();
    void TestTriggers();

    struct AwakeRagdoll {
        const Cluster* family;
        bool isSeen;
    };

    std::vector<Motion*> _awake;
    std::vector<Ref<RigidBody>> _moved;
    std::vector<Ref<Collider>> _changed;
    std::vector<Glide> _glides;
    std::vector<AwakeRagdoll> _ragdolls;  ///< In the order they woke.
    bool _hasDepartures = false;

    Touches _contacts{Touches::Kind::Contact};
    Touches _triggers{Touches::Kind::Trigger};

    // Kept between steps only for their memory.
    std::vector<Motion*> _moving;
    std::vector<Solid*> _neighbours;
    std::vector<JointRules> _joints;
    std::vector<Contact> _found;
    std::vector<Motion*> _group;
    std::vector<Motion*> _joined;
    std::vector<Bounds> _groupAreas;
    std::vector<std::pair<Solid*, Cluster*>> _nearby;
    std::int64_t _step = 0;
};

}  // namespace Engine::Physics
