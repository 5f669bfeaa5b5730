/*
 * Checks that the engine's constraint row solver gives the same bits as Bullet's scalar one. The
 * first test feeds single random rows to both; the second lets Pass fill two of Bullet's solvers
 * alike from equal seeds, then runs whole passes through each and compares residual and state. The
 * comparison rests on identical input, so each side works on its own copy and the random draws
 * must come in the same order.
 */
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/physics/detail/RowSolver.h"

namespace {

using Engine::Physics::Rows;
using Engine::Physics::SolveContactRow;
using Engine::Physics::SolveContactRows;
using Engine::Physics::SolveFrictionRows;
using Engine::Physics::SolveJointRows;
using Engine::Physics::SolveRow;

struct Case {
    btSolverBody a, b;
    btSolverConstraint row;
};

/// Bodies and a row with values of every size and sign, limits that bind now and then, and now and then a fixed end.
Case RandomCase(std::mt19937& random, btRigidBody& original) {
    std::uniform_real_distribution<float> small(-3, 3), share(0, 1);
    std::uniform_int_distribution<int> exponent(-12, 6);
    // A number up to 3 in size scaled by a power of two from -12 to 6, as 1.5 at -2 gives 0.375,
    // so sums mix very different magnitudes and rounding shows.
    const auto value = [&] { return std::ldexp(small(random), exponent(random)); };
    const auto vector = [&] { return btVector3(value(), value(), value()); };
    const auto body = [&](btSolverBody& solverBody) {
        solverBody.m_deltaLinearVelocity = vector();
        solverBody.m_deltaAngularVelocity = vector();
        // An inverse mass cannot be negative, hence absolute(). About one body in five gets 0,
        // which stands for a mass that no impulse can push along.
        solverBody.m_invMass = share(random) < 0.2f ? btVector3(0, 0, 0) : vector().absolute();
        solverBody.m_linearFactor = share(random) < 0.8f ? btVector3(1, 1, 1) : btVector3(1, 0, 1);
        solverBody.m_angularFactor = share(random) < 0.8f ? btVector3(1, 1, 1) : btVector3(0, 1, 0);
        solverBody.m_originalBody = share(random) < 0.15f ? nullptr : &original;
    };

    Case made;
    body(made.a);
    body(made.b);
    btSolverConstraint& row = made.row;
    row.m_contactNormal1 = vector();
    row.m_contactNormal2 = share(random) < 0.7f ? -row.m_contactNormal1 : vector();
    row.m_relpos1CrossNormal = vector();
    row.m_relpos2CrossNormal = vector();
    row.m_angularComponentA = vector();
    row.m_angularComponentB = vector();
    row.m_appliedImpulse = value();
    row.m_jacDiagABInv = std::abs(value()) + 1e-3f;
    row.m_rhs = value();
    row.m_cfm = share(random) < 0.5f ? 0 : value();
    const float bound = std::abs(value());
    // The lower limit is at most 0 and the upper at least 0, so the two cannot cross; without a
    // bound they are Bullet's infinity.
    row.m_lowerLimit = share(random) < 0.3f ? -bound : -SIMD_INFINITY;
    row.m_upperLimit = share(random) < 0.3f ? bound : SIMD_INFINITY;
    return made;
}

std::array<std::uint32_t, 3> Bits(const btVector3& vector) {
    // Bits tell 0 from -0 and let identical NaNs match, which == on floats does not. The fourth
    // component is left out.
    return {std::bit_cast<std::uint32_t>(vector.x()), std::bit_cast<std::uint32_t>(vector.y()),
            std::bit_cast<std::uint32_t>(vector.z())};
}

void ExpectSame(const Case& ours, const Case& theirs, btScalar ourResult, btScalar theirResult, int index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ourResult), std::bit_cast<std::uint32_t>(theirResult));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(btScalar(ours.row.m_appliedImpulse)),
              std::bit_cast<std::uint32_t>(btScalar(theirs.row.m_appliedImpulse)));
    for (const auto& [own, other] : {std::pair(&ours.a, &theirs.a), std::pair(&ours.b, &theirs.b)}) {
        EXPECT_EQ(Bits(own->m_deltaLinearVelocity), Bits(other->m_deltaLinearVelocity));
        EXPECT_EQ(Bits(own->m_deltaAngularVelocity), Bits(other->m_deltaAngularVelocity));
    }
}

}  // namespace

// A step of the game must not depend on which of the two does the sums.
TEST(RowSolver, AgreesWithBulletsPlainSolverToTheBit) {
    btSequentialImpulseConstraintSolver bullet;
    // Asked for by name, because Bullet may pick a SIMD version by default, and its rounding can
    // differ.
    const btSingleConstraintRowSolver plainRow = bullet.getScalarConstraintRowSolverGeneric();
    const btSingleConstraintRowSolver plainContact = bullet.getScalarConstraintRowSolverLowerLimit();
    btSphereShape shape(1);
    // Serves only as a non-null original body, which Bullet's solver needs before it applies an
    // impulse to a solver body.
    btRigidBody original(1, nullptr, &shape);
    std::mt19937 random(7);

    for (int index = 0; index < 20000; ++index) {
        const Case made = RandomCase(random, original);
        Case ours = made, theirs = made;
        const bool isContact = index % 2 == 1;
        const btScalar ourResult =
            isContact ? SolveContactRow(ours.a, ours.b, ours.row) : SolveRow(ours.a, ours.b, ours.row);
        const btScalar theirResult = (isContact ? plainContact : plainRow)(theirs.a, theirs.b, theirs.row);
        ExpectSame(ours, theirs, ourResult, theirResult, index);
        if (::testing::Test::HasFailure()) return;
    }
}

