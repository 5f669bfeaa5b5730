#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Platform {

/// One of the local provider's ads, on the root of a template below "ads/". It outlives scene loads and frees the
/// mouse.
class SampleAd : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleAd>& type);

    Engine::Event<> OnClicked;
    Engine::Event<bool> OnClosed;  ///< Raised once, with whether it ran to its end.

private:
    void OnCreate() override;
    void OnFrame() override;

    void Click() { OnClicked.Raise(); }
    void Close();
    void ShowProgress() const;
    bool HasEnded() const { return _length > 0 && _played >= _length; }

    bool _fullScreen = false;  ///< It pauses the application, and the back key closes it.
    float _length = 0;         ///< Seconds after which it closes by itself; 0 for never.
    /// Seconds after it appears during which taps go through it, to whatever the player meant to tap there.
    float _ignoreTapsFor = 0;
    Engine::Ref<Engine::Slider> _progress;
    Engine::Ref<Engine::Label> _countdown;

    float _played = 0;
    float _onScreen = 0;  ///< Seconds of real time.
};

}  // namespace Platform
