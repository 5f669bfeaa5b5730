/*
 * Shows the player's settings and passes each change to `App`. `UpdateUI` is the one place that
 * reads the settings back into the controls, and it writes them silently so that showing a value
 * does not count as changing it. The handlers go the other way and store what a control reports.
 * The version label doubles as a hidden button, counting quick taps until it unlocks the super
 * user.
 */
#include "screens/menu/UIOptionWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/PointerActions.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/app/App.h"
#include "framework/core/BuildInfo.h"
#include "framework/ui/UIControl.h"

using namespace Engine;
using QMFramework::App;
using QMFramework::BuildInfo;

REGISTER_TYPE(UIOptionWindow);

namespace {

/// The slider runs from 0 to 1 or so; players read it as a number up to 50.
constexpr float SensitivityShown = 50;

// A control that is not set is skipped, so a layout may leave some out.
void SetSilently(Toggle* toggle, bool on) {
    if (toggle) toggle->SetOnSilently(on);
}

// The two toggles of a pair are always written as opposites, from one stored value.
void ShowPair(Toggle* on, Toggle* off, bool value) {
    SetSilently(on, value);
    SetSilently(off, !value);
}

}  // namespace

// Fields and handlers are registered under these strings, which need not match the members:
// `togTarget30FPS` stands for `_target30FPS`. Renaming a member does not call for a new string.
void UIOptionWindow::Describe(Type<UIOptionWindow>& type) {
    type.Base<UIWindow>()
        .Field("control", &UIOptionWindow::_control)
        .Field("togControls", &UIOptionWindow::_togControls)
        .Field("togMedias", &UIOptionWindow::_togMedias)
        .Field("controlPanel", &UIOptionWindow::_controlPanel)
        .Field("mediaPanel", &UIOptionWindow::_mediaPanel)
        .Field("sensitivitySlider", &UIOptionWindow::_sensitivitySlider)
        .Field("sensitivityValue", &UIOptionWindow::_sensitivityValue)
        .Field("togAimOn", &UIOptionWindow::_togAimOn)
        .Field("togAimOff", &UIOptionWindow::_togAimOff)
        .Field("togAutoFireOn", &UIOptionWindow::_togAutoFireOn)
        .Field("togAutoFireOff", &UIOptionWindow::_togAutoFireOff)
        .Field("togAutoPickupOn", &UIOptionWindow::_togAutoPickupOn)
        .Field("togAutoPickupOff", &UIOptionWindow::_togAutoPickupOff)
        .Field("togMusicOn", &UIOptionWindow::_togMusicOn)
        .Field("togMusicOff", &UIOptionWindow::_togMusicOff)
        .Field("togSoundEffectsOn", &UIOptionWindow::_togSoundEffectsOn)
        .Field("togSoundEffectsOff", &UIOptionWindow::_togSoundEffectsOff)
        .Field("togQualityLow", &UIOptionWindow::_togQualityLow)
        .Field("togQualityMedium", &UIOptionWindow::_togQualityMedium)
        .Field("togQualityHigh", &UIOptionWindow::_togQualityHigh)
        .Field("togQualityUltra", &UIOptionWindow::_togQualityUltra)
        .Field("togTarget30FPS", &UIOptionWindow::_target30FPS)
        .Field("togTarget60FPS", &UIOptionWindow::_target60FPS)
        .Field("version", &UIOptionWindow::_version)
        .Readout("touchCount", &UIOptionWindow::_touchCount)
        .Method("OnToggleControl", &UIOptionWindow::OnToggleControl)
        .Method("OnSliderValueChanged", &UIOptionWindow::OnSliderValueChanged)
        .Method("OnToggle", &UIOptionWindow::OnToggle)
        .Method("OnAimToggle", &UIOptionWindow::OnAimToggle)
        .Method("OnAutoFireToggle", &UIOptionWindow::OnAutoFireToggle)
        .Method("OnAutoPickupWeaponToggle", &UIOptionWindow::OnAutoPickupWeaponToggle)
        .Method("OnToggleMusic", &UIOptionWindow::OnToggleMusic)
        .Method("OnToggleSound", &UIOptionWindow::OnToggleSound)
        .Method("OnQualityLow", &UIOptionWindow::OnQualityLow)
        .Method("OnQualityMeduim", &UIOptionWindow::OnQualityMeduim)
        .Method("OnQualityHigh", &UIOptionWindow::OnQualityHigh)
        .Method("OnQualityUltra", &UIOptionWindow::OnQualityUltra)
        .Method("OnTarget30FPS", &UIOptionWindow::OnTarget30FPS)
        .Method("OnTarget60FPS", &UIOptionWindow::OnTarget60FPS)
        .Method("OnBack", &UIOptionWindow::OnBack)
        .Method("OnPrivacyPolicy", &UIOptionWindow::OnPrivacyPolicy)
        .Method("OnReportIssue", &UIOptionWindow::OnReportIssue)
        .Method("OnVersionClick", &UIOptionWindow::OnVersionClick);
}

void UIOptionWindow::OnEnable() {
    // The window opens on the controls tab each time, whichever tab was left open. These two
    // writes are not silent, unlike those in `UpdateUI`, so the toggles' handlers can switch the
    // panels.
    if (_togControls) _togControls->SetOn(true);
    if (_togMedias) _togMedias->SetOn(false);
    UpdateUI();
}

void UIOptionWindow::OnFirstFrame() {
    if (!_version) return;
    // Subscribed on the first frame and not in `OnEnable`, which would add another subscription at
    // each opening and count one tap several times.
    _version->Owner().FindOrAdd<PointerActions>().OnClick.Subscribe(this, [this] { OnVersionClick(); });
}

