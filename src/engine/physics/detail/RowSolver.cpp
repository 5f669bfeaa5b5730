#include "engine/physics/detail/RowSolver.h"

#include <LinearMath/btMinMax.h>
#include <xmmintrin.h>

namespace Engine::Physics {
namespace {

// This build of Bullet does not promise its vectors 16-byte alignment. Their fourth float takes part in no sum; it
// only ever gains a zero here.
const __m128 Xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));

[[gnu::always_inline]] inline __m128 Load(const btVector3& vector) {
    return _mm_loadu_ps(&vector.x());
}

[[gnu::always_inline]] inline void Add(btVector3& vector, __m128 change) {
    btScalar* floats = vector;
    _mm_storeu_ps(floats, _mm_add_ps(_mm_loadu_ps(floats), _mm_and_ps(Xyz, change)));
}

/// The speeds of both ends along the row, each summed as (x + y) + z per vector and linear before angular, as the
/// plain version sums them.
[[gnu::always_inline]] inline std::pair<btScalar, btScalar> Approaches(const btSolverBody& a, const btSolverBody& b,
                                                                       const btSolverConstraint& row) {
    const __m128 linearA = _mm_mul_ps(Load(row.m_contactNormal1), Load(a.m_deltaLinearVelocity));
    const __m128 angularA = _mm_mul_ps(Load(row.m_relpos1CrossNormal), Load(a.m_deltaAngularVelocity));
    const __m128 linearB = _mm_mul_ps(Load(row.m_contactNormal2), Load(b.m_deltaLinearVelocity));
    const __m128 angularB = _mm_mul_ps(Load(row.m_relpos2CrossNormal), Load(b.m_deltaAngularVelocity));

    // Turned so that each lane holds one of the four products: x in the first, y in the second, z in the third.
    const __m128 low = _mm_unpacklo_ps(linearA, angularA), otherLow = _mm_unpacklo_ps(linearB, angularB);
    const __m128 high = _mm_unpackhi_ps(linearA, angularA), otherHigh = _mm_unpackhi_ps(linearB, angularB);
    const __m128 x = _mm_movelh_ps(low, otherLow), y = _mm_movehl_ps(otherLow, low);
    const __m128 z = _mm_movelh_ps(high, otherHigh);
    alignas(16) float dots[4];
    _mm_store_ps(dots, _mm_add_ps(_mm_add_ps(x, y), z));
    return {dots[0] + dots[1], dots[2] + dots[3]};
}

[[gnu::always_inline]] inline void Push(btSolverBody& body, const btVector3& normal, const btVector3& angular,
                                        btScalar impulse) {
    if (!body.m_originalBody) return;

    const __m128 amount = _mm_set1_ps(impulse);
    const __m128 linear = _mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.m_invMass)), amount);
    Add(body.m_deltaLinearVelocity, _mm_mul_ps(linear, Load(body.m_linearFactor)));
    Add(body.m_deltaAngularVelocity, _mm_mul_ps(Load(angular), _mm_mul_ps(amount, Load(body.m_angularFactor))));
}

template <bool HasCeiling>
btScalar Solve(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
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
