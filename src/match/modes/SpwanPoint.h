#pragma once

#include "engine/scene/Component.h"
#include "match/modes/Team.h"

/// Where a team's members enter the map, facing the way that its object does.
class SpwanPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<SpwanPoint>& type);

    /// Somewhere within its space, a little above the floor.
    Engine::Vec3 ScatteredPosition() const;

    ::Team Team = ::Team::All;
    float SpwanSpace = 3;  ///< Metres around it over which the player is scattered.

private:
    void OnEnable() override;
};

/// Marks a place for whoever builds the map.
class PlayerSpots : public Engine::Component {};
