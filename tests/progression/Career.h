#pragma once

#include "progression/Economy.h"

namespace Testing {

/// Records a finished team match, as the results screen does.
inline void FinishMatch(bool won = true, int kills = 0, int headshots = 0, std::string scene = "Dock") {
    SceneStatisticData match;
    match.SceneName = std::move(scene);
    match.PlayedTimes = 1;
    match.WinTimes = won;
    match.Kills = kills;
    match.Headshots = headshots;
    match.WeaponUsage = {{QMFramework::App::User().SelectedWeapon()->UniqueId(), 1}};
    QMFramework::App::User().Statistics().PlayedScene(match);
}

/// Boots the shell, and runs until the login and all that follows from it have been answered.
inline void BootAndSettle() {
    BootApp();
    RunFrames(6);
}

}  // namespace Testing
