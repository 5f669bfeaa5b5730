/*
 * Runs Bullet for one fixed step at a time, on a stage of actors that has to be filled anew for
 * each step. `Bring` and `BringStandIn` stamp an actor with the current step number; `Step` then
 * dismisses those with an older stamp, wraps the joints as constraints, lets Bullet move
 * everything, and reports the contacts. During that step Bullet calls back into the dispatcher, to
 * ask which pairs may touch, and into the solver, whose passes run the engine's own row functions.
 * Raising the step number at the end makes every stamp stale.
 */
#include "engine/physics/detail/Dynamics.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/RowSolver.h"

namespace Engine::Physics {
namespace {

constexpr unsigned short MaxActors = 8192;
constexpr float WorldReach = 1000;  ///< Further out everything still works, only more slowly.

// The cast holds because only `Bring` adds objects to the world, and it takes actors. With a
// single solid the index is no guide to it: Bullet may give -1 or the number of a triangle.
Solid* SolidOf(const btCollisionObject* object, int child) {
    const std::vector<Solid*>& solids = static_cast<const Actor*>(object)->solids;
    return solids.size() == 1 ? solids[0] : solids.at(child);
}

}  // namespace

/// Hands a joint's rules to Bullet's solver.
class Dynamics::Constraint : public btTypedConstraint {
public:
    // The rows are viewed, not copied, so they must stay in place until the step is over.
    explicit Constraint(const JointRules& rules)
        : btTypedConstraint(D6_CONSTRAINT_TYPE, BodyOf(rules.own), BodyOf(rules.other)), _rows(rules.Rows()) {
        if (rules.passes > 0) setOverrideNumSolverIterations(rules.passes);
    }

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(_rows.size()), 0}; }

    // Bullet's rows lie `rowskip` floats apart, so `place` moves by that much for each rule. The
    // linear axis is negated for the other body, as it gets the opposite push; the angular axes
    // come with their signs already set. The error is passed as a speed to reach, not as a
    // distance to make up.
    void getInfo2(btConstraintInfo2* info) override {
        int place = 0;
        for (const JointRules::Row& row : _rows) {
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[place + axis] = row.linear[axis];
                info->m_J2linearAxis[place + axis] = -row.linear[axis];
                info->m_J1angularAxis[place + axis] = row.ownAngular[axis];
                info->m_J2angularAxis[place + axis] = row.otherAngular[axis];
            }
            info->m_constraintError[place] = row.speed;
            info->m_lowerLimit[place] = row.impulse.low;
            info->m_upperLimit[place] = row.impulse.high;
            place += info->rowskip;
        }
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    // A null motion means that the joint holds on to the world, for which Bullet's fixed body
    // stands in.
    static btRigidBody& BodyOf(Motion* motion) { return motion ? motion->AsActor() : getFixedBody(); }

    std::span<const JointRules::Row> _rows;
};

Actor::Actor(btCollisionShape& shape, float mass, std::vector<Solid*> parts)
    : btRigidBody(mass, nullptr, &shape), solids(std::move(parts)) {
    // The first solid's material serves for the whole body. The root makes Bullet's product a
    // geometric mean: 0.25 against 1 gives 0.5 * 1 = 0.5. A negative friction counts as 0, since
    // its root would be NaN.
    const PhysicMaterial* material = solids.empty() ? nullptr : solids[0]->collider.Material();
    // Bullet multiplies the two frictions.
    setFriction(std::sqrt(std::max(material ? material->friction : PhysicMaterial::DefaultFriction, 0.0f)));
    setRestitution(material ? Math::Clamp01(material->bounciness) : 0);
    // Without this flag, adding the body to the world would overwrite its gravity with the world's
    // zero. The call replaces all flags, so those that Bullet sets by default go too.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    // A kinematic actor's velocity carries along what it touches. Sleep is not left to Bullet.
    if (mass == 0) setCollisionFlags(CF_STATIC_OBJECT | CF_KINEMATIC_OBJECT);
    // For a sleeping actor Bullet neither refreshes the bounding box nor derives a velocity from
    // its movement, so `BringStandIn` does both.
    forceActivationState(mass == 0 ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

Actor::~Actor() {
    // Otherwise the stage and Bullet's world would keep a dangling pointer.
    if (_isOnStage) Dynamics::Get().Dismiss(*this);
}

bool Collide(const Solid& a, const Solid& b) {
    if (!(a.meets & b.layers).bits || (a.family && a.family == b.family)) return false;
    // Bodies down in a heap would push and wake each other for a long time, and nobody would see the difference. Nor
    // would anyone see a body pass through a live one's bones, which every step near it would have to pose.
    if (a.family && b.family && (a.IsRagdollPart() || b.IsRagdollPart())) return false;
    // Two solids of one body never collide, nor do those of two joined bodies. A solid without a
    // motion stops whatever got this far.
    return !a.motion || !b.motion || (a.motion != b.motion && !a.motion->IsJoinedTo(*b.motion));
}

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const std::vector<Solid*>& first = static_cast<const Actor*>(a)->solids;
    const std::vector<Solid*>& second = static_cast<const Actor*>(b)->solids;
    // The first solid answers for the whole actor, and an actor without solids touches nothing.
    // Bullet's own test is not consulted.
    return !first.empty() && !second.empty() && Collide(*first[0], *second[0]);
}

btScalar Dynamics::Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                                        btPersistentManifold** manifolds, int manifoldCount,
                                                        btTypedConstraint** constraints, int constraintCount,
                                                        const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar residual = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
    // Bullet's own pass calls the rows through these two pointers, so they count when
    // `solveSingleIteration` falls back on it.
    setConstraintRowSolverGeneric(SolveRow);
    setConstraintRowSolverLowerLimit(SolveContactRow);
    return residual;
}

