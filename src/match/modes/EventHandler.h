#pragma once

#include "engine/core/Event.h"
#include "match/modes/MultiPlayer.h"

namespace Trivex {
class WeaponID;
}

/// One kill made by the local player.
struct KillInfo {
    std::string Killer, Killed;
    std::string KillMethod;  ///< The text key of the weapon's name.
    bool ByHeadshot = false;
};

/// The hub through which the player, the bots, the round, the HUD and the quests hear of each other.
class EventHandler {
public:
    using LocalPlayerSpawn = Engine::Event<>;
    using LocalPlayerDeath = Engine::Event<>;
    using LocalKillEvent = Engine::Event<const KillInfo&>;
    using RoundEnd = Engine::Event<>;
    using WeaponPicked = Engine::Event<Trivex::WeaponID*>;

    static inline LocalPlayerSpawn onLocalPlayerSpawn;
    static inline LocalPlayerDeath OnLocalPlayerDeath;
    /// Raised with the actor's name, its record if it has one, and whether it is spawning rather than leaving.
    static inline Engine::Event<const std::string&, const std::shared_ptr<MultiPlayer>&, bool> RemoteActorsChange;
    static inline LocalKillEvent OnLocalKill;
    static inline Engine::Event<> OnMatchStart;
    static inline RoundEnd OnRoundEnd;
    static inline WeaponPicked OnWeaponPicked;

    static void FirePlayerSpawnEvent() { onLocalPlayerSpawn.Raise(); }
    static void FireLocalPlayerDeath() { OnLocalPlayerDeath.Raise(); }
    static void OnRemoteActorChange(const std::string& actorName, const std::shared_ptr<MultiPlayer>& playerData,
                                    bool spawning) {
        RemoteActorsChange.Raise(actorName, playerData, spawning);
    }
    static void FireLocalKillEvent(const KillInfo& killInfo) { OnLocalKill.Raise(killInfo); }
    static void CallOnMatchStart() { OnMatchStart.Raise(); }
    static void CallOnRoundEnd() { OnRoundEnd.Raise(); }
    static void CallOnWeaponPicked(Trivex::WeaponID* weaponID) { OnWeaponPicked.Raise(weaponID); }
};
