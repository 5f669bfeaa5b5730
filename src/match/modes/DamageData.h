#pragma once

#include "engine/core/Math.h"
#include "match/modes/MultiPlayer.h"

class Player;
namespace Trivex {
class WeaponID;
}

enum class DamageCause { Player = 0, Bot = 1, Explosion = 3, FallDamage = 4, Self = 5, Map = 6, Fire = 7 };

/// One hit that can kill with credit, on its way to the victim's health.
struct DamageData {
    static constexpr int HeadHitbox = 2;

    bool IsHeadShot() const { return HitboxIndex == HeadHitbox; }

    int Damage = 10;   ///< Before the hit box's multiplier.
    std::string From;  ///< The attacker's name.
    DamageCause Cause = DamageCause::Player;
    Engine::Vec3 Dirction;  ///< The hit's direction for the player's shots; the bullet's position for a bot's.
    Engine::Ref<Trivex::WeaponID> GunId;
    Engine::Ref<Player> Actor;  ///< Only for the local player's shots.
    std::shared_ptr<MultiPlayer> SourceActor;
    int HitboxIndex = -1;
};
