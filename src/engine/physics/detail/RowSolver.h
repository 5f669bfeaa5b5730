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

/// The rows of one kind, and the order in which a pass takes them.
struct Rows {
    btSolverConstraint* rows;
    const int* order;
    int count;
};

// One pass of the solver over each kind of row, in the order Bullet's pass takes them. Each returns the larger of
// `residual` and the squares of what its rows gave.

/// The joints' rows, less those whose own number of passes is spent.
btScalar SolveJointRows(btSolverBody* bodies, Rows joints, int pass, btScalar residual);
btScalar SolveContactRows(btSolverBody* bodies, Rows contacts, btScalar residual);
/// Each friction row may push as hard as its contact's impulse allows, and is left out while that is none.
btScalar SolveFrictionRows(btSolverBody* bodies, Rows frictions, const btSolverConstraint* contacts, btScalar residual);

}  // namespace Engine::Physics
