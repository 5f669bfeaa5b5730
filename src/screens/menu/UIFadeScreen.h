#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UIImage;
}

/// Fades a full-screen image in over the game and out again, in game time. A new fade replaces an unfinished one, whose
/// callback is dropped.
class UIFadeScreen : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::Type<UIFadeScreen>& type);

    void FadeIn(bool instant, Callback callback = {}) { Fade(0, 1, instant, std::move(callback)); }
    void FadeOut(bool instant, Callback callback = {}) { Fade(1, 0, instant, std::move(callback)); }

private:
    void Fade(float alphaFrom, float alphaTo, bool instant, Callback finishCallback);
    Engine::Sequence IEFade(float alphaFrom, float alphaTo, bool instant, Callback finishCallback);

    Engine::Ref<Engine::UIImage> _fade;  ///< On another object, which is deactivated while it is clear.
    float _duration = 1;                 ///< Seconds.
};
