#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

class SequenceRun;

/// A coroutine that a component runs over several frames: see `Component::Start`. Inside it:
///
///     co_await NextFrame();   co_await EndOfFrame();      co_await FixedStep();
///     co_await Seconds(0.5f); co_await RealSeconds(0.5f);
///     co_await Reload();      // runs another sequence as a part of this one; its exceptions arrive here
///     co_await handle;        // waits until a started sequence has ended or was stopped
///
/// Take parameters by value, and never make a capturing lambda a sequence: neither outlives the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Return : std::suspend_always {
            void await_suspend(Frame frame) noexcept;
        };

        SequenceRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    /// An empty sequence, which ends at once.
    Sequence() = default;
    Sequence(Sequence&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Sequence& operator=(Sequence other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Sequence() {
        if (_frame) _frame.destroy();
    }

    bool IsEmpty() const { return !_frame; }

    bool await_ready() const { return IsEmpty(); }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class SequenceRun;

    explicit Sequence(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a sequence waits for. It may be kept and awaited again.
struct Wait : std::suspend_always {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };

    Kind kind = Kind::Frame;
    float seconds = 0;

    void await_suspend(Sequence::Frame frame) const;
};

/// Until after the next frame's frame hooks.
inline Wait NextFrame() {
    return {{}, Wait::Kind::Frame};
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {{}, Wait::Kind::EndOfFrame};
}
/// Until after the next fixed step's physics.
inline Wait FixedStep() {
    return {{}, Wait::Kind::FixedStep};
}
/// Game time; always at least one frame.
inline Wait Seconds(float seconds) {
    return {{}, Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {{}, Wait::Kind::RealSeconds, seconds};
}

/// A started sequence or delayed call. Dropping the handle does not stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Ref<SequenceRun> run) : _run(run) {}

    bool IsRunning() const { return _run != nullptr; }
    /// Harmless when it has ended. A sequence that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Sequence::Frame frame) const;
    void await_resume() const {}

private:
    Ref<SequenceRun> _run;
};

}  // namespace Engine
