/*
 * Runs the pause panel around two actions that the caller hands to Show. Both buttons close the
 * panel before they run an action, and the way to the menu may pass through a question first.
 * Unlike a form that is stored on closing, each switch changes its setting in App at once.
 */
#include "screens/hud/UIPause.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/input/Input.h"
#include "framework/app/App.h"
#include "framework/ui/UIQuestionPopup.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIPause);

void UIPause::Describe(Type<UIPause>& type) {
    type.Field("musicToggle", &UIPause::_musicToggle)
        .Field("soundToggle", &UIPause::_soundToggle)
        .Field("assistToggle", &UIPause::_assistToggle)
        .Field("mainMenuButton", &UIPause::_mainMenuButton)
        .Field("leaveQuestion", &UIPause::_leaveQuestion)
        .Method("OnResume", &UIPause::OnResume)
        .Method("OnMainMenu", &UIPause::OnMainMenu)
        .Method("OnToggle", &UIPause::OnToggle);
}

void UIPause::Show(Action resume, Action mainMenu) {
    _resume = std::move(resume);
    _mainMenu = std::move(mainMenu);
    if (_mainMenuButton) _mainMenuButton->SetActive(bool(_mainMenu));
    Reopen();
}

void UIPause::Reopen() {
    Owner().SetActive(true);
    Input::FreeMouseWhileActive(Owner());
    ShowSettings();
}

void UIPause::OnEnable() {
    ShowSettings();
}

void UIPause::ShowSettings() {
    const std::pair<const Ref<Object>&, bool> switches[] = {
        {_musicToggle, App::MusicEnable()}, {_soundToggle, App::AudioEnabled()}, {_assistToggle, App::AssistTarget()}};
    // OnToggle flips a setting, whatever the switch shows. A switch that reported this change to
    // it would therefore alter the setting merely by being drawn, so the update is silent. Missing
    // switches are skipped.
    for (const auto& [object, on] : switches)
        if (auto* toggle = object ? object->Find<Toggle>() : nullptr) toggle->SetOnSilently(on);
}

void UIPause::OnResume() {
    Owner().SetActive(false);
    if (_resume) _resume();
}

void UIPause::OnMainMenu() {
    Owner().SetActive(false);
    // With no question to ask, or no action to confirm, the panel goes straight to Leave, which
    // does nothing when the action is empty.
    if (!_leaveQuestion || !_mainMenu) return Leave();

    // The answer comes later, when the panel may be gone, so both callbacks test this reference
    // before using it.
    const Ref<UIPause> self(this);
    _leaveQuestion->Ask(
        [self] {
            if (self) self->Leave();
        },
        [self] {
            if (self) self->Reopen();
        });
}

void UIPause::Leave() {
    if (_mainMenu) _mainMenu();
}

void UIPause::OnToggle(const std::string& name) {
    if (name == "Music") App::SetMusicEnable(!App::MusicEnable());
    if (name == "Sound") App::SetAudioEnabled(!App::AudioEnabled());
    if (name == "Assist") App::SetAssistTarget(!App::AssistTarget());
}
