#pragma once

#include "engine/content/Localization.h"
#include "framework/ui/UIWindow.h"

namespace Engine {
class Label;
class Tween;
class UIGroup;
class UIImage;
}  // namespace Engine
namespace QMFramework {
class UIRatePopup;
}
class UIUnlockedPopup;
class UIVideoBonusPopup;

/// The result of a finished mission: its reward line by line, a doubling for a video, and the ways on. Leaving passes
/// through the follow-up popups that are due before the chosen way is taken.
class UIEndScreen : public QMFramework::UIWindow {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Type<UIEndScreen>& type);

    using UIWindow::Show;
    void Show(Action continueAction, Action retry, Action upgrade);

    void OnContinue() { Leave(_onContinue); }
    void OnRetry() { Leave(_onRetry); }
    void OnBack();
    void OnUpgrade();
    void OnDoubleClicked();

private:
    void OnFrame() override;

    void FillTexts();
    void Reveal();
    /// With the talent's bonus owned, the chain goes on to show it and fly it into the total; else it hides the bonus.
    Engine::Tween ThenTalentBonus(Engine::Tween reveal);
    void OnVideoCompleted(bool rewarded);
    void Leave(Action action);
    Engine::Sequence EndAction(float delay);
    /// Returns the delay before the next step, or none when the step waits for a popup to close.
    std::optional<float> TakeStep();
    /// Announces the daily bonus or the talents once they are open. Returns whether it did.
    bool AnnounceUnlock();

    Engine::Ref<Engine::Object> _panel, _buttons, _btnDouble;
    std::vector<Engine::Ref<Engine::UIGroup>> _tweens;
    std::vector<Engine::Ref<Engine::Object>> _succeedObjs, _failedObjs;
    Engine::Ref<Engine::Label> _killedCountText, _killedRewardText, _headshotCountText, _headshotRewardText;
    Engine::TextKey _numberString;  ///< A format for both counts.
    Engine::Ref<Engine::Label> _timeLeftText, _timeLeftReward, _pickedCoinText, _pickedCoinReward;
    std::string _pickedString = "{0}";
    Engine::Ref<Engine::UIGroup> _talentGroup;
    Engine::Ref<Engine::UIImage> _talentIcon;
    Engine::Ref<Engine::Label> _talentVal, _talentRewardVal, _totalReward;
    std::string _talentRewardFormat = "+{0}";
    Engine::Ref<UIVideoBonusPopup> _videoBonusPopup;
    Engine::Ref<UIUnlockedPopup> _unlockedPopup;
    Engine::Ref<QMFramework::UIRatePopup> _ratePopup;

    bool _doubleRewarded = false, _talentEnabled = false;
    Action _onUpgrade, _onContinue, _onRetry, _actionClosed;
    int _actionIndex = -1;
    bool _leaving = false;
};