btScalar Dynamics::Solver::solveSingleIteration(int pass, btCollisionObject** bodies, int bodyCount,
                                                btPersistentManifold** manifolds, int manifoldCount,
                                                btTypedConstraint** constraints, int constraintCount,
                                                const btContactSolverInfo& info, btIDebugDraw* drawer) {
    // Shuffled or interleaved rows, and rolling friction, are left to Bullet. The joints here hand all their rows over
    // in the setup, and solve nothing by themselves in a pass.
    constexpr int OwnOrder = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    if ((info.m_solverMode & OwnOrder) || m_tmpSolverContactRollingFrictionConstraintPool.size() > 0) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            pass, bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
    }

    // Taking `&pool[0]` of an empty pool would be invalid, hence the null rows.
    const auto rows = [](btAlignedObjectArray<btSolverConstraint>& pool, btAlignedObjectArray<int>& order) {
        const int count = std::min(pool.size(), order.size());
        return count == 0 ? Rows{nullptr, nullptr, 0} : Rows{&pool[0], &order[0], count};
    };
    btSolverBody* const solverBodies = m_tmpSolverBodyPool.size() == 0 ? nullptr : &m_tmpSolverBodyPool[0];
    btScalar residual = SolveJointRows(
        solverBodies, rows(m_tmpSolverNonContactConstraintPool, m_orderNonContactConstraintPool), pass, 0);
    // Passes beyond the usual number run only because some joint asked for more. If the world does
    // 10 and a joint wants 15, passes 10 to 14 leave contacts and friction alone.
    if (pass >= info.m_numIterations) return residual;

    const Rows contacts = rows(m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool);
    // Contacts go before friction, because the friction at a point is limited by the push of its
    // contact.
    residual = SolveContactRows(solverBodies, contacts, residual);
    return SolveFrictionRows(solverBodies,
                             rows(m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool),
                             contacts.rows, residual);
}

// The world keeps the addresses of the other members, so they must be declared before it and
// outlive it. The last two broadphase arguments let it make its own pair cache and do without a
// tree for ray casts.
Dynamics::Dynamics()
    : _dispatcher(&_configuration),
      _broadphase(ToBullet(Vec3(-WorldReach)), ToBullet(Vec3(WorldReach)), MaxActors + 1, nullptr, true),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    _world.setGravity({0, 0, 0});
    _world.setForceUpdateAllAabbs(false);
    // Otherwise the size of the smaller shape decides how near counts as touching, and small things never settle.
    _dispatcher.setDispatcherFlags(0);

    btContactSolverInfo& solving = _world.getSolverInfo();
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Slower impacts do not bounce, so that things come to rest. With a bounciness of 0.5, an
    // impact at 2 m/s rebounds at 1, and one at 0.8 not at all.
    solving.m_restitutionVelocityThreshold = 1;
    // Every overlap is undone by moving the body, never by giving it speed.
    solving.m_splitImpulsePenetrationThreshold = 0;
    // Overlaps up to this depth are left alone, so a resting contact is not lost and found again.
    solving.m_linearSlop = 0.002f;
    // This callback is global to Bullet, not part of this world. The greater bounciness wins: 0.8
    // against 0 gives 0.8, where a product would give 0.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
}

