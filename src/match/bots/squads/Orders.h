#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

// The orders of a squad, and the bot that follows them.
namespace Ostrel {

using Route = std::vector<Engine::Ref<Engine::Object>>;

/// Walks a route once, and ends.
class FlankBehaviour : public CustomAIBehaviour {
public:
    static void Describe(Engine::Type<FlankBehaviour>& type);

    void AICycle() override;

    Route flankPositions;

private:
    bool _haveANodeTarget = false;
    std::size_t _currentPatrolIndex = 0;
};

/// Holds one position.
class SuppressBehaviour : public CustomAIBehaviour {
public:
    void SetTransformPos(const Engine::Object& spot) { targetVector = spot.Position(); }
};

/// Lets a captain give its bot orders.
class FormationFollower : public Engine::Component {
public:
    static void Describe(Engine::Type<FormationFollower>& type);

    void Flank(const Route& route);
    void Suppress(const Engine::Object& spot);
    void EndOrders();

    bool canFlank = true, canSuppress = true;

private:
    /// Null for a bot that is dead.
    template <class Order>
    Order* Follow();

    Engine::Ref<FlankBehaviour> _flankBehave;
    Engine::Ref<SuppressBehaviour> _suppressBehave;
};

}  // namespace Ostrel
