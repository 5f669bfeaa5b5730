#pragma once

#include "progression/powerups/PowerupData.h"

namespace Trivex {
class FPController;
class WeaponID;
}  // namespace Trivex

namespace QMFramework {

/// Has the player throw one grenade: it switches to the grenade weapon, whose throw calls back, and then switches back.
/// The charge is spent once the grenade has left the hand, even if the throw is cut short after that.
class PowerupGrenade : public PowerupData {
public:
    static void Describe(Engine::Type<PowerupGrenade>& type);

    void Execute(Engine::Component* parent) override;
    /// The grenade weapon let go of its grenade.
    void Released() { _released = true; }
    /// The grenade weapon's throw has ended.
    void ExecuteComplete();

    bool IsThrowing() const { return _throwing; }

private:
    /// Watches the throw until the grenade weapon finishes it. Death, the end of the round or another weapon in hand
    /// end it sooner.
    Engine::Sequence Throw(Engine::Ref<Trivex::FPController> player);
    bool IsCutShort(Trivex::FPController* player, bool& inHand) const;
    void Finish();

    Engine::Ref<Trivex::WeaponID> _grenadeWeaponId;
    Engine::Ref<Trivex::WeaponID> _currentWeaponId;  ///< What the player held before.
    bool _throwing = false;
    bool _released = false;
    int _throws = 0;
    Engine::Ref<Trivex::FPController> _player;
};

}  // namespace QMFramework
