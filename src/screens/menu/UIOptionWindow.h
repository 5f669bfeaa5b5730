#pragma once

#include "framework/ui/UIWindow.h"

namespace Engine {
class Label;
class Slider;
class Toggle;
}  // namespace Engine

namespace QMFramework {
class UIControl;
}

/// The options: controls on one tab, picture and sound on the other. It keeps no settings of its own: each change goes
/// straight to the shell, and every redraw reads them back from there.
class UIOptionWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UIOptionWindow>& type);

    static constexpr double VersionTapGap = 1;  ///< Seconds of real time between the taps that count.
    static constexpr int VersionTapsToUnlock = 3;

    void UpdateUI();

    void OnToggleControl(bool selected);
    void OnSliderValueChanged(float value);
    /// "Music", "Sound" or "Assist" flips that setting; any other name only redraws.
    void OnToggle(const std::string& name);
    void OnAimToggle(bool selected);
    void OnAutoFireToggle(bool selected);
    void OnAutoPickupWeaponToggle(bool selected);
    void OnToggleMusic(bool selected);
    void OnToggleSound(bool selected);
    // Each sets its level, whatever the argument.
    void OnQualityLow(bool);
    void OnQualityMeduim(bool);
    void OnQualityHigh(bool);
    void OnQualityUltra(bool);
    void OnTarget30FPS(bool selected);
    void OnTarget60FPS(bool selected);
    void OnBack();
    void OnPrivacyPolicy();
    void OnReportIssue();
    /// Three taps on the version, each within `VersionTapGap` of the one before, unlock the super user.
    void OnVersionClick();
    int TouchCount() const { return _touchCount; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Engine::Ref<QMFramework::UIControl> _control;  ///< The menu root when unset.
    Engine::Ref<Engine::Toggle> _togControls, _togMedias;
    Engine::Ref<Engine::Object> _controlPanel, _mediaPanel;
    Engine::Ref<Engine::Slider> _sensitivitySlider;
    Engine::Ref<Engine::Label> _sensitivityValue;
    Engine::Ref<Engine::Toggle> _togAimOn, _togAimOff, _togAutoFireOn, _togAutoFireOff, _togAutoPickupOn,
        _togAutoPickupOff, _togMusicOn, _togMusicOff, _togSoundEffectsOn, _togSoundEffectsOff;
    Engine::Ref<Engine::Toggle> _togQualityLow, _togQualityMedium, _togQualityHigh, _togQualityUltra;
    Engine::Ref<Engine::Toggle> _target30FPS, _target60FPS;
    Engine::Ref<Engine::Label> _version;

    double _lastTouchTime = -1;
    int _touchCount = 0;
};
