/*
 * Looks up the configured team's name once, on creation, so a later change of _team does not
 * repaint the label.
 */
#include "screens/hud/UITeamName.h"

#include "engine/canvas/Label.h"
#include "match/modes/MultiPlayerGameData.h"

REGISTER_TYPE(UITeamName);

void UITeamName::Describe(Engine::Type<UITeamName>& type) {
    type.Field("team", &UITeamName::_team);
}

void UITeamName::OnCreate() {
    Require<Engine::Label>().SetText(Extensions::GetName(_team));
}
