#pragma once

#include "engine/scene/Action.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace Engine {

/// A tween authored in content, which can be played either way from wherever it stands. Like any tween it goes on while
/// its object is inactive.
class Tweener : public Component {
public:
    static void Describe(Type<Tweener>& type);

    /// Raised after the "onComplete" action, once for each run that reaches its end, when it is no longer playing.
    Event<> OnCompleted;

    // A run with no way left to go still reports its completion, when the frame next moves tweens.
    void PlayForwards() { Play(End()); }
    void PlayBackwards() { Play(0); }
    /// Rewinds and plays forwards.
    void Restart();
    /// Stops, and shows the start.
    void Rewind();
    /// Stops where it is, with no report.
    void Stop();
    /// Takes a run that is playing, and has an end, to that end at once.
    void Complete();

    bool IsPlaying() const { return _run.IsPlaying() || _endless; }
    /// Whether its latest run goes on until it is stopped.
    bool IsEndless() const { return _loops < 0 && _goal > 0; }
    bool IsAtStart() const { return _position == 0; }

    /// Shows each endless run where its clock has it now. An endless run only shows, and reports nothing, so it is
    /// worked out when a picture is drawn rather than moved in every frame.
    static void ShowEndlessRuns();

private:
    /// An endless run: where it left and when, on its clock.
    struct Endless {
        float from = 0;
        double start = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// An endless tweener repeats two loops: there and, for a yoyo, back.
    float End() const { return _loops < 0 ? 2 : static_cast<float>(std::max(_loops, 1)); }
    void Play(float goal);
    void MoveTo(float position);
    void Report();
    double Clock() const { return _unscaled ? Time::Unscaled() : Time::Now(); }
    void ShowEndless();

    std::vector<TweenTrack> _tracks;
    float _duration = 0.25f;  ///< Seconds for one loop.
    float _delay = 0;         ///< Seconds before it leaves its start.
    Ease _ease = Ease::OutQuad;
    int _loops = 1;  ///< -1 for no end.
    bool _yoyo = false;
    bool _unscaled = true;
    bool _playOnEnable = false;
    Action _onComplete;

    TweenHandle _run;
    std::optional<Endless> _endless;
    float _position = 0, _goal = 0;  ///< In loops from the start.
};

}  // namespace Engine
