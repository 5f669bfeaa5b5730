#pragma once

#include "engine/scene/Component.h"

namespace QMFramework {

/// In the first scene: lets the logo show for a moment, boots the game, waits for the promotions and moves on to
/// the menu.
class Splash : public Engine::Component {
private:
    void OnFirstFrame() override { Start(Run()); }
    void OnDisable() override { StopAllSequences(); }

    Engine::Sequence Run();
    void OnPromotionsLoaded();
    /// Does nothing once the game has moved on.
    static void LeaveForMenu();
};

}  // namespace QMFramework
