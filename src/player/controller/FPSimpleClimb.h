#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Key.h"
#include "engine/physics/CapsuleController.h"

namespace Trivex {

class ClimbstepProperties;

class ISimpleClimb {
public:
    virtual bool IsClimbing() const = 0;

protected:
    ~ISimpleClimb() = default;
};

enum class ClimbStyle { Free, ByKey };

/// Moves the player on ladders, which are trigger volumes tagged "Climb". Pushing forward climbs; pulling back or
/// looking down descends; a jump lets go.
class FPSimpleClimb final : public ISimpleClimb {
public:
    static void Describe(Engine::Type<FPSimpleClimb>& type);

    void Initialize(Engine::Object& player, Engine::Object& camera, Engine::CapsuleController& characterController,
                    Engine::AudioSource& audioSource);
    void OnTriggerEnter(const Engine::Collider& volume);
    void OnTriggerStay(const Engine::Collider& volume);
    void OnTriggerExit(const Engine::Collider& volume);

    bool IsClimbing() const override { return _isClimbing; }

    ClimbstepProperties* GetClimbStepProperties() const { return _climbStepProperties; }
    void SetClimbStepProperties(ClimbstepProperties* value);
    ClimbStyle GetClimbStart() const { return _climbStart; }
    void SetClimbStyle(ClimbStyle value) { _climbStart = value; }
    Engine::Key GetStartClimbKey() const { return _startClimbKey; }
    void SetStartClimbKey(Engine::Key value) { _startClimbKey = value; }
    float GetSpeed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    float GetDownThreshold() const { return _downThreshold; }
    void SetDownThreshold(float value) { _downThreshold = value; }
    float GetPlaySoundCycle() const { return _playSoundSpeed; }
    void SetPlaySoundCycle(float value) { _playSoundSpeed = value; }
    bool FreezLateralMove() const { return _freezLateralMove; }
    void FreezLateralMove(bool value) { _freezLateralMove = value; }

private:
    void Climb();
    void LetGo();
    void PlayClimbSound(const Engine::PhysicMaterial* material);

    ClimbStyle _climbStart = ClimbStyle::Free;
    Engine::Key _startClimbKey = Engine::Key::None;
    float _speed = 2;  ///< Metres a second.
    bool _freezLateralMove = true;
    float _playSoundSpeed = 1;  ///< Seconds between two sounds.
    Engine::Ref<ClimbstepProperties> _climbStepProperties;

    Engine::Ref<Engine::Object> _player, _camera;
    Engine::Ref<Engine::CapsuleController> _characterController;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::PhysicMaterial> _laddeMaterial;
    float _downThreshold = -0.4f;  ///< The height of the view's direction below which the player looks down.
    float _wasPlaySoundSpeed = 0;  ///< Seconds until the next sound.
    bool _isClimbing = false, _canClimb = false;
};

}  // namespace Trivex
