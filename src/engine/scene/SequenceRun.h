#pragma once

#include <cstdint>

#include "engine/scene/Sequence.h"

namespace Engine {

class Component;

/// One started sequence with those it is awaiting, and the schedule of all of them. It is alive while it is running.
class SequenceRun : public Tracked {
public:
    enum class Phase { AfterFixedStep, AfterFrameHooks, EndOfFrame };
    enum class Kind { Sequence, DelayedCall };

    SequenceRun(Component& owner, Sequence sequence, Kind kind);

    /// Runs the sequence up to its first wait.
    static SequenceHandle Start(Component& owner, Sequence sequence, Kind kind);
    /// Resumes, in the order they were started, the runs whose wait ends in this phase.
    static void ResumeAll(Phase phase);
    static void StopAll(const Component& owner, Kind kind);

    void Stop();

    // What the awaitables ask of the run that awaits them.
    void Enter(Sequence::Frame frame) { _next = frame; }
    void Await(const Wait& wait, Sequence::Frame frame);
    void Await(Ref<SequenceRun> other, Sequence::Frame frame);

private:
    bool IsRunning() const { return Identity().IsAlive(); }
    bool IsDue(Phase phase) const;
    void Resume();

    Component& _owner;  ///< It stops its runs before it goes.
    Sequence _root;
    Kind _kind;
    Sequence::Frame _next;     ///< The coroutine to go on with at once.
    Sequence::Frame _waiting;  ///< The coroutine to go on with after the wait.
    Wait::Kind _wait = Wait::Kind::Frame;
    Ref<SequenceRun> _awaited;
    double _dueTime = 0;
    std::int64_t _firstFrame = 0;  ///< The earliest frame in which the wait can end.
    std::int64_t _pass = 0;        ///< The resuming pass in which the wait began.
};

}  // namespace Engine
