#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/ConstraintSolver/btSolverConstraint.h>

namespace Engine::Physics {

// The solver spends most of a ragdoll's step on single rows. These work on four lanes at once, yet each lane does the
// same float operations in the same order as Bullet's plain versions, so a step comes out the same to the bit.

/// A row whose impulse stays between its two limits: a joint's or a friction's.
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// A row with only a lower limit: a contact's.
btScalar SolveContactRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

}  // namespace Engine::Physics
