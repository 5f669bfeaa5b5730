/*
 * Runs the two attacks of a hand-held weapon as timed sequences. OnFrame reads the input and
 * starts DoAttack, which sets the busy flag, returns the animator to None, waits for the hit and
 * calls the subclass's Land. The flag is cleared by OnFrame and not by the sequence, so the
 * landing of a hit and the readiness for the next press are timed apart. An Attack type has to
 * offer delay and hitTime.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "player/controller/IHealth.h"
#include "player/controller/UInput.h"
#include "player/weapons/DecalProperties.h"
#include "player/weapons/IWeaponAnimator.h"
#include "player/weapons/IWeaponAttack.h"

namespace Trivex {

/// What weapons that are swung or thrown share: a normal attack on "Fire" and a special one on a key. An `Attack` lands
/// `hitTime` seconds after the press, and the next press counts after its `delay`.
template <class Attack>
class HandWeapon : public Engine::Component, public IWeaponAttack {
public:
    static void Describe(Engine::Type<HandWeapon>& type) {
        type.Field("attackPoint", &HandWeapon::_attackPoint)
            .Field("normalAttack", &HandWeapon::_normalAttack)
            .Field("specialAttackKey", &HandWeapon::_specialAttackKey)
            .Field("specialAttack", &HandWeapon::_specialAttack)
            .Field("decalProperties", &HandWeapon::_decalProperties);
    }

    bool IsAttacking() const override { return _isAttacking; }

    // Takes the attack by value, because the sequence outlives the call and a setter may replace
    // the weapon's own copy before the hit lands. With a hitTime of 0.3 and a delay of 0.8, an
    // attack begun at 10.0 lands near 10.3 and blocks presses until the first frame at or after
    // 10.8.
    Engine::Sequence DoAttack(Attack attack) {
        _isAttacking = true;
        _delayTimer = Engine::Time::Now();
        _currentDelay = attack.delay;
        // The attack state stays set until the frame ends, so the animator can react before it
        // goes back to None.
        co_await Engine::EndOfFrame();
        ShowAttack(AttackState::None);
        co_await Engine::Seconds(attack.hitTime);
        Land(attack);
    }

    /// Plain damage to the health on the root of what was hit.
    static void SendDamage(const Engine::Physics::Hit& hit, int amount) {
        // A root without IHealth is left alone, so scenery can be struck too.
        if (auto* health = hit.Target().Root().Find<IHealth>()) health->TakeDamage(amount);
    }

    void SetAttackProperties(Attack normal, Attack special) {
        _normalAttack = normal;
        _specialAttack = special;
    }
    Engine::Object* GetAttackPoint() const { return _attackPoint; }
    void SetAttackPoint(Engine::Object* value) { _attackPoint = value; }
    Attack GetNormalAttackProperties() const { return _normalAttack; }
    void SetNormalAttackProperties(Attack value) { _normalAttack = value; }
    Engine::Key GetSpecialAttackKey() const { return _specialAttackKey; }
    void SetSpecialAttackKey(Engine::Key value) { _specialAttackKey = value; }
    Attack GetSpecialAttackProperties() const { return _specialAttack; }
    void SetSpecialAttackProperties(Attack value) { _specialAttack = value; }
    DecalProperties* GetDecalProperties() const { return _decalProperties; }
    void SetDecalProperties(DecalProperties* value) { _decalProperties = value; }
    Engine::AudioSource* GetAudioSource() const { return _audioSource; }
    void SetAudioSource(Engine::AudioSource* value) { _audioSource = value; }
    IWeaponAnimator* GetweaponAnimator() const { return _weaponAnimator; }
    void SetweaponAnimator(IWeaponAnimator* value) { _weaponAnimator = value; }

protected:
    // Called once for each attack that runs to its hit. IsAttacking may already be false by then,
    // if hitTime is longer than delay.
    virtual void Land(const Attack& attack) = 0;

    Engine::Ref<Engine::Object> _attackPoint;

private:
    void OnCreate() override {
        _audioSource = Find<Engine::AudioSource>();
        _weaponAnimator = Find<IWeaponAnimator>();
    }

    void OnFrame() override {
        // The frame that clears the flag reads no input, so a press counts from the next frame on.
        // When both attacks are pressed in one frame, the normal one wins.
        if (_isAttacking) {
            _isAttacking = Engine::Time::Now() - _delayTimer < _currentDelay;
        } else if (UInput::GetButtonDown(INC::ATTACK)) {
            ShowAttack(AttackState::Normal);
            Start(DoAttack(_normalAttack));
        } else if (Engine::Input::WasPressed(_specialAttackKey)) {
            ShowAttack(AttackState::Special);
            Start(DoAttack(_specialAttack));
        }
    }

    void ShowAttack(int state) {
        // A weapon without an animator still attacks, only without showing it.
        if (_weaponAnimator) _weaponAnimator->SetAttack(state);
    }

    Attack _normalAttack, _specialAttack;
    Engine::Key _specialAttackKey = Engine::Key::None;
    Engine::Ref<DecalProperties> _decalProperties;

    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<IWeaponAnimator> _weaponAnimator;
    bool _isAttacking = false;
    double _delayTimer = 0;  ///< When the last attack began.
    float _currentDelay = 0;
};

}  // namespace Trivex
