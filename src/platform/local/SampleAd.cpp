/*
 * Runs the life of a sample ad: it can let taps through at first, counts unscaled time while it
 * plays, and closes at its end, by the back key or by its Close method, telling listeners whether
 * it ran to its end.
 */
#include "platform/local/SampleAd.h"

#include "engine/Application.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Format.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Platform {

REGISTER_TYPE(SampleAd);

void SampleAd::Describe(Type<SampleAd>& type) {
    type.Field("fullScreen", &SampleAd::_fullScreen)
        .Field("length", &SampleAd::_length)
        .Field("ignoreTapsFor", &SampleAd::_ignoreTapsFor)
        .Field("progress", &SampleAd::_progress)
        .Field("countdown", &SampleAd::_countdown)
        .Method("Click", &SampleAd::Click)
        .Method("Close", &SampleAd::Close);
}

void SampleAd::OnCreate() {
    Owner().KeepAcrossScenes();
    Input::FreeMouseWhileActive(Owner());
    if (_fullScreen) Application::PauseUnder(Owner());
    // The group is made here so that OnFrame can require it when this time runs out.
    if (_ignoreTapsFor > 0) Owner().FindOrAdd<UIGroup>().SetBlocksPointers(false);
}

void SampleAd::OnFrame() {
    const bool wasIgnoringTaps = _onScreen < _ignoreTapsFor;
    _onScreen += Time::UnscaledDelta();
    // Comparing before and after the addition makes the switch happen in one frame only.
    if (wasIgnoringTaps && _onScreen >= _ignoreTapsFor) Require<UIGroup>().SetBlocksPointers(true);

    if (_length > 0) {
        _played += Time::UnscaledDelta();
        ShowProgress();
    }
    if (HasEnded() || (_fullScreen && Input::WasReleased(Key::Escape))) Close();
}

void SampleAd::Close() {
    // A second Close in the same frame would otherwise raise OnClosed again.
    if (Owner().IsDoomed()) return;

    Destroy(Owner());
    OnClosed.Raise(HasEnded());
}

void SampleAd::ShowProgress() const {
    // Rounded up and held at 1, it shows 5 for 4.5 seconds left and never 0.
    const int secondsLeft = std::max(static_cast<int>(std::ceil(_length - _played)), 1);
    if (_progress) _progress->SetValue(_played / _length);
    if (_countdown) _countdown->SetText(Format(Localization::Text("ad_countdown"), secondsLeft));
}

}  // namespace Platform
