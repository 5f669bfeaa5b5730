/*
 * Counts match events towards daily quests. Starting a level creates a listener and hands it to
 * the quest's own Listen, which subscribes to an event of EventHandler. Events that qualify then
 * call NotifyCompleted(1), until the end of the level destroys the listener.
 */
#include "progression/quests/MatchQuests.h"

#include "engine/core/Format.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(DailyQuestWin);
REGISTER_TYPE(DailyQuestKills);
REGISTER_TYPE(DailyQuestHeadKills);
REGISTER_TYPE(DailyQuestPickup);
REGISTER_TYPE(DailyQuestMatchs);

// The base text serves as the format string: "Win {0}" with a required amount of 3 becomes "Win
// 3".
std::string MatchQuestData::Descrition() const {
    return Format(DailyQuestData::Descrition(), RequiredAmount());
}

void MatchQuestData::StartLevelAction() {
    // A second start while listening must not subscribe again, or one event would count twice.
    if (_listener) return;

    Listen(&_listener.emplace());
    _isExcuteingInLevelAction = true;
}

void MatchQuestData::FinalizeLevelAction() {
    // Destroying the owner ends the subscription. Without an earlier start there is nothing to
    // destroy.
    _listener.reset();
    _isExcuteingInLevelAction = false;
}

void DailyQuestWin::Listen(Tracked* listener) {
    EventHandler::OnRoundEnd.Subscribe(listener, [this] {
        const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
        // With no match instance the round is not counted as a win.
        if (match && match->IsLocalPlayerWin()) NotifyCompleted(1);
    });
}

void DailyQuestKills::Listen(Tracked* listener) {
    EventHandler::OnLocalKill.Subscribe(listener, [this] { NotifyCompleted(1); });
}

void DailyQuestHeadKills::Listen(Tracked* listener) {
    EventHandler::OnLocalKill.Subscribe(listener, [this](const KillInfo& kill) {
        if (kill.ByHeadshot) NotifyCompleted(1);
    });
}

void DailyQuestPickup::Listen(Tracked* listener) {
    EventHandler::OnWeaponPicked.Subscribe(listener, [this](const Trivex::WeaponID* weapon) {
        if (weapon) NotifyCompleted(1);
    });
}

void DailyQuestMatchs::Listen(Tracked* listener) {
    EventHandler::OnRoundEnd.Subscribe(listener, [this] { NotifyCompleted(1); });
}
