#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Visual;
}

/// A bar made of a sprite in the world, whose fill eases towards its amount.
class SpriteSlider : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteSlider>& type);

    /// The amount that it eases towards, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount; }
    /// The amount shown. Setting it shows it at once.
    float CurrntAmount() const { return _currentAmount; }
    void SetCurrntAmount(float amount);
    void SetAmount();

private:
    void OnEnable() override;
    void OnFrame() override;

    float _fillAmount = 1;
    float _fillSpeed = 10;  ///< Of the easing, a second.
    Engine::Ref<Engine::Visual> _spriteRenderer;
    float _currentAmount = 1;
};
