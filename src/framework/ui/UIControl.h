#pragma once

#include "engine/core/Calendar.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIWindowManager.h"

class StoreItemPackData;
class UIFadeScreen;

namespace QMFramework {

/// The root of the menu scene's interface. It shows one screen at a time, keeps the way back, and takes the back key.
///
/// UIControlWiring.cpp has the start sequence and the other calls into the rest of the game.
class UIControl : public Engine::Component {
public:
    static void Describe(Engine::Type<UIControl>& type);

    /// None outside the menu scene.
    static Engine::Ref<UIControl> Instance() { return _instance; }

    static inline UIScreenType StartupScreen = UIScreenType::Home;  ///< What the next menu start opens, once.

    Engine::Event<UIScreen&> ScreenChanged;
    std::function<bool()> CanGoBack;  ///< When set, `GoBack` asks it first.

    UIScreen* CurrentScreen() const { return _currentScreen; }
    /// A screen that is on the way back is returned to. One that is current, missing or has no windows is ignored.
    void ShowScreen(UIScreen* screen);
    /// The default screen stands in for a type that has none.
    void ShowScreen(UIScreenType screenType);
    void GoBack();
    /// The back key: nothing under a popup, the question whether to quit at home, and otherwise `GoBack`.
    void BackAction();

    /// The first popup of this type, or null.
    template <class T>
    T* GetPopup() const {
        return _windowManager ? _windowManager->GetPopup<T>() : nullptr;
    }
    /// The popup that a window names, or else the menu's first of its type: a window in a template cannot name the
    /// popups of the scene that it is placed in.
    template <class T>
    static T* PopupOr(T* named) {
        if (named) return named;
        const Engine::Ref<UIControl> menu = Instance();
        return menu ? menu->GetPopup<T>() : nullptr;
    }
    template <class T>
    void ShowPopup() const {
        if (UIPopupWindow* popup = GetPopup<T>()) popup->Show();
    }

    void ShowQuitGame();
    /// What the pack gives, in the menu's thanks popup; nothing outside the menu.
    static void ShowThanks(StoreItemPackData* pack);
    /// Quits the application, behind a fade where there is one.
    static void Quit();

    /// The start sequence's rating step: shows the prompt to a player who has stayed long enough, and waits for it.
    Engine::Sequence OfferRating(Engine::DateTime profileCreated, int playedCount);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(StartSequence()); }
    void OnFrame() override;

    void Register(UIScreen& screen);
    void Enter(UIScreen& screen);
    /// A page that the device could not open shows its address in the menu's popup instead.
    void ShowPagesNotOpened();
    Engine::Sequence StartSequence();
    /// The start sequence's ad step on the first menu entry of the process: a rectangle ad or promotion, if there is
    /// one.
    Engine::Sequence OfferSplashAd();
    /// Every so many screens, the same popup.
    void CountScreenChange();
    /// Until this popup and any that it led to have gone.
    Engine::Sequence AwaitPopups(Engine::Ref<UIPopupWindow> popup) const;

    static inline Engine::Ref<UIControl> _instance;
    static inline bool _isSessionStart = true;  ///< Until the first start sequence of the process has ended.
    static inline int _screenChangedTimes = 0;  ///< Screens shown in this process.

    Engine::Ref<UIScreen> _defaultScreen;
    std::vector<Engine::Ref<UIScreen>> _screens;
    Engine::Ref<UIWindowManager> _windowManager;
    Engine::Ref<UIFadeScreen> _fadeScreen;

    Engine::Ref<UIScreen> _currentScreen;
    std::vector<Engine::Ref<UIScreen>> _screenStack;
    std::map<UIScreenType, Engine::Ref<UIScreen>> _screensByType;
};

}  // namespace QMFramework
