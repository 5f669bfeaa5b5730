#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

class WayPoint;

namespace Ostrel {

/// Roams the waypoints, preferring those ahead and those that no other bot is heading for.
class WanderWayPoint : public CustomAIBehaviour {
public:
    void AICycle() override;
    void OnEndBehaviour() override;

private:
    Engine::Ref<WayPoint> _currentWaypoint;
};

}  // namespace Ostrel
