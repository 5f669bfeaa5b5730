#pragma once

#include "framework/ui/UIScreenType.h"
#include "framework/ui/UIWindow.h"

namespace QMFramework {
class UIAnimatedNumericalText;
class UIControl;
class UIScreen;
}  // namespace QMFramework

/// The strip along the top of most menu screens: the coins and keys, and the buttons that lead to other screens.
/// Outside the menu scene its buttons load the menu at those screens.
class UITopBar : public QMFramework::UIWindow {
public:
    /// The currencies as the profile holds them when it is made.
    struct Values {
        Values();

        int SoftCurrency = 0, HardCurrency = 0;
    };

    static void Describe(Engine::Type<UITopBar>& type);

    /// While locked, every top bar shows the amounts of the moment of locking; unlocking counts them to the present.
    static bool Locked() { return _locked; }
    static void SetLocked(bool locked);

    void OnOption() { Show(QMFramework::UIScreenType::Option); }
    void OnHome() { Show(QMFramework::UIScreenType::Home); }
    void OnPlayerInfo() { Show(QMFramework::UIScreenType::PlayerInfo); }
    void OnTalent() { Show(QMFramework::UIScreenType::Skills); }
    void OnRanking() { Show(QMFramework::UIScreenType::LeadBoard); }
    /// The pack store, at its coins.
    void OnCoinPlus();
    /// The pack store, at its packs.
    void OnPackage();
    void OnExit() { OnBack(); }
    void OnBack();

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnScreenChanged(QMFramework::UIScreen&) { UpdateUI(); }
    void UpdateUI();
    void Show(QMFramework::UIScreenType screen) const;

    static inline bool _dirty = false;
    static inline bool _locked = false;
    static inline std::optional<Values> _lockedValues;

    Engine::Ref<QMFramework::UIControl> _control;  ///< None outside the menu scene.
    Engine::Ref<QMFramework::UIAnimatedNumericalText> _softCurrencyText, _hardCurrencyText;
    Engine::Ref<Engine::Object> _homeObj, _exitGameObj, _packageObj, _coinPlus;
};
