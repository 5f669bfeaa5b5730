#pragma once

#include "engine/core/Calendar.h"
#include "framework/ui/UIPopupWindow.h"
#include "framework/ui/UIWindow.h"

namespace Engine {
class Control;
class Label;
class UIImage;
}  // namespace Engine
class PackItem;
class StoreRandomItemPackData;
class UIBuyItemThanks;
class UIOpenCasesPopup;

/// One day of the week's daily prizes: its number, its first prize, and whether it is collected, due or to come.
class UIDailyBonusCard : public Engine::Component {
public:
    enum class CardState { Collected, Collect, Next, Later };

    static void Describe(Engine::Type<UIDailyBonusCard>& type);

    /// `day` counts from 1. No item leaves the prize as the scene has it.
    void Set(int day, const PackItem* item, CardState state) const;
    /// Shows the crate that comes on top of the day's prize, or hides its badge when there is none.
    void SetRandomItem(const StoreRandomItemPackData* pack) const;

private:
    Engine::Ref<Engine::Label> _txtTitle;
    std::string _titleString;  ///< A text key with {0} for the day.
    Engine::Ref<Engine::Label> _txtAmountOrName;
    Engine::Ref<Engine::Object> _receivedObject, _currentObject;
    Engine::Ref<Engine::UIImage> _iconSprite;
    Engine::Ref<Engine::Object> _randomItemObject;  ///< The badge of the crate on top; may be unset.
    Engine::Ref<Engine::UIImage> _randomItemIcon;
};

/// The week of daily prizes, with the button that collects the one that is due.
class UIDailyBonusPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIDailyBonusPopup>& type);

    void UpdateUI() const;
    /// Nothing while no prize is due.
    void OnCollect();
    void OnCollectCallback(UIPopupWindow&);

private:
    void OnEnable() override { UpdateUI(); }

    std::vector<Engine::Ref<UIDailyBonusCard>> _cards;
    Engine::Ref<UIBuyItemThanks> _buyItemThanks;
    Engine::Ref<UIOpenCasesPopup> _openCasePopup;
    Engine::Ref<Engine::Control> _collectButton;  ///< Looks disabled while no prize is due; may be unset.
    Engine::Ref<Engine::Label> _waitText;         ///< When the next prize comes, while none is due; may be unset.
    std::string _timerString = "daily_next_in";   ///< A text key: {0} the time left.
    std::string _nextSessionString;               ///< A text key for a prize that waits for the next launch.
};

/// The window that the daily-prize screen adds to the home's: it opens the week's popup, and goes back once that
/// closes.
class UIDailyBonusWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIDailyBonusWindow>& type);

private:
    void OnLateEnable() override;

    Engine::Ref<UIDailyBonusPopup> _popup;
};

/// The home's pin of the daily prize: a mark when one is waiting, and otherwise the time until the next.
class UIDailyPin : public Engine::Component {
public:
    static void Describe(Engine::Type<UIDailyPin>& type);

    bool Enabled() const;
    void UpdateUI();
    void OnClicked() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Counts down, and once the day has come asks for the prize; it never redraws the pin from within.
    Engine::Sequence UpdateTimerCortine();
    /// Shows the time left until the next prize, or that it comes with the next launch.
    void UpdateTimer(Engine::TimeSpan left) const;
    void ShowState(bool locked, bool arrived) const;

    Engine::Ref<Engine::Object> _lockedObject, _prizeArrivedObject, _timeObject;
    Engine::Ref<Engine::Label> _remianTimer;
    std::string _timerString = "{0}";  ///< {0} is the time left.
    /// Once the day has come in a first session, whose prize waits for the next launch; none keeps the clock at zero.
    std::string _nextSessionString;
    Engine::SequenceHandle _timer;
    bool _checking = false;  ///< While the timer asks for the prize.
};
