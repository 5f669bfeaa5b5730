#pragma once

#include "engine/scene/Component.h"

class UILeaveBattlePopup;

/// The menu that the pause button opens in a team round: the scoreboard, the settings, and the way out. The round goes
/// on behind it.
class UISettingPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<UISettingPopup>& type);

    void Show();
    void Hide() { Owner().SetActive(false); }
    /// A tap that closes the board brings the menu back.
    void ShowLeardboard();
    void ShowSetting();
    /// Asks first where the round has the question.
    void LeaveBattle();

private:
    /// The pause button, which is also the back key, closes it again; but not in the frame whose press opened it.
    void OnFrame() override;

    Engine::Ref<UILeaveBattlePopup> _leaveQuestion;
    std::int64_t _shownInFrame = -1;
};
