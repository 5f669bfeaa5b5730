/*
 * Turns queued device events into the key, pointer, text and named-input state that the queries
 * read, all of it kept in one `Devices`. `Inject` only queues; `BeginFrame` clears what lasts a
 * single frame, settles who has the mouse, and applies the queue in order. `PublishButtons` moves
 * the named buttons on separately, so that controls can still set them after `BeginFrame`.
 * `BeginFixedStep` moves keys and buttons on for fixed-step code.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/Application.h"
#include "engine/core/Global.h"
#include "engine/input/InputEvents.h"
#include "engine/input/NamedInputs.h"
#include "engine/scene/Object.h"

namespace Engine::Input {
namespace {

/// A wish that holds while any living owner has it.
class Claims {
public:
    void Set(const Tracked& owner, bool claimed) {
        // Taking the owner out first keeps a repeated claim from being listed twice; owners that
        // have died go at the same time.
        std::erase_if(_owners, [&](const Tracked* other) { return !other || other == &owner; });
        if (claimed) _owners.push_back(&owner);
    }

    bool Any() const {
        // A dead owner stays listed until the next `Set`, so it has to be passed over here.
        return std::ranges::any_of(_owners, [](const Tracked* owner) { return owner != nullptr; });
    }

private:
    std::vector<Ref<const Tracked>> _owners;
};

constexpr std::array MouseButtons{Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};

struct Devices {
    std::vector<DeviceEvent> queue;
    NamedInputs named;
    NamedInputs::Keys keys;
    std::string typedText;
    std::vector<PointerChange> pointerChanges;
    std::vector<PointerChange> pointersDown;  ///< The last change of each.
    Vec2 mousePosition;
    float wheel = 0;
    Claims typists, captureWanted, hidePointer;
    std::vector<Ref<const Object>> windows;
    bool mouseCaptured = false;
    bool touchMode = false;

    Switch& KeyState(Key key) {
        const auto index = static_cast<std::size_t>(key);
        // A value outside the array falls back to the entry of `Key::None`.
        return keys[index < keys.size() ? index : 0];
    }

    void SetKey(Key key, bool down) {
        if (key == Key::None) return;

        KeyState(key).Set(down);
        // A release is passed on even while someone types; otherwise a button held since before
        // the typing began would stay held after its key came up.
        if (!down || !typists.Any()) named.FollowKeys(keys);
    }

    void Apply(const KeyChange& change) {
        // While the mouse is free its buttons never reach the key states: the left one acts as a
        // pointer and the others are dropped.
        if (!mouseCaptured && std::ranges::count(MouseButtons, change.key)) {
            if (change.key != Key::MouseLeft) return;
            return Apply(
                PointerChange{change.down ? PointerPhase::Down : PointerPhase::Up, MousePointer, mousePosition});
        }
        // This runs for each down event, so a repeating key adds a character each time.
        if (change.down && change.key == Key::Backspace) typedText += '\b';
        if (change.down && change.key == Key::Return) typedText += '\n';
        SetKey(change.key, change.down);
    }

    void Apply(const TextEntry& entry) { typedText += entry.text; }

    void Apply(const PointerChange& change) {
        // A pointer that is still down is put back below with its new position, so the list holds
        // one entry for each.
        const bool wasDown = std::erase_if(pointersDown, [&](auto& pointer) { return pointer.id == change.id; }) > 0;
        const bool moves = change.phase == PointerPhase::Move;
        if (change.phase == PointerPhase::Down || (moves && wasDown)) pointersDown.push_back(change);

        const bool hovers = moves && change.id == MousePointer && !touchMode;
        // An `Up` or `Cancel` for a pointer that is not down is dropped. A finger's down, move and
        // up are all reported, but a second up is not.
        if (wasDown || hovers || change.phase == PointerPhase::Down) pointerChanges.push_back(change);
    }

    void Apply(const MouseMotion& motion) {
        // The stored position stands still during capture; only the movement counts, and it goes
        // to the named axes.
        if (mouseCaptured) return named.AddMouseMotion({motion.delta, 0});

        mousePosition = motion.position;
        Apply(PointerChange{PointerPhase::Move, MousePointer, mousePosition});
    }

    void Apply(const WheelTurn& turn) {
        if (mouseCaptured) return named.AddMouseMotion({0, 0, turn.notches});
        wheel += turn.notches;
    }

    void Apply(ReleaseAll) {
        for (Switch& key : keys) key.Set(false);
        named.ReleaseControls();
        // Comes after the keys are released, so that the axes and buttons are worked out from keys
        // that are all up.
        named.FollowKeys(keys);
        for (const PointerChange& pointer : std::exchange(pointersDown, {}))
            pointerChanges.push_back({PointerPhase::Cancel, pointer.id, pointer.position});
    }

    /// A button that is down when the mouse changes its role lets go of what it held.
    void UpdateCapture() {
        // A window that has become inactive is forgotten, so it has to call `FreeMouseWhileActive`
        // again when it reopens.
        std::erase_if(windows, [](const Object* window) { return !window || !window->IsActiveInScene(); });
        const bool captured = !touchMode && Application::IsFocused() && !Application::IsPaused() &&
                              captureWanted.Any() && windows.empty();
        if (std::exchange(mouseCaptured, captured) == captured) return;

        // Uses `SetKey` because `Apply` would treat a button of the now free mouse as a pointer.
        // The cancel after it is reported only if the mouse pointer was down.
        for (const Key button : MouseButtons) SetKey(button, false);
        Apply(PointerChange{PointerPhase::Cancel, MousePointer, mousePosition});
    }
};

Devices& State() {
    return Global<Devices>();
}

}  // namespace

float AxisValue(std::string_view name) {
    const NamedInputs::NamedAxis& axis = State().named.AxisNamed(name);
    // The sum is not limited: a control at 1 and a key at 1 give 2, while a control at 1 and a key
    // at -1 give 0.
    return axis.value + axis.fromKeys + axis.motion;
}

void SetAxis(std::string_view name, float value) {
    NamedInputs::NamedAxis& axis = State().named.AxisNamed(name);
    axis.value = value;
    axis.motion = 0;
}

void NudgeAxis(std::string_view name, float amount) {
    State().named.AxisNamed(name).motion += amount;
}

bool IsHeld(std::string_view button) {
    return State().named.ButtonNamed(button).state.IsHeld();
}

bool WasPressed(std::string_view button) {
    return State().named.ButtonNamed(button).state.WasPressed();
}

bool WasReleased(std::string_view button) {
    return State().named.ButtonNamed(button).state.WasReleased();
}

void SetButton(std::string_view button, bool held) {
    NamedInputs::NamedButton& named = State().named.ButtonNamed(button);
    // Only the control's share changes; what the keys hold is kept apart in `byKeys`.
    named.byControl = held;
    named.Update();
}

bool IsHeld(Key key) {
    return State().KeyState(key).IsHeld();
}

bool WasPressed(Key key) {
    return State().KeyState(key).WasPressed();
}

bool WasReleased(Key key) {
    return State().KeyState(key).WasReleased();
}

const std::string& TypedText() {
    return State().typedText;
}

void SetTyping(const Tracked& typist, bool typing) {
    State().typists.Set(typist, typing);
}

bool IsTyping() {
    return State().typists.Any();
}

std::span<const PointerChange> PointerChanges() {
    // This looks into the live list, which the next `BeginFrame` clears, so copy whatever must
    // last longer.
    return State().pointerChanges;
}

Vec2 MousePosition() {
    return State().mousePosition;
}

float Wheel() {
    return State().wheel;
}

void WantMouseCaptured(const Tracked& owner, bool wanted) {
    State().captureWanted.Set(owner, wanted);
}

void FreeMouseWhileActive(const Object& window) {
    State().windows.push_back(&window);
}

bool IsMouseCaptured() {
    return State().mouseCaptured;
}

void WantPointerHidden(const Tracked& owner, bool wanted) {
    State().hidePointer.Set(owner, wanted);
}

bool IsPointerHidden() {
    return State().hidePointer.Any();
}

void SetTouchMode(bool on) {
    // A captured mouse is let go at the next `BeginFrame`, when capture is decided again.
    State().touchMode = on;
}

bool IsTouchMode() {
    return State().touchMode;
}

void Inject(DeviceEvent event) {
    State().queue.push_back(std::move(event));
}

void BeginFrame() {
    Devices& devices = State();
    devices.typedText.clear();
    devices.pointerChanges.clear();
    devices.wheel = 0;
    for (NamedInputs::NamedAxis& axis : devices.named.axes) axis.motion = 0;

    // Settled before the queue, so that all of this frame's events meet the mouse in the same
    // role.
    devices.UpdateCapture();
    for (const DeviceEvent& event : devices.queue) std::visit([&](const auto& kind) { devices.Apply(kind); }, event);
    devices.queue.clear();
    // Follows the queue, so the switches move on with this frame's changes already set.
    for (Switch& key : devices.keys) key.NextFrame();
}

void PublishButtons() {
    for (NamedInputs::NamedButton& button : State().named.buttons) button.state.NextFrame();
}

void BeginFixedStep() {
    for (Switch& key : State().keys) key.NextFixedStep();
    for (NamedInputs::NamedButton& button : State().named.buttons) button.state.NextFixedStep();
}

}  // namespace Engine::Input
