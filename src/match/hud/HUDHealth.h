#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
namespace Trivex {
class IHealth;
}

/// The player's health as a number and a bar.
class HUDHealth : public Engine::Component {
public:
    static void Describe(Engine::Type<HUDHealth>& type);

private:
    void OnEnable() override;
    void OnHealthChanged(Trivex::IHealth& health, int change);
    Trivex::IHealth* Health() const;

    Engine::Ref<Engine::Object> _health;  ///< What carries the health.
    Engine::Ref<Engine::Label> _txtHealth;
    Engine::Ref<Engine::UIImage> _healthBar;
};
