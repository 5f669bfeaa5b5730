#pragma once

#include "match/bots/brain/CustomAIBehaviour.h"

namespace Ostrel {

/// Fights on the move, from one random point around the target to the next.
class Skirmish : public CustomAIBehaviour {
public:
    void AICycle() override;

private:
    Engine::Vec3 PointAround(Engine::Vec3 target) const;

    bool _haveADestTarget = false;
    float _timeLeftAtThisPoint = 0;  ///< Seconds.
};

}  // namespace Ostrel
