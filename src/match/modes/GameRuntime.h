#pragma once

#include "engine/core/Ref.h"

class WeaponData;

/// What everything in a level needs to know about the mode it runs in.
class GameRuntime {
public:
    static inline bool IsMultiplayer = false;                   ///< True while a team match's manager exists.
    static inline Engine::Ref<WeaponData> SceneOverrideWeapon;  ///< The weapon that a mission starts with.

    /// Whether the player may move and look: a mission that is being played, or a team round that has not ended. A
    /// scene with neither mode's manager counts as playing.
    static bool GamePlaying();

    static bool CanShowCrosshair() { return _canShowCrosshair && GamePlaying(); }
    static void SetCanShowCrosshair(bool canShow) { _canShowCrosshair = canShow; }

private:
    static inline bool _canShowCrosshair = false;
};
