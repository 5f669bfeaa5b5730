#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/physics/detail/RowSolver.h"

namespace {

using Engine::Physics::SolveContactRow;
using Engine::Physics::SolveRow;

struct Case {
    btSolverBody a, b;
    btSolverConstraint row;
};

/// Bodies and a row with values of every size and sign, limits that bind now and then, and now and then a fixed end.
Case RandomCase(std::mt19937& random, btRigidBody& original) {
    std::uniform_real_distribution<float> small(-3, 3), share(0, 1);
    std::uniform_int_distribution<int> exponent(-12, 6);
    const auto value = [&] { return std::ldexp(small(random), exponent(random)); };
    const auto vector = [&] { return btVector3(value(), value(), value()); };
    const auto body = [&](btSolverBody& solverBody) {
        solverBody.m_deltaLinearVelocity = vector();
        solverBody.m_deltaAngularVelocity = vector();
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
    row.m_lowerLimit = share(random) < 0.3f ? -bound : -SIMD_INFINITY;
    row.m_upperLimit = share(random) < 0.3f ? bound : SIMD_INFINITY;
    return made;
}

std::array<std::uint32_t, 3> Bits(const btVector3& vector) {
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
    const btSingleConstraintRowSolver plainRow = bullet.getScalarConstraintRowSolverGeneric();
    const btSingleConstraintRowSolver plainContact = bullet.getScalarConstraintRowSolverLowerLimit();
    btSphereShape shape(1);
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
