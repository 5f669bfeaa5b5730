#pragma once

#include "engine/physics/CapsuleController.h"

namespace Trivex {

enum class CrouchType { OncePress, Hold };

/// Lowers and raises the player's capsule, with its foot staying on the ground.
class FPCrouch {
public:
    static void Describe(Engine::Type<FPCrouch>& type);

    void Initialize(Engine::Object& player, Engine::CapsuleController& characterController);
    void Frame();

    bool IsCrouch() const { return _isCrouch; }
    Engine::Object* GetPlayer() const { return _player; }
    Engine::CapsuleController* GetCharacterController() const { return _characterController; }

    CrouchType GetCrouchType() const { return _crouchType; }
    void SetCrouchType(CrouchType value) { _crouchType = value; }
    float GetSpeed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    float GetSmooth() const { return _smooth; }
    void SetSmooth(float value) { _smooth = value; }
    float GetCrouchHeight() const { return _crouchHeight; }
    void SetCrouchHeight(float value) { _crouchHeight = value; }

private:
    CrouchType _crouchType = CrouchType::OncePress;
    float _speed = 2;            ///< Metres a second while crouched.
    float _smooth = 5;           ///< The rate at which the height follows, per second.
    float _crouchHeight = 0.7f;  ///< Metres.

    Engine::Ref<Engine::Object> _player;
    Engine::Ref<Engine::CapsuleController> _characterController;
    float _wasControllerHeight = 0;
    bool _isCrouch = false;
};

}  // namespace Trivex
