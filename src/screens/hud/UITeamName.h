#pragma once

#include "engine/scene/Component.h"
#include "match/modes/Team.h"

/// Writes a team's name into the label on its object.
class UITeamName : public Engine::Component {
public:
    static void Describe(Engine::Type<UITeamName>& type);

private:
    void OnCreate() override;

    Team _team = Team::Team1;
};
