#include "engine/physics/detail/RowSolver.h"

#include <LinearMath/btMinMax.h>

#include "engine/physics/detail/Float4.h"

namespace Engine::Physics {
namespace {

// This build of Bullet does not promise its vectors 16-byte alignment. Their fourth float takes part in no sum; it
// only ever gains a zero here.
const Float4 Xyz = Float4::Mask(true, true, true, false);

[[gnu::always_inline]] inline Float4 Load(const btVector3& vector) {
    return Float4::Load(&vector.x());
}

[[gnu::always_inline]] inline void Add(btVector3& vector, Float4 change) {
    btScalar* floats = vector;
    (Float4::Load(floats) + (Xyz & change)).Store(floats);
}

/// The speeds of both ends along the row, each summed as (x + y) + z per vector and linear before angular, as the
/// plain version sums them.
[[gnu::always_inline]] inline std::pair<btScalar, btScalar> Approaches(const btSolverBody& a, const btSolverBody& b,
                                                                       const btSolverConstraint& row) {
    // The four products, one a row: each end's linear, then its angular.
    Float4 x = Load(row.m_contactNormal1) * Load(a.m_deltaLinearVelocity);
    Float4 y = Load(row.m_relpos1CrossNormal) * Load(a.m_deltaAngularVelocity);
    Float4 z = Load(row.m_contactNormal2) * Load(b.m_deltaLinearVelocity);
    Float4 w = Load(row.m_relpos2CrossNormal) * Load(b.m_deltaAngularVelocity);
    // Turned into columns, so that `x` holds the x parts of the four, one a lane, `y` their y parts, `z` their z parts.
    Transpose(x, y, z, w);
    float dots[4];
    ((x + y) + z).Store(dots);
    return {dots[0] + dots[1], dots[2] + dots[3]};
}

[[gnu::always_inline]] inline void Push(btSolverBody& body, const btVector3& normal, const btVector3& angular,
                                        btScalar impulse) {
    if (!body.m_originalBody) return;

    const Float4 amount = Float4::Splat(impulse);
    const Float4 linear = (Load(normal) * Load(body.m_invMass)) * amount;
    Add(body.m_deltaLinearVelocity, linear * Load(body.m_linearFactor));
    Add(body.m_deltaAngularVelocity, Load(angular) * (amount * Load(body.m_angularFactor)));
}

template <bool HasCeiling>
[[gnu::always_inline]] inline btScalar Solve(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    const btScalar applied = row.m_appliedImpulse;
    btScalar impulse = row.m_rhs - applied * row.m_cfm;
    const auto [approachA, approachB] = Approaches(a, b, row);
    impulse -= approachA * row.m_jacDiagABInv;
    impulse -= approachB * row.m_jacDiagABInv;

    const btScalar sum = applied + impulse;
    if (sum < row.m_lowerLimit) {
        impulse = row.m_lowerLimit - applied;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (HasCeiling && sum > row.m_upperLimit) {
        impulse = row.m_upperLimit - applied;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }

    Push(a, row.m_contactNormal1, row.m_angularComponentA, impulse);
    Push(b, row.m_contactNormal2, row.m_angularComponentB, impulse);
    // In double, as the plain version has it: the solver stops early only on an exact zero.
    return static_cast<btScalar>(impulse * (1.0 / row.m_jacDiagABInv));
}

}  // namespace

btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return Solve<true>(a, b, row);
}

btScalar SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return Solve<false>(a, b, row);
}

btScalar SolveJointRows(btSolverBody* bodies, Rows joints, int pass, btScalar residual) {
    for (int index = 0; index < joints.count; ++index) {
        const btSolverConstraint& row = joints.rows[joints.order[index]];
        if (pass >= row.m_overrideNumSolverIterations) continue;

        const btScalar left = Solve<true>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
        residual = btMax(residual, left * left);
    }
    return residual;
}

btScalar SolveContactRows(btSolverBody* bodies, Rows contacts, btScalar residual) {
    for (int index = 0; index < contacts.count; ++index) {
        const btSolverConstraint& row = contacts.rows[contacts.order[index]];
        const btScalar left = Solve<false>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
        residual = btMax(residual, left * left);
    }
    return residual;
}

btScalar SolveFrictionRows(btSolverBody* bodies, Rows frictions, const btSolverConstraint* contacts,
                           btScalar residual) {
    for (int index = 0; index < frictions.count; ++index) {
        btSolverConstraint& row = frictions.rows[frictions.order[index]];
        const btScalar pressure = contacts[row.m_frictionIndex].m_appliedImpulse;
        if (!(pressure > btScalar(0))) continue;

        row.m_lowerLimit = -(row.m_friction * pressure);
        row.m_upperLimit = row.m_friction * pressure;
        const btScalar left = Solve<true>(bodies[row.m_solverBodyIdA], bodies[row.m_solverBodyIdB], row);
        residual = btMax(residual, left * left);
    }
    return residual;
}

}  // namespace Engine::Physics
