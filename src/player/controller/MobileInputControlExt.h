#pragma once

#include "engine/scene/Component.h"

namespace Trivex {

class FPController;

/// Shows the on-screen aim button only while the weapon in hand can aim, and lets go of it at every weapon change. The
/// crouch button, a toggle, lights while the player crouches.
class MobileInputControlExt : public Engine::Component {
public:
    static void Describe(Engine::Type<MobileInputControlExt>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnWeaponChanged();
    void ShowAimButton() const;

    Engine::Ref<FPController> _player;  ///< The one above it, unless content names another.
    Engine::Ref<Engine::Object> _aim;
    Engine::Ref<Engine::Object> _crouchLight;  ///< Shown while crouching.
};

}  // namespace Trivex
