/*
 * Plays a set of tracks along one position, counted in loops from the start. A run with an end
 * goes to Tweens::Value, whose setter calls MoveTo; an endless one only notes its clock and joins
 * a shared list, and stands still until ShowEndlessRuns works out its position. Both paths meet in
 * MoveTo, which turns the position into a time for the tracks. Play stops the old run first, so
 * the two kinds never overlap.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

/// The tweeners whose runs are endless, in the order in which they started.
std::vector<Ref<Tweener>>& EndlessRuns() {
    return Global<std::vector<Ref<Tweener>>>();
}

}  // namespace

REGISTER_TYPE(Tweener);

void Tweener::Describe(Type<Tweener>& type) {
    type.Field("tracks", &Tweener::_tracks)
        .Field("duration", &Tweener::_duration)
        .Field("delay", &Tweener::_delay)
        .Field("ease", &Tweener::_ease)
        .Field("loops", &Tweener::_loops)
        .Field("yoyo", &Tweener::_yoyo)
        .Field("unscaled", &Tweener::_unscaled)
        .Field("playOnEnable", &Tweener::_playOnEnable)
        .Field("onComplete", &Tweener::_onComplete)
        .Readout("playing", &Tweener::IsPlaying)
        .Method("PlayForwards", &Tweener::PlayForwards)
        .Method("PlayBackwards", &Tweener::PlayBackwards)
        .Method("Restart", &Tweener::Restart)
        .Method("Rewind", &Tweener::Rewind);
}

void Tweener::Restart() {
    Rewind();
    PlayForwards();
}

void Tweener::Rewind() {
    Stop();
    MoveTo(0);
}

void Tweener::Stop() {
    _run.Kill();
    // The list holds this tweener only while _endless has a value, so it is searched only then,
    // and a second Stop leaves it alone.
    if (std::exchange(_endless, std::nullopt)) std::erase(EndlessRuns(), Ref<Tweener>(this));
}

void Tweener::ShowEndlessRuns() {
    std::erase_if(EndlessRuns(), [](const Ref<Tweener>& tweener) { return !tweener; });
    for (Tweener* tweener : EndlessRuns()) tweener->ShowEndless();
}

void Tweener::Complete() {
    if (!IsPlaying() || IsEndless()) return;

    Stop();
    MoveTo(_goal);
    Report();
}

void Tweener::OnEnable() {
    if (_playOnEnable) Restart();
}

void Tweener::OnDisable() {
    if (_playOnEnable) Stop();
}

void Tweener::OnDestroy() {
    Stop();
}

void Tweener::Play(float goal) {
    Stop();
    // Set before IsEndless reads it: with _loops at -1, playing to 2 is endless, but playing back
    // to 0 has an end.
    _goal = goal;
    MoveTo(_position);

    const float start = _position;
    if (IsEndless()) {
        _endless = Endless{start, Clock() + (IsAtStart() ? _delay : 0)};
        EndlessRuns().push_back(this);
        return;
    }
    const float finish = goal;
    const auto move = [this](float position) { MoveTo(position); };
    // Time grows with distance, which keeps the speed: from 3 back to 1 at 0.25 seconds a loop
    // takes 0.5. Linear, because MoveTo hands _ease to the tracks, and easing here too would apply
    // on top of it.
    _run = Tweens::Value(*this, start, finish, _duration * std::abs(finish - start), move)
               .Easing(Ease::Linear)
               .After(IsAtStart() && goal > 0 ? _delay : 0)
               .Unscaled(_unscaled)
               .OnDone(this, [this] { Report(); })
               .Play();
}

void Tweener::ShowEndless() {
    const double seconds = Clock() - _endless->start;
    if (seconds <= 0 || _duration <= 0) return;

    // From 0.5, after 0.75 seconds at 0.25 a loop, 0.5 + 3 = 3.5 leaves 1.5 of the two loops.
    MoveTo(static_cast<float>(std::fmod(_endless->from + seconds / _duration, static_cast<double>(End()))));
}

void Tweener::MoveTo(float position) {
    _position = position;
    // A whole position belongs to the loop it finishes: 2 has one loop before it and gives time 1,
    // the end, where a plain fraction would jump back to 0. The max keeps position 0 at time 0.
    const float loopsBefore = std::max(std::ceil(position) - 1, 0.0f);
    const float time = _yoyo ? Math::PingPong(position, 1) : position - loopsBefore;
    for (TweenTrack& track : _tracks) track.Show(Owner(), time, _ease);
}

void Tweener::Report() {
    _onComplete.Invoke();
    OnCompleted.Raise();
}

}  // namespace Engine
