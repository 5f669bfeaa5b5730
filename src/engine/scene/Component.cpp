/*
 * Carries a component through its life: created once, then switched on and off as its own flag and
 * its object's activity change. Sequences and delayed calls both run through `SequenceRun`, but
 * are told apart by kind so that each can be stopped alone. The default hooks do bookkeeping:
 * reaching one takes this component, or its whole type, off that hook's listeners. `Create` has to
 * come before `UpdateRunning`, which keeps an uncreated component from running.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SequenceRun.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Both parameters are taken by value because a coroutine keeps its own copies, which must outlast
// the wait.
Sequence CallOnce(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Sequence CallRepeatedly(Component* owner, float interval, float firstDelay, std::function<void()> call) {
    // Counted from the start, so that the calls do not drift by a part of a frame each.
    for (double due = Time::Now() + firstDelay;; due += interval) {
        // If the call due at 1 s is made at 1.02 s, the next wait is 0.98 s, so the following one
        // is still due at 2 s.
        co_await Seconds(static_cast<float>(due - Time::Now()));
        Guarded(owner, call);
    }
}

}  // namespace

std::string Component::LogName() const {
    return _owner ? fmt::format("{}:{}", _owner->Path(), _type->name) : Tracked::LogName();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

SequenceHandle Component::Start(Sequence sequence) {
    // `Call` passes on whatever its method returned, so an empty sequence is dropped without a
    // warning.
    if (sequence.IsEmpty() || _destroying) return {};
    if (_owner->IsActiveInScene()) return SequenceRun::Start(*this, std::move(sequence), SequenceRun::Kind::Sequence);

    Log::Warning("{}: a sequence cannot start on an inactive object", LogName());
    return {};
}

void Component::StopAllSequences() {
    SequenceRun::StopAll(*this, SequenceRun::Kind::Sequence);
}

SequenceHandle Component::After(float seconds, std::function<void()> call) {
    // Unlike `Start`, this accepts an inactive object and refuses only templates and components
    // being destroyed.
    if (_destroying || _owner->IsTemplate()) return {};
    return SequenceRun::Start(*this, CallOnce(seconds, std::move(call)), SequenceRun::Kind::DelayedCall);
}

SequenceHandle Component::Every(float interval, float firstDelay, std::function<void()> call) {
    if (_destroying || _owner->IsTemplate()) return {};

    Sequence calls = CallRepeatedly(this, interval, firstDelay, std::move(call));
    return SequenceRun::Start(*this, std::move(calls), SequenceRun::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    SequenceRun::StopAll(*this, SequenceRun::Kind::DelayedCall);
}

void Component::Call(const TypeInfo::Method& method, const Argument& argument) {
    Guarded(this, [&] { Start(method.call(*this, argument)); });
}

void Component::WatchMoves() {
    // The object's flag lets `MarkMoved` skip its components altogether when none of them watches.
    _watchesMoves = _owner->_hasMoveWatcher = true;
}

void Component::OnTriggerEnter(Collider&) {
    FallSilent(TouchHook::TriggerEnter);
}

void Component::OnTriggerStay(Collider&) {
    FallSilent(TouchHook::TriggerStay);
}

void Component::OnTriggerExit(Collider&) {
    FallSilent(TouchHook::TriggerExit);
}

void Component::OnCollisionEnter(const Collision&) {
    FallSilent(TouchHook::CollisionEnter);
}

void Component::OnCollisionStay(const Collision&) {
    FallSilent(TouchHook::CollisionStay);
}

void Component::OnCollisionExit(const Collision&) {
    FallSilent(TouchHook::CollisionExit);
}

void Component::FallSilent(TouchHook hook) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    // The bit lets each hook lower the owner's count only once. `Object::Release` sets all the
    // bits, so a later call changes nothing.
    if (!_owner || (_silentTouches & bit)) return;

    _silentTouches |= bit;
    --_owner->_touchListeners[static_cast<std::size_t>(hook)];
}

void Component::OnFixedStep() {
    // One call speaks for the whole type, because whether a hook is overridden depends on the
    // class and not on the instance.
    World::Get().StrikeOff(*_type, World::Hook::FixedStep);
}

void Component::OnFrame() {
    World::Get().StrikeOff(*_type, World::Hook::Frame);
}

void Component::OnLateFrame() {
    World::Get().StrikeOff(*_type, World::Hook::LateFrame);
}

void Component::OnOverlay() {
    World::Get().StrikeOff(*_type, World::Hook::Overlay);
}

void Component::Create() {
    if (_created || _destroying || !_owner->IsActiveInScene()) return;

    // Set before the hook, so that `OnCreate` cannot lead to a second creation.
    _created = true;
    Guarded(this, [this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool running = _enabled && _created && !_destroying && _owner->IsActiveInScene();
    // The new state is stored before any hook runs, so `Listen` already works inside `OnEnable`,
    // and a repeated update does nothing.
    if (std::exchange(_running, running) == running) return;

    // Becomes 1 at the first enable and 2 at the next disable, so list entries made under an
    // earlier number no longer count.
    ++_stint;
    if (running) World::Get().Schedule(*this);
    // Before the disable hook, which may raise what it listened to.
    if (!running) _listener.reset();
    Guarded(this, [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Engine
