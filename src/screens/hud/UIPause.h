#pragma once

#include "engine/scene/Component.h"

namespace QMFramework {
class UIQuestionPopup;
}

/// The pause panel of both match modes: switches for music, sound and aim assist, a way back to play and, in a mission,
/// one to the menu, which asks first when it has a question for it. It is shown by activating its object.
class UIPause : public Engine::Component {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::Type<UIPause>& type);

    /// Either action may be none; the panel then only closes.
    void Show(Action resume, Action mainMenu);
    void OnResume();
    void OnMainMenu();
    /// "Music", "Sound" or "Assist" flips that setting; any other name does nothing.
    void OnToggle(const std::string& name);

private:
    void OnEnable() override;
    void Leave();
    void Reopen();
    /// Sets the switches to the settings without telling anyone.
    void ShowSettings();

    Action _resume, _mainMenu;
    Engine::Ref<Engine::Object> _musicToggle, _soundToggle, _assistToggle;
    Engine::Ref<Engine::Object> _mainMenuButton;               ///< Shown only with an action for it.
    Engine::Ref<QMFramework::UIQuestionPopup> _leaveQuestion;  ///< Asked before the menu; staying comes back here.
};
