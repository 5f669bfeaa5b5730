/*
 * Settles who gains from a death, as two free functions that keep no state and reach the feed, the
 * bots' manager and the match through their singletons, skipping each one that is absent. A bot's
 * death branches on whether the shooter is a bot or the local player; the local player's death has
 * a single path. Both end in at most one feed line.
 */
#include "match/kills/KillCredit.h"

#include "match/bots/AIAgent.h"
#include "match/kills/KillFeedManager.h"
#include "match/modes/AIManager.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/room/QMNetwork.h"
#include "player/inventory/WeaponID.h"

namespace KillCredit {

void BotKilled(const DamageData& shot, const AIAgent& victim) {
    if (!shot.SourceActor) return;

    const MultiPlayer& killer = *shot.SourceActor;
    // Both kinds of killer share this line; only the country code differs, taken from the bot's
    // own record or from the local network player.
    const auto report = [&](const std::string& killerCountryCode) {
        if (KillFeedManager* feed = KillFeedManager::Instance())
            feed->SendKillMessageEvent(killer.Name, victim.ShownName(), shot.GunId.Get(), killer.Team, victim.AITeam,
                                       shot.IsHeadShot(), killerCountryCode, victim.AICountryCode);
    };
    if (!killer.IsRealPlayer) {
        if (AIManager* bots = AIManager::Instance()) bots->SetBotKill(killer.Name);
        return report(killer.CountryCode);
    }
    // Past this point the shooter is the local player, matched by nickname, so the posted kill,
    // the line and the point all belong to them.
    if (shot.From != QMNetwork::NickName()) return;

    PlayerExtensions::PostKill(QMNetwork::LocalPlayer(), 1);
    report(QMNetwork::LocalPlayer().CountryCode());
    if (GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance())
        match->SetPoint(1, GameMode::TDM, killer.Team);
    // Raised last, after the kill is posted and the point set. A shot without a gun gives an empty
    // KillMethod.
    EventHandler::FireLocalKillEvent({.Killer = QMNetwork::NickName(),
                                      .Killed = victim.ShownName(),
                                      .KillMethod = shot.GunId ? shot.GunId->GetDisplayName() : "",
                                      .ByHeadshot = shot.IsHeadShot()});
}

void LocalPlayerKilled(const DamageData& blow, const std::string& playerName) {
    const Player& self = QMNetwork::LocalPlayer();
    const MultiPlayer* killer = blow.SourceActor.get();
    KillFeedManager* feed = KillFeedManager::Instance();
    // A fall or a blast has nobody to name.
    if (feed && !blow.From.empty())
        feed->SendKillMessageEvent(blow.From, playerName, blow.GunId.Get(), killer ? killer->Team : Team::None,
                                   PlayerExtensions::GetPlayerTeam(&self), blow.IsHeadShot(),
                                   killer ? killer->CountryCode : std::string(), self.CountryCode());
    if (AIManager* bots = AIManager::Instance()) bots->SetBotKill(blow.From);
}

}  // namespace KillCredit
