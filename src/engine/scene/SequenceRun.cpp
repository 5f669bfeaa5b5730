/*
 * Runs coroutines over many frames from one global list. An awaitable never resumes a coroutine
 * itself: it tells its run either which one to go on with at once (`Enter`) or what to wait for
 * (`Await`), and control falls back to the loop in `Resume`. `ResumeAll` resumes the runs due in a
 * phase and then frees those that have ended. Stopping a run only expires its identity, so its
 * coroutine frames outlive the call that stopped it.
 */
#include "engine/scene/SequenceRun.h"

#include "engine/Application.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// Frame lengths are doubles and waits are floats: 6 frames at 60 a second must count as 0.1f.
constexpr double Tolerance = 1e-6;

struct Schedule {
    std::vector<std::unique_ptr<SequenceRun>> runs;
    std::int64_t pass = 0;
};

}  // namespace

SequenceRun::SequenceRun(Component& owner, Sequence sequence, Kind kind)
    : _owner(owner), _root(std::move(sequence)), _kind(kind), _waiting(_root._frame) {
    // The awaitables find their run through the promise, so this must be set before the first
    // resume.
    _root._frame.promise().run = this;
    ++_owner._runCount;
}

SequenceHandle SequenceRun::Start(Component& owner, Sequence sequence, Kind kind) {
    SequenceRun& run =
        *Global<Schedule>().runs.emplace_back(std::make_unique<SequenceRun>(owner, std::move(sequence), kind));
    const SequenceHandle handle(&run);
    run.Resume();
    return handle;
}

void SequenceRun::ResumeAll(Phase phase) {
    Schedule& schedule = Global<Schedule>();
    ++schedule.pass;
    for (std::size_t index = 0; index < schedule.runs.size(); ++index) {
        SequenceRun& run = *schedule.runs[index];
        // A sequence resumed here may start another, which is appended and reached by this same
        // loop. If that one awaits a fixed step in the fixed step phase, only the pass number
        // keeps it from being resumed again at once.
        if (!run.IsRunning() || run._pass == schedule.pass || !run.IsDue(phase)) continue;

        if (!Application::IsCovered(run._owner.Owner())) run.Resume();
    }

    // Stopped runs are freed only here, when none can be executing, and outside the list, which the destructors of
    // their locals may add to.
    std::vector<std::unique_ptr<SequenceRun>> ended;
    for (std::unique_ptr<SequenceRun>& run : schedule.runs) {
        if (!run->IsRunning()) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(schedule.runs, nullptr);
}

void SequenceRun::StopAll(const Component& owner, Kind kind) {
    if (owner._runCount == 0) return;

    // `Stop` leaves the list as it is, so this loop may also run while `ResumeAll` is walking it.
    for (const std::unique_ptr<SequenceRun>& run : Global<Schedule>().runs) {
        if (run->IsRunning() && &run->_owner == &owner && run->_kind == kind) run->Stop();
    }
}

void SequenceRun::Stop() {
    if (!IsRunning()) return;

    --_owner._runCount;
    Expire();
}

void SequenceRun::Await(const Wait& wait, Sequence::Frame frame) {
    _waiting = frame;
    _wait = wait.kind;
    _dueTime = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::Real()) + wait.seconds - Tolerance;
    // `Seconds(0)` begun in frame 7 has its due time behind it already, but still waits for frame
    // 8.
    _firstFrame = Time::FrameCount() + 1;
    _pass = Global<Schedule>().pass;
}

void SequenceRun::Await(Ref<SequenceRun> other, Sequence::Frame frame) {
    Await(NextFrame(), frame);
    // The other overload need not clear this: a run that awaits another is not due until the
    // reference has become null.
    _awaited = other;
}

bool SequenceRun::IsDue(Phase phase) const {
    if (_wait == Wait::Kind::FixedStep) return phase == Phase::AfterFixedStep;
    if (_wait == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::AfterFrameHooks || Time::FrameCount() < _firstFrame || _awaited) return false;
    return _wait == Wait::Kind::Frame || (_wait == Wait::Kind::Seconds ? Time::Now() : Time::Real()) >= _dueTime;
}

void SequenceRun::Resume() {
    // Nested sequences hand over through `_next` rather than resume each other, so the stack stays flat.
    for (_next = _waiting; _next && IsRunning();) std::exchange(_next, {}).resume();
    // Still suspended, at a wait or because it was stopped on the way.
    if (!_root._frame.done()) return;

    Guarded(&_owner, [this] { _root.await_resume(); });
    Stop();
}

void Sequence::promise_type::Return::await_suspend(Frame frame) noexcept {
    // The root has no caller, so an empty frame is entered and the loop in `Resume` ends.
    frame.promise().run->Enter(frame.promise().caller);
}

void Sequence::await_suspend(Frame caller) {
    _frame.promise().caller = caller;
    _frame.promise().run = caller.promise().run;
    caller.promise().run->Enter(_frame);
}

void Sequence::await_resume() const {
    if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Sequence::Frame frame) const {
    frame.promise().run->Await(*this, frame);
}

void SequenceHandle::Stop() const {
    if (_run) _run->Stop();
}

void SequenceHandle::await_suspend(Sequence::Frame frame) const {
    frame.promise().run->Await(_run, frame);
}

}  // namespace Engine
