#pragma once

#include "match/hud/HUDSystem.h"

/// Puts one world marker on its object, and hides it when a bot that carries it dies. Enabling it again lists its
/// marker once.
class HudItem : public Engine::Component {
public:
    static void Describe(Engine::Type<HudItem>& type);

    void Show();
    void Hide();

    const HUDSystem::Record& Info() const { return _record; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    HudInfo _hudInfo;  ///< As authored.
    HUDSystem::Record _record;
};
