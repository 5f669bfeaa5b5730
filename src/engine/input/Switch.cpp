#include "engine/input/Switch.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Beyond this, whole presses are dropped rather than played back late.
constexpr int LongestBacklog = 4;

}  // namespace

void Switch::Set(bool held) {
    if (held == _held) return;

    _held = held;
    _frame.Note();
    _fixedStep.Note();
}

void Switch::NextFrame() {
    _frame.Advance();
    if (Time::Delta() > 0) return;

    // A press made while game time stands must not act when it moves again. Only a release is still owed.
    const bool owesRelease = _fixedStep.held && !_held;
    _fixedStep = {.held = _held || owesRelease, .backlog = owesRelease ? 1 : 0};
}

const Switch::View& Switch::Observer() const {
    return Time::InFixedStep() ? _fixedStep : _frame;
}

void Switch::View::Note() {
    if (++backlog > LongestBacklog) backlog -= 2;
}

void Switch::View::Advance() {
    changed = backlog > 0;
    if (!changed) return;

    held = !held;
    --backlog;
}

}  // namespace Engine
