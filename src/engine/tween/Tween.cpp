/*
 * Plays tweens: a `Tween` is built up as a plan, and `Play` moves it into a `TweenRun` in one
 * global list that owns it. Each frame `AdvanceAll` adds the frame's length to every run that is
 * not held, and `Seek` and `Show` turn the total into loops, parts and eased values. A chain is a
 * tween whose parts are sought by the same two methods, on the chain's time. Killing only marks a
 * run as ended; it leaves the list after all have advanced.
 */
#include "engine/tween/Tween.h"

#include "engine/Application.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// Frame lengths are summed floats: 30 frames at 60 a second must count as 0.5.
constexpr double Tolerance = 1e-5;

using Runs = std::vector<std::unique_ptr<TweenRun>>;

template <class... Args>
std::function<void(Args...)> WhileAlive(Ref<const Tracked> owner, std::function<void(Args...)> call) {
    return [owner, call = std::move(call)](Args... arguments) {
        if (owner) Guarded(owner, [&] { call(arguments...); });
    };
}

// Only a pause holds tweens. A component is judged by its object, and a target that is neither
// component nor object is held throughout the pause.
bool IsHeldByCover(const Tracked& target) {
    if (!Application::IsPaused()) return false;

    const auto* component = dynamic_cast<const Component*>(&target);
    const Object* object = component ? &component->Owner() : dynamic_cast<const Object*>(&target);
    return !object || Application::IsCovered(*object);
}

}  // namespace

/// A tween while it plays. It is alive until it ends or is killed.
class TweenRun : public Tracked {
public:
    explicit TweenRun(Tween tween) : _tween(std::move(tween)) {}

    bool IsPlaying() const { return Identity().IsAlive(); }
    const Tracked* Target() const { return _tween._target; }
    void Kill() {
        if (IsPlaying()) Expire();
    }

    void Advance() {
        if (!Target()) return Kill();
        if (IsHeldByCover(*Target())) return;

        const float delta = _tween._unscaled ? Time::UnscaledDelta() : Time::Delta();
        // While its clock stands still nothing is shown, not even a tween of no length.
        if (delta == 0) return;

        _time += delta;
        try {
            if (!_tween.Seek(_time, *this)) return;
        } catch (const std::exception& failure) {
            ReportFailure(Target(), failure);
            return Kill();
        }
        // The run has expired by now but stays in the list until `AdvanceAll` clears up, so
        // `_tween` can still be used.
        Kill();
        _tween.ReportDone();
    }

private:
    Tween _tween;
    double _time = 0;
};

void TweenHandle::Kill() const {
    if (_run) _run->Kill();
}

Tween::Tween(const Tracked& target, float seconds, std::function<Setter()> begin)
    : _target(&target), _duration(seconds > 0 ? seconds : 0), _begin(std::move(begin)) {}

Tween Tween::Easing(Ease ease) && {
    _ease = ease;
    return std::move(*this);
}

Tween Tween::After(float delay) && {
    _delay = delay;
    return std::move(*this);
}

Tween Tween::Unscaled(bool unscaled) && {
    _unscaled = unscaled;
    return std::move(*this);
}

Tween Tween::Loops(int count) && {
    _loops = count < 0 ? Forever : std::max(count, 1);
    return std::move(*this);
}

Tween Tween::Yoyo(int loops) && {
    _yoyo = true;
    return std::move(*this).Loops(loops);
}

Tween Tween::OnDone(const Tracked* owner, std::function<void()> call) && {
    _onDone = WhileAlive(owner, std::move(call));
    return std::move(*this);
}

Tween Tween::OnLoop(const Tracked* owner, std::function<void(int)> call) && {
    _onLoop = WhileAlive(owner, std::move(call));
    return std::move(*this);
}

// Starts where everything added so far ends. After a part of 0.1 and a wait of 1, the next starts
// at 1.1; if it lasts 0.5, the chain is 1.6 long.
Tween Tween::Then(Tween next) && {
    _lastPartStart = _duration;
    return std::move(*this).With(std::move(next));
}

// A part that loops forever makes the chain endless, and what `Then` adds after it never starts.
Tween Tween::With(Tween other) && {
    other._delay += _lastPartStart;
    _duration = std::max(_duration, other.Length());
    _parts.push_back(std::move(other));
    return std::move(*this);
}

Tween Tween::Wait(float seconds) && {
    _duration += std::max(seconds, 0.0f);
    return std::move(*this);
}

// An empty chain whose end is the call. The owner is also its target, so it must not be null.
Tween Tween::Call(const Tracked* owner, std::function<void()> call) && {
    return std::move(*this).Then(Chain(*owner).OnDone(owner, std::move(call)));
}

TweenHandle Tween::Play() && {
    return TweenHandle(Global<Runs>().emplace_back(std::make_unique<TweenRun>(std::move(*this))).get());
}

void Tween::KillAll(const Tracked* target) {
    for (const std::unique_ptr<TweenRun>& run : Global<Runs>()) {
        if (run->Target() == target) run->Kill();
    }
}

void Tween::AdvanceAll() {
    Runs& runs = Global<Runs>();
    // Those that a callback starts wait for the next frame.
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
        if (runs[index]->IsPlaying()) runs[index]->Advance();
    }
    std::erase_if(runs, [](const std::unique_ptr<TweenRun>& run) { return !run->IsPlaying(); });
}

double Tween::Length() const {
    return _loops == Forever ? Math::Infinity : _delay + _duration * _loops;
}

bool Tween::Seek(double time, const TweenRun& run) {
    const double elapsed = time - _delay;
    // One long frame may span several loops: with loops of 0.5, a time of 0.8 shows the first
    // one's end, then 0.3 of the second.
    while (_loopsDone != _loops && elapsed > -Tolerance && _target && run.IsPlaying()) {
        const bool loopEnds = elapsed - _loopStart >= _duration - Tolerance;
        Show(loopEnds ? _duration : elapsed - _loopStart, run);
        if (!loopEnds || !run.IsPlaying()) break;

        _loopStart += _duration;
        ++_loopsDone;
        if (_onLoop) _onLoop(_loopsDone);
        // `OnLoop` may have killed the run, and then its end is not reported.
        if (_loopsDone == _loops) return run.IsPlaying();

        for (Tween& part : _parts) part.Restart();
        // Loops of no length run once a frame; otherwise endless ones would never leave this
        // method.
        if (_duration <= Tolerance) break;
    }
    return false;
}

void Tween::Show(double timeInLoop, const TweenRun& run) {
    for (Tween& part : _parts) {
        if (_target && part.Seek(timeInLoop, run)) part.ReportDone();
    }
    if (!_begin) return;

    // Made once and kept by `Restart`, so later loops start from the first one's value.
    if (!_set) _set = _begin();
    const float share = _duration > 0 ? static_cast<float>(timeInLoop / _duration) : 1;
    // `_loopsDone` still counts without the current loop, so it is odd in the second, which runs
    // back from 1 to 0.
    _set(Eased(_ease, _yoyo && _loopsDone % 2 == 1 ? 1 - share : share));
}

void Tween::Restart() {
    _loopsDone = 0;
    _loopStart = 0;
    for (Tween& part : _parts) part.Restart();
}

void Tween::ReportDone() const {
    if (_onDone) _onDone();
}

}  // namespace Engine
