#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenRun;

/// A playing tween. Dropping the handle does not stop it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Ref<TweenRun> run) : _run(run) {}

    /// Already false when its `OnDone` is called.
    bool IsPlaying() const { return _run != nullptr; }
    /// Leaves the value where it is, and calls nothing back. Harmless when it has ended.
    void Kill() const;

private:
    Ref<TweenRun> _run;
};

/// The plan of a change over time. It plays on while its target is inactive, and dies with it. Tweens.h has the usual
/// ones:
///
///     Tweens::Fade(group, 1, 0.5f).Easing(Ease::InOutBounce).After(0.2f).OnDone(this, [this] { ... }).Play();
///     Tween::Chain(*this).Then(Tweens::Scale(note, Vec3(1), 0.1f)).Wait(1).Then(move).With(fade).Play();
class [[nodiscard]] Tween {
public:
    /// Is given the share of the way covered, which some eases take beyond 0 and 1.
    using Setter = std::function<void(float)>;

    static constexpr int Forever = -1;

    /// `begin` is called when the tween's turn has come, so that it starts from the value of that moment.
    Tween(const Tracked& target, float seconds, std::function<Setter()> begin);
    /// An empty series of tweens, waits and calls.
    static Tween Chain(const Tracked& target) { return {target, 0, nullptr}; }

    /// The default is `OutQuad`.
    Tween Easing(Ease ease) &&;
    Tween After(float delay) &&;
    /// Runs on the unscaled clock. In a chain only the chain's own clock counts.
    Tween Unscaled(bool unscaled = true) &&;
    Tween Loops(int count) &&;
    /// Every second loop runs backwards. Not for chains.
    Tween Yoyo(int loops) &&;

    // A callback is left out once its owner is gone.
    Tween OnDone(const Tracked* owner, std::function<void()> call) &&;
    /// After each loop, with how many have been run.
    Tween OnLoop(const Tracked* owner, std::function<void(int)> call) &&;

    // These add to a chain.
    Tween Then(Tween next) &&;
    /// Starts together with the last one added.
    Tween With(Tween other) &&;
    Tween Wait(float seconds) &&;
    Tween Call(const Tracked* owner, std::function<void()> call) &&;

    /// Nothing changes and nothing is called before the frame next moves tweens.
    TweenHandle Play() &&;

    /// Kills all playing tweens and chains that have this target.
    static void KillAll(const Tracked* target);
    /// The frame does this.
    static void AdvanceAll();

private:
    friend class TweenRun;

    double Length() const;
    /// Moves on to a time counted from its start, for as long as the run lasts. Returns whether it has just ended.
    bool Seek(double time, const TweenRun& run);
    void Show(double timeInLoop, const TweenRun& run);
    void Restart();
    void ReportDone() const;

    Ref<const Tracked> _target;
    double _duration;  ///< Of one loop.
    double _delay = 0;
    int _loops = 1;
    bool _yoyo = false;
    bool _unscaled = false;
    Ease _ease = Ease::OutQuad;
    std::function<Setter()> _begin;
    std::function<void()> _onDone;
    std::function<void(int)> _onLoop;
    std::vector<Tween> _parts;  ///< The delay of each counts from the start of the chain.
    double _lastPartStart = 0;

    Setter _set;
    int _loopsDone = 0;
    double _loopStart = 0;
};

}  // namespace Engine