Dynamics::~Dynamics() = default;

void Dynamics::Bring(Actor& actor) {
    // The stamp is renewed also for an actor already on stage, or `Step` would dismiss it. When
    // the stage is full, a new actor is silently left off, and `Step` drops its joints.
    actor._lastStep = _step;
    if (actor._isOnStage || _stage.size() == MaxActors) return;

    actor._isOnStage = true;
    _stage.push_back(&actor);
    _world.addRigidBody(&actor);
}

void Dynamics::BringStandIn(Solid& solid) {
    if (!solid.standIn) solid.standIn = std::make_unique<Actor>(solid.shape->ForBullet(), 0, std::vector{&solid});
    Actor& actor = *solid.standIn;
    // A second call in the same step would find no movement and wipe out the velocity that the
    // first one set.
    if (actor._lastStep == _step) return;

    const btTransform now = ToBullet(solid.placement);
    const bool hasMoved = !(now == actor.getWorldTransform());
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    // The pose of an actor off stage may be many steps old, so the way from there says nothing
    // about its speed.
    if (hasMoved && actor._isOnStage) {
        constexpr float Teleport = 30;  ///< Metres per second.
        btTransformUtil::calculateVelocity(actor.getWorldTransform(), now, Time::FixedDelta, velocity, spin);
        // A jump must not fling what it touches. If a step lasts 0.02 s, moving 0.1 m gives 5 m/s
        // and is kept, while 1 m gives 50 and counts as a teleport.
        if (velocity.length() > Teleport) velocity = spin = btVector3(0, 0, 0);
    }
    // This is also set for a solid that stands still, or it would go on carrying things with its
    // last velocity.
    actor.setLinearVelocity(velocity);
    actor.setAngularVelocity(spin);
    actor.setWorldTransform(now);
    Bring(actor);
    if (hasMoved && actor._isOnStage) _world.updateSingleAabb(&actor);
}

void Dynamics::Dismiss(Actor& actor) {
    actor._isOnStage = false;
    std::erase(_stage, &actor);
    _world.removeRigidBody(&actor);
}

void Dynamics::Step(std::span<const JointRules> joints, std::vector<Contact>& contacts) {
    // Going backwards, a dismissal shifts only the entries that were already looked at.
    for (std::size_t index = _stage.size(); index-- > 0;) {
        if (_stage[index]->_lastStep != _step) Dismiss(*_stage[index]);
    }

    // Bullet holds on to the constraints by address, so they are all made before it is given any.
    _constraints.clear();
    _constraints.reserve(joints.size());
    for (const JointRules& joint : joints) {
        // A null end is the world, which is never off stage.
        const auto isOff = [](Motion* end) { return end && !end->AsActor()._isOnStage; };
        if (!joint.Rows().empty() && !isOff(joint.own) && !isOff(joint.other)) _constraints.emplace_back(joint);
    }
    for (Constraint& constraint : _constraints) _world.addConstraint(&constraint);
    // With 0 substeps Bullet advances by exactly this time at once, instead of saving up time and
    // interpolating.
    _world.stepSimulation(Time::FixedDelta, 0);
    // The next step destroys these constraints, so the world must not hold on to them.
    for (Constraint& constraint : _constraints) _world.removeConstraint(&constraint);

    CollectContacts(contacts);
    ++_step;
}

void Dynamics::CollectContacts(std::vector<Contact>& contacts) {
    constexpr float Touching = 0.01f;
    // Each touching pair adds one contact, that of its deepest point. Of points at 0.03, 0.005 and
    // -0.002 without impulse, the first is skipped as too far off and the last is taken. A point
    // further off still counts if it passed on an impulse.
    for (int index = 0; index < _dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(index);
        const btManifoldPoint* deepest = nullptr;
        for (int each = 0; each < manifold.getNumContacts(); ++each) {
            const btManifoldPoint& point = manifold.getContactPoint(each);
            if (point.getDistance() > Touching && point.getAppliedImpulse() == 0) continue;
            if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        if (!deepest) continue;

        // The point on a standing surface is where a mark belongs.
        const bool isFirstStanding = manifold.getBody0()->isStaticObject();
        contacts.push_back({SolidOf(manifold.getBody0(), deepest->m_index0),
                            SolidOf(manifold.getBody1(), deepest->m_index1),
                            FromBullet(isFirstStanding ? deepest->m_positionWorldOnA : deepest->m_positionWorldOnB),
                            FromBullet(deepest->m_normalWorldOnB)});
    }
}

}  // namespace Engine::Physics
