#pragma once

#include "engine/render/ModelRenderer.h"

/// Pulses a colour on a weapon model while its bearer's spawn protection lasts.
class WeaponBlink : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponBlink>& type);

private:
    void OnDisable() override { OnProtectDisable(); }
    Engine::Sequence OnProtectEnable();
    void OnProtectDisable();
    void Paint(const Engine::Color& color);

    std::vector<Engine::Ref<Engine::ModelRenderer>> _renderers;  ///< All below it, unless content lists them.
};
