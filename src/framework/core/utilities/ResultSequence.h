#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace QMFramework {

struct SequenceCancelled : std::runtime_error {
    SequenceCancelled() : std::runtime_error("the sequence was cancelled") {}
};

/// A running sequence that ends with a result, an error or a cancellation. Copies refer to the same run.
///
///     Engine::Sequence Roll(ResultSequence<int> result) {
///         co_await Engine::Seconds(1);
///         co_await result.Yield(6);
///     }
///
///     const auto roll = StartResultSequence<int>(*this, Roll);
///     co_await roll.InternalSequence();
///     Show(roll.Value());
template <class T>
class ResultSequence {
public:
    using Steps = std::function<Engine::Sequence(ResultSequence)>;

    ResultSequence(Engine::Component& owner, const Steps& wrapped) {
        _run->handle = owner.Start(WrapperSequence(*this, wrapped(*this)));
        // A result that came before the first wait found no handle to stop.
        if (_run->hasFinished) _run->handle.Stop();
    }

    /// For the steps to await: it ends them, with this result.
    [[nodiscard]] std::suspend_always Yield(T value) const {
        if (!_run->hasFinished) _run->value = std::move(value);
        Finish();
        return {};
    }

    /// Throws the error that ended the steps, or `std::logic_error` while there is no result.
    const T& Value() const {
        if (_run->failure) std::rethrow_exception(_run->failure);
        if (!HasValue()) throw std::logic_error("the sequence has no result");
        return *_run->value;
    }
    bool HasValue() const { return _run->value.has_value(); }
    bool IsCancelled() const { return _run->isCancelled; }

    /// Raised once, however it ends.
    Engine::Event<>& Finished() const { return _run->finished; }
    Engine::SequenceHandle InternalSequence() const { return _run->handle; }

    void Cancle() const {
        if (_run->hasFinished) return;

        _run->isCancelled = true;
        _run->failure = std::make_exception_ptr(SequenceCancelled());
        Finish();
    }

    explicit operator Engine::SequenceHandle() const { return InternalSequence(); }
    explicit operator T() const { return Value(); }

private:
    struct Run {
        Engine::SequenceHandle handle;
        Engine::Event<> finished;
        std::optional<T> value;
        std::exception_ptr failure;
        bool isCancelled = false, hasFinished = false;
    };

    static Engine::Sequence WrapperSequence(ResultSequence self, Engine::Sequence wrapped) {
        try {
            co_await wrapped;
        } catch (const std::exception&) {
            if (!self._run->hasFinished) self._run->failure = std::current_exception();
        }
        self.Finish();
    }

    void Finish() const {
        // A handler may drop the last copy of this.
        const std::shared_ptr<Run> run = _run;
        if (std::exchange(run->hasFinished, true)) return;

        run->handle.Stop();
        run->finished.Raise();
        run->finished.Clear();
    }

    std::shared_ptr<Run> _run = std::make_shared<Run>();
};

inline namespace ResultSequenceExtensions {

template <class T>
ResultSequence<T> StartResultSequence(Engine::Component& owner, const typename ResultSequence<T>::Steps& wrapped) {
    return {owner, wrapped};
}

}  // namespace ResultSequenceExtensions
}  // namespace QMFramework
