#pragma once

#include "engine/scene/Component.h"

/// The menu that the pause button opens in a team round: the scoreboard, the settings, and the way out. The round goes
/// on behind it.
class UISettingPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<UISettingPopup>& type);

    void Show();
    void Hide() { Owner().SetActive(false); }
    void ShowLeardboard();
    void ShowSetting();
    void LeaveBattle();

private:
    /// The pause button, which is also the back key, closes it again; but not in the frame whose press opened it.
    void OnFrame() override;

    std::int64_t _shownInFrame = -1;
};
