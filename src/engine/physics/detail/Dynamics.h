#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Global.h"
#include "engine/physics/detail/JointRules.h"
#include "engine/physics/detail/Solid.h"

namespace Engine::Physics {

/// A body in Bullet: that of a moving rigid body, or with no mass the stand-in for a solid in its way.
class Actor : public btRigidBody {
public:
    /// `solids` are what the shape is made of, in the order of its children.
    Actor(btCollisionShape& shape, float mass, std::vector<Solid*> solids);
    Actor(const Actor&) = delete;
    ~Actor() override;

    const std::vector<Solid*> solids;

private:
    friend class Dynamics;

    bool _isOnStage = false;
    std::int64_t _lastStep = -1;  ///< The last one that it was cast for.
};

struct Contact {
    Solid* a;
    Solid* b;
    Vec3 point;
    Vec3 normal;  ///< Out of `b`.
};

/// Whether two solids stop each other, given their layers, groups and joints. A ragdoll's part and a solid of another
/// group never do.
bool Collide(const Solid& a, const Solid& b);

/// Bullet's world. It holds only the actors that were brought in for the coming step, so what sleeps or lies far from
/// every moving body costs nothing.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();
    static Dynamics& Get() { return Global<Dynamics>(); }

    void Bring(Actor& actor);
    void BringStandIn(Solid& solid);
    void Dismiss(Actor& actor);

    /// Moves the actors that were brought, and adds what touched to `contacts`.
    void Step(std::span<const JointRules> joints, std::vector<Contact>& contacts);

private:
    class Dispatcher : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;

        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Bullet's sequential solver with the rows solved by `SolveRow` and `SolveContactRow`. Bullet chooses its own
    /// row solvers anew in each setup, so they are replaced after it.
    class Solver : public btSequentialImpulseConstraintSolver {
    protected:
        btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                              btPersistentManifold** manifolds, int manifoldCount,
                                              btTypedConstraint** constraints, int constraintCount,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) override;
        /// Bullet's pass, with the rows solved in place rather than each through a pointer.
        btScalar solveSingleIteration(int pass, btCollisionObject** bodies, int bodyCount,
                                      btPersistentManifold** manifolds, int manifoldCount,
                                      btTypedConstraint** constraints, int constraintCount,
                                      const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    };

    class Constraint;

    void CollectContacts(std::vector<Contact>& contacts);

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher;
    btAxisSweep3 _broadphase;  ///< Unlike Bullet's tree, it gives pairs in an order that no address sways.
    Solver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<Actor*> _stage;
    std::vector<Constraint> _constraints;  ///< Of the step under way; kept between steps only for its memory.
    std::int64_t _step = 0;
};

}  // namespace Engine::Physics
