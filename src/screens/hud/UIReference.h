#pragma once

#include "framework/core/Singleton.h"

class IGameModeLogic;
class UIFadeScreen;
class UIPause;
class UIScoreboard;
class UISettingPopup;
class UITDMFinish;
class UITeamDeathMatch;

/// The team round's own screens, through which the round and its results reach one another.
class UIReference : public QMFramework::Singleton<UIReference> {
public:
    static void Describe(Engine::Type<UIReference>& type);

    UIFadeScreen* FadeScreen() const { return _fadeScreen.Get(); }
    UITeamDeathMatch* TeamDeathMatch() const { return _teamDeathMatch.Get(); }

    void ShowScoreboard(bool active) { ShowScoreboard(active, false); }
    /// A static board is a snapshot for the results: it neither ticks, nor colours the dead, nor closes at a tap.
    void ShowScoreboard(bool active, bool isStatic);
    /// Closes the round's own popups, and opens the results when the round was a team death-match.
    void ShowGameFinishUI(IGameModeLogic* logic);
    /// Only opens it; false leaves it as it is.
    void ShowSettingPopup(bool active);
    /// The pause panel, which in a team round only closes.
    void ShowSetting();

private:
    void CloseRoundPopups();

    Engine::Ref<UIFadeScreen> _fadeScreen;
    Engine::Ref<UITeamDeathMatch> _teamDeathMatch;
    Engine::Ref<UIScoreboard> _scoreboard;
    Engine::Ref<UITDMFinish> _finishTDM;
    Engine::Ref<UISettingPopup> _settingPopup;
    Engine::Ref<UIPause> _settings;
};
