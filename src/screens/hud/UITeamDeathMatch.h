/*
 * Declares a scene component that takes room callbacks and keeps two score labels.
 */
#pragma once

#include "match/room/IRoomCallback.h"
#include "match/room/QMRoomBehaviour.h"

namespace Engine {
class Label;
}

/// Both teams' scores, drawn at the first point.
class UITeamDeathMatch : public QMRoomBehaviour, public IRoomCallback {
public:
    static void Describe(Engine::Type<UITeamDeathMatch>& type);

    void OnCustomPropertiesUpdate(const PropertyTable& propertiesThatChanged) override;
    // The scores are room properties, so a change to a player's own properties is ignored.
    void OnPlayerPropertiesUpdate(Player&, const PropertyTable&) override {}

private:
    Engine::Ref<Engine::Label> _team1Score, _team2Score;
};
