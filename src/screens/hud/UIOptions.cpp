/*
 * Edits a level's settings in a window that works on copies. Show loads the values from App into
 * the controls, and Hide writes them back and dismisses the window. Each button handler passes
 * through Hide, so every way out offered here stores the settings.
 */
#include "screens/hud/UIOptions.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/app/App.h"
#include "framework/ui/UIControl.h"
#include "match/mission/GameManager.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UIOptions);

void UIOptions::Describe(Type<UIOptions>& type) {
    type.Base<UIPopupWindow>()
        .Field("togMusic", &UIOptions::_togMusic)
        .Field("togAudio", &UIOptions::_togAudio)
        .Field("togAutoFire", &UIOptions::_togAutoFire)
        .Field("sensitivity", &UIOptions::_sensitivity)
        .Method<void (UIOptions::*)()>("Show", &UIOptions::Show)
        .Method("Hide", &UIOptions::Hide)
        .Method("OnBtnHome", &UIOptions::OnBtnHome)
        .Method("OnBtnContinue", &UIOptions::OnBtnContinue)
        .Method("OnBtnReplay", &UIOptions::OnBtnReplay)
        .Method("OnBtnExit", &UIOptions::OnBtnExit);
}

void UIOptions::Show() {
    Owner().SetActive(true);
    // The controls are set silently, so that loading the stored values does not count as a change
    // by the player.
    _togAudio->SetOnSilently(App::AudioEnabled());
    _togAutoFire->SetOnSilently(App::AssistTarget());
    _togMusic->SetOnSilently(App::MusicEnable());
    _sensitivity->SetValueSilently(App::Sensitivity());
    UIPopupWindow::Show();
    App::Ads().TryShowBanner(BannerPosition::Bottom);
}

void UIOptions::OnDisable() {
    // The window can be disabled when App is no longer valid, hence the test before the banner is
    // hidden.
    if (App::IsVaild()) App::Ads().HideBanner();
}

void UIOptions::Hide() {
    App::SetAudioEnabled(_togAudio->IsOn());
    App::SetMusicEnable(_togMusic->IsOn());
    App::SetAssistTarget(_togAutoFire->IsOn());
    App::SetSensitivity(_sensitivity->Value());
    Dismiss();
}

void UIOptions::OnBtnHome() {
    if (GameManager* mission = GameManager::Instance()) mission->LoadHomeScreen();
    Hide();
}

void UIOptions::OnBtnContinue() {
    if (GameManager* mission = GameManager::Instance()) mission->Resume();
    Hide();
}

void UIOptions::OnBtnReplay() {
    if (GameManager* mission = GameManager::Instance()) mission->Replay();
    Hide();
}

void UIOptions::OnBtnExit() {
    // Storing comes before quitting, or the changes made in this window would be lost.
    Hide();
    UIControl::Quit();
}
