#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class Slider;
class UIImage;
}  // namespace Engine
class UIDailyQuestInfoPopup;

/// One mark of the row of today's quests: done, the current one, or to come. The scene numbers them from 1.
class UIDailyQuestToggle : public Engine::Component {
public:
    static void Describe(Engine::Type<UIDailyQuestToggle>& type);

    void UpdateUI() const;

private:
    void OnEnable() override { UpdateUI(); }

    int _index = 1;
    Engine::Ref<Engine::Object> _completed, _current, _next;
};

/// The home's quest panel: today's quest with its progress and claim, or the time until the next day's.
class UIDailyQuest : public Engine::Component {
public:
    static void Describe(Engine::Type<UIDailyQuest>& type);

    void UpdateUI();
    /// Claims the reward and opens the crate that it is.
    void Claim();
    void OnPoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Counts down to the reset and then asks for the next quest; it never redraws the panel from within.
    Engine::Sequence ResetTimer();

    std::vector<Engine::Ref<UIDailyQuestToggle>> _toggles;
    Engine::Ref<Engine::Object> _disabledGroup, _enabledGroup, _resetGroup;
    Engine::Ref<Engine::Label> _resetRemainTimeText;
    Engine::Ref<Engine::Object> _questGroup;
    Engine::Ref<Engine::Label> _questDesText;
    Engine::Ref<Engine::Slider> _questProgress;
    Engine::Ref<Engine::Label> _questProgressText;
    Engine::Ref<Engine::Object> _claimGroup;
    Engine::Ref<UIDailyQuestInfoPopup> _popup;
    Engine::SequenceHandle _timer;
    bool _checking = false;  ///< While the timer asks for the next quest.
};

/// Offers another quest for a rewarded video.
class UIDailyQuestChangePopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIDailyQuestChangePopup>& type);

    void OnChange();
};

/// The current quest, its reward, the place of today's quests in the row, and the time left.
class UIDailyQuestInfoPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIDailyQuestInfoPopup>& type);

    void UpdateUI();
    void OnRefresh();

private:
    void OnEnable() override { UpdateUI(); }

    Engine::Sequence UpdateTimer();

    Engine::Ref<Engine::Label> _descText, _progressText;
    std::string _progressString;  ///< A text key: {0} hours, {1} minutes, {2} seconds.
    Engine::Ref<Engine::Label> _countText;
    std::string _countString;  ///< A text key: {0} done of {1}.
    Engine::Ref<Engine::UIImage> _rewardIcon;
    Engine::Ref<Engine::Label> _rewardTx;
    Engine::Ref<Engine::Object> _indicator;
    std::vector<Engine::Ref<Engine::Object>> _indicationPos;
    Engine::Ref<UIDailyQuestChangePopup> _changePopup;
    Engine::SequenceHandle _timer;
};
