/*
 * Runs a fade as a sequence that moves the image's alpha frame by frame, then settles the end
 * state, switches the crosshair and calls back.
 */
#include "screens/menu/UIFadeScreen.h"

#include "engine/canvas/UIImage.h"
#include "match/modes/GameRuntime.h"

using namespace Engine;

REGISTER_TYPE(UIFadeScreen);

void UIFadeScreen::Describe(Type<UIFadeScreen>& type) {
    type.Field("fade", &UIFadeScreen::_fade).Field("duration", &UIFadeScreen::_duration);
}

void UIFadeScreen::Fade(float alphaFrom, float alphaTo, bool instant, Callback finishCallback) {
    StopAllSequences();
    Start(IEFade(alphaFrom, alphaTo, instant, std::move(finishCallback)));
}

Sequence UIFadeScreen::IEFade(float alphaFrom, float alphaTo, bool instant, Callback finishCallback) {
    _fade->Owner().SetActive(true);
    for (float elapsed = 0; !instant && elapsed < _duration;) {
        elapsed += Time::Delta();
        _fade->SetAlpha(Math::Lerp(alphaFrom, alphaTo, elapsed / _duration));
        co_await NextFrame();
    }

    // The exact comparison works because FadeIn and FadeOut pass literal 1 and 0.
    const bool covers = alphaTo == 1;
    // An instant fade skips the loop, and a timed one may overshoot _duration, so the end value is
    // set outright.
    _fade->SetAlpha(alphaTo);
    _fade->Owner().SetActive(covers);
    GameRuntime::SetCanShowCrosshair(!covers);
    // Last, because it may start another fade.
    if (finishCallback) finishCallback();
}