namespace {

/// Bullet's solver with its rows laid out by hand: joints, contacts, and two frictions for each contact.
class Pass : public btSequentialImpulseConstraintSolver {
public:
    Pass(std::mt19937& random, btRigidBody& original) {
        // Bullet's passes call the row solvers through these pointers, so both are set to the
        // scalar versions.
        setConstraintRowSolverGeneric(getScalarConstraintRowSolverGeneric());
        setConstraintRowSolverLowerLimit(getScalarConstraintRowSolverLowerLimit());
        constexpr int Bodies = 12;
        std::uniform_int_distribution<int> pick(0, Bodies - 1), spent(2, 12);
        for (int index = 0; index < Bodies; ++index) m_tmpSolverBodyPool.push_back(RandomCase(random, original).a);

        const auto fill = [&](btAlignedObjectArray<btSolverConstraint>& pool, btAlignedObjectArray<int>& order,
                              int count) {
            for (int index = 0; index < count; ++index) {
                btSolverConstraint row = RandomCase(random, original).row;
                // Twelve bodies for 70 rows means that rows share bodies and a change made by one
                // feeds the next; a row may even join a body to itself.
                row.m_solverBodyIdA = pick(random);
                row.m_solverBodyIdB = pick(random);
                // The number of passes a joint takes part in: 2 limits it to passes 0 and 1, 12
                // lets it run in all 12.
                row.m_overrideNumSolverIterations = spent(random);
                row.m_friction = std::abs(row.m_rhs);
                // Two frictions to a contact: rows 6 and 7 belong to contact 3.
                row.m_frictionIndex = index / 2;
                pool.push_back(row);
                // Reversed, so that a solver which ignored the order array and went through the
                // pool from the front would differ.
                order.push_back(count - 1 - index);
            }
        };
        fill(m_tmpSolverNonContactConstraintPool, m_orderNonContactConstraintPool, 40);
        fill(m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool, 10);
        fill(m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool, 20);
    }

    btScalar Bullets(int pass, const btContactSolverInfo& info) {
        return solveSingleIteration(pass, nullptr, 0, nullptr, 0, nullptr, 0, info, nullptr);
    }

    btScalar Ours(int pass, const btContactSolverInfo& info) {
        const auto rows = [](btAlignedObjectArray<btSolverConstraint>& pool, btAlignedObjectArray<int>& order) {
            return Rows{&pool[0], &order[0], pool.size()};
        };
        // The residual goes through joints, contacts and frictions in turn, and each call also
        // sees the body velocities left by the one before.
        btScalar residual =
            SolveJointRows(&m_tmpSolverBodyPool[0],
                           rows(m_tmpSolverNonContactConstraintPool, m_orderNonContactConstraintPool), pass, 0);
        // With 8 iterations, passes 8 to 11 solve joints alone.
        if (pass >= info.m_numIterations) return residual;

        residual = SolveContactRows(&m_tmpSolverBodyPool[0],
                                    rows(m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool), residual);
        // Frictions get the contact rows after these are solved, since a contact's impulse bounds
        // its friction.
        return SolveFrictionRows(&m_tmpSolverBodyPool[0],
                                 rows(m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool),
                                 &m_tmpSolverContactConstraintPool[0], residual);
    }

    std::vector<std::uint32_t> State() const {
        std::vector<std::uint32_t> bits;
        for (int index = 0; index < m_tmpSolverBodyPool.size(); ++index) {
            for (const btVector3* vector : {&m_tmpSolverBodyPool[index].m_deltaLinearVelocity,
                                            &m_tmpSolverBodyPool[index].m_deltaAngularVelocity}) {
                std::ranges::copy(Bits(*vector), std::back_inserter(bits));
            }
        }
        // Limits are included because solving friction rewrites them from the contact's impulse.
        for (const auto* pool : {&m_tmpSolverNonContactConstraintPool, &m_tmpSolverContactConstraintPool,
                                 &m_tmpSolverContactFrictionConstraintPool}) {
            for (int index = 0; index < pool->size(); ++index) {
                for (const btScalar value :
                     {(*pool)[index].m_appliedImpulse, (*pool)[index].m_lowerLimit, (*pool)[index].m_upperLimit}) {
                    bits.push_back(std::bit_cast<std::uint32_t>(value));
                }
            }
        }
        return bits;
    }
};

}  // namespace

// The passes share bodies, take their rows out of order, and run past the joints' own numbers of passes and past the
// contacts' number.
TEST(RowSolver, PassesAgreeWithBulletsPassToTheBit) {
    btSphereShape shape(1);
    btRigidBody original(1, nullptr, &shape);
    btContactSolverInfo info;
    info.m_numIterations = 8;
    for (int seed = 0; seed < 20; ++seed) {
        // Two generators with one seed give both solvers equal rows; a shared one would hand the
        // second the numbers that follow.
        std::mt19937 random(seed), same(seed);
        Pass ours(random, original), theirs(same, original);
        for (int pass = 0; pass < 12; ++pass) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", pass " << pass);
            const btScalar ourResidual = ours.Ours(pass, info), theirResidual = theirs.Bullets(pass, info);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(ourResidual), std::bit_cast<std::uint32_t>(theirResidual));
            // Compared after each pass, so a failure names the first pass that differs.
            ASSERT_EQ(ours.State(), theirs.State());
        }
    }
}