void UIOptionWindow::UpdateUI() {
    // The toggles are written silently: their handlers would otherwise set the settings that are being shown, and the
    // quality handlers set their level even when they are switched off.
    if (_sensitivitySlider) _sensitivitySlider->SetValueSilently(App::Sensitivity());
    // A sensitivity of 0.5 reads as 25.
    if (_sensitivityValue) _sensitivityValue->SetText(Format("{0:0}", App::Sensitivity() * SensitivityShown));

    ShowPair(_togAimOn, _togAimOff, App::AssistTarget());
    ShowPair(_togAutoFireOn, _togAutoFireOff, App::AutoFire());
    ShowPair(_togAutoPickupOn, _togAutoPickupOff, App::AutoPickupWeapon());
    ShowPair(_togMusicOn, _togMusicOff, App::MusicEnable());
    ShowPair(_togSoundEffectsOn, _togSoundEffectsOff, App::AudioEnabled());

    // Any rate other than 30 or 60 leaves both toggles off.
    SetSilently(_target30FPS, App::TargetFrameRate() == 30);
    SetSilently(_target60FPS, App::TargetFrameRate() == 60);
    // The position in this array is the quality level, so the order has to match the numbers 0 to
    // 3 that the quality handlers set.
    Toggle* const quality[] = {_togQualityLow, _togQualityMedium, _togQualityHigh, _togQualityUltra};
    // Compares first and counts up afterwards, so the low toggle stands for level 0. A level
    // outside 0 to 3 switches all four off.
    for (int level = 0; Toggle * toggle : quality) SetSilently(toggle, level++ == App::QualityLevel());

    if (_version) _version->SetText("v" + BuildInfo::AppVersion() + "(" + BuildInfo::BuildNumber() + ")");
}

void UIOptionWindow::OnToggleControl(bool selected) {
    // The panels are always opposites, so the state of the controls tab alone decides both.
    if (_controlPanel) _controlPanel->SetActive(selected);
    if (_mediaPanel) _mediaPanel->SetActive(!selected);
}

void UIOptionWindow::OnSliderValueChanged(float value) {
    App::SetSensitivity(value);
    // Redraws the number beside the slider. The slider is written back silently, as a normal write
    // would call this handler again.
    UpdateUI();
}

void UIOptionWindow::OnToggle(const std::string& name) {
    // Flips the stored value, as the caller passes only a name and no state. The redraw then
    // brings the toggles into line.
    if (name == "Music") App::SetMusicEnable(!App::MusicEnable());
    if (name == "Sound") App::SetAudioEnabled(!App::AudioEnabled());
    if (name == "Assist") App::SetAssistTarget(!App::AssistTarget());
    UpdateUI();
}

void UIOptionWindow::OnAimToggle(bool selected) {
    // The state is stored as it comes, so true has to mean on. The same holds for the auto fire,
    // pickup, music and sound handlers below.
    App::SetAssistTarget(selected);
}

void UIOptionWindow::OnAutoFireToggle(bool selected) {
    App::SetAutoFire(selected);
}

void UIOptionWindow::OnAutoPickupWeaponToggle(bool selected) {
    App::SetAutoPickupWeapon(selected);
}

void UIOptionWindow::OnToggleMusic(bool selected) {
    App::SetMusicEnable(selected);
}

void UIOptionWindow::OnToggleSound(bool selected) {
    App::SetAudioEnabled(selected);
}

void UIOptionWindow::OnQualityLow(bool) {
    App::SetQualityLevel(0);
}

void UIOptionWindow::OnQualityMeduim(bool) {
    App::SetQualityLevel(1);
}

void UIOptionWindow::OnQualityHigh(bool) {
    App::SetQualityLevel(2);
}

void UIOptionWindow::OnQualityUltra(bool) {
    App::SetQualityLevel(3);
}

void UIOptionWindow::OnTarget30FPS(bool selected) {
    // Being switched off is ignored: when the player goes from one rate to the other, only the
    // toggle that came on sets the rate, whichever of the two reports first.
    if (selected) App::SetTargetFrameRate(30);
}

void UIOptionWindow::OnTarget60FPS(bool selected) {
    if (selected) App::SetTargetFrameRate(60);
}

void UIOptionWindow::OnBack() {
    // Uses the menu root when no control is set, and does nothing when there is neither.
    if (auto* control = _control ? _control.Get() : QMFramework::UIControl::Instance().Get()) control->BackAction();
}

void UIOptionWindow::OnPrivacyPolicy() {
    App::OpenPrivacyPolicy();
}

void UIOptionWindow::OnReportIssue() {
    App::OpenFeedBack();
}

void UIOptionWindow::OnVersionClick() {
    const double now = Time::Real();
    // The first tap has nothing to be measured against; it only starts the count.
    if (_touchCount == 0) {
        _lastTouchTime = now;
        _touchCount = 1;
        return;
    }
    // The gap runs from the previous tap, not the first. Taps at 10.0, 10.6 and 11.5 have gaps of
    // 0.6 and 0.9, so they count 1, 2, 3 and unlock, though they span 1.5 seconds. A gap of
    // exactly 1 still counts.
    _touchCount = now - _lastTouchTime > VersionTapGap ? 0 : _touchCount + 1;
    _lastTouchTime = now;
    if (_touchCount == VersionTapsToUnlock) {
        App::UnlockSuperUser();
        // Starts over, so a further unlock takes three new taps.
        _touchCount = 0;
    }
}
