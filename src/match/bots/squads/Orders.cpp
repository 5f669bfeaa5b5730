/*
 * Carries out the orders that a captain gives a bot. FormationFollower adds a behaviour to its own
 * object, initiates it, hands it to the bot's BaseScript and keeps a reference, through which
 * EndOrders can kill it. A flanking order then walks its route node by node in AICycle and kills
 * itself after the last.
 */
#include "match/bots/squads/Orders.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(SuppressBehaviour);
REGISTER_TYPE(FlankBehaviour);

void FlankBehaviour::Describe(Type<FlankBehaviour>& type) {
    type.Base<CustomAIBehaviour>().Field("flankPositions", &FlankBehaviour::flankPositions);
}

void FlankBehaviour::AICycle() {
    if (flankPositions.empty()) return Log::Info("No Flank nodes set!  Please set the array in the inspector");
    if (_haveANodeTarget) {
        // The squared distance against the plain setting: it passes closer than a patrol would.
        _haveANodeTarget = Math::SqrDistance(targetVector, Position()) >= baseScript->closeEnoughToPatrolNodeDist;
        return;
    }
    // The index moved on when the last node was taken, so a route of three ends here at 3, in the
    // cycle after that node is reached.
    if (_currentPatrolIndex >= flankPositions.size()) return KillBehaviour();

    const Object* node = flankPositions[_currentPatrolIndex++];
    // A null node leaves the flag false, so the next cycle goes straight to the node after it.
    _haveANodeTarget = node != nullptr;
    if (node) targetVector = node->Position();
}

REGISTER_TYPE(FormationFollower);

void FormationFollower::Describe(Type<FormationFollower>& type) {
    type.Field("canFlank", &FormationFollower::canFlank)
        .Field("canSuppress", &FormationFollower::canSuppress)
        .Readout("flankBehave", &FormationFollower::_flankBehave)
        .Readout("suppressBehave", &FormationFollower::_suppressBehave);
}

template <class Order>
Order* FormationFollower::Follow() {
    auto* baseScript = Find<BaseScript>();
    if (!baseScript || !baseScript->IsActiveAndEnabled()) return nullptr;

    Order& order = Owner().Add<Order>();
    order.Initiate();
    baseScript->SetTacticalBehaviour(&order);
    return &order;
}

void FormationFollower::Flank(const Route& route) {
    _flankBehave = Follow<FlankBehaviour>();
    // Follow gives null when no active BaseScript can take the order.
    if (_flankBehave) _flankBehave->flankPositions = route;
}

void FormationFollower::Suppress(const Object& spot) {
    _suppressBehave = Follow<SuppressBehaviour>();
    if (_suppressBehave) _suppressBehave->SetTransformPos(spot);
}

void FormationFollower::EndOrders() {
    if (_flankBehave) _flankBehave->KillBehaviour();
    if (_suppressBehave) _suppressBehave->KillBehaviour();
}

}  // namespace Ostrel
