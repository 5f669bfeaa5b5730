/*
 * Switches its content on when the local player spawns, and off at their death or at the end of
 * the round.
 */
#include "match/hud/ShownWhileAlive.h"

#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(ShownWhileAlive);

void ShownWhileAlive::Describe(Type<ShownWhileAlive>& type) {
    type.Field("content", &ShownWhileAlive::_content);
}

void ShownWhileAlive::OnCreate() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    // The events tell only of changes, so the state at creation is asked of the match; without a
    // match or a local player the content starts hidden.
    Show(match && match->LocalPlayer && match->IsLocalAlive());
    EventHandler::onLocalPlayerSpawn.Subscribe(this, [this] { Show(true); });
    EventHandler::OnLocalPlayerDeath.Subscribe(this, [this] { Show(false); });
    EventHandler::OnRoundEnd.Subscribe(this, [this] { Show(false); });
}

void ShownWhileAlive::Show(bool shown) const {
    if (_content) _content->SetActive(shown);
}
