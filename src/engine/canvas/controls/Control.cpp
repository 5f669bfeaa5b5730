/*
 * Keeps what controls share: the ids of the pointers that hold one down, the hover flag and a
 * timed blend of looks. Pointer handlers call BeginTransition, which freezes the look of that
 * moment, before they change any state, so that LiveLook can blend from the frozen look to the one
 * that the new state asks for.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/UIGroup.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

constexpr float TransitionTime = 0.08f;  ///< Seconds.
constexpr float HoveredBrightness = 1.12f, PressedBrightness = 0.85f;
constexpr Shade Disabled{.alpha = 0.85f, .brightness = 0.68f, .saturation = 0.15f};

struct SoundRoute {
    std::function<void(const AudioClip&)> play = [](const AudioClip& clip) { Audio::Play(&clip); };
};

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_interactable)
        .Field("reacts", &Control::_reacts)
        .Field("pressScale", &Control::_pressScale)
        .Field("sound", &Control::_sound)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
    // The walk starts at the control's own object, so a group beside it counts too, while a
    // disabled group is passed over.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Find<UIGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Release();
}

Control::Look Control::CurrentLook() const {
    if (!_reacts || Kind().empty()) return {};

    // A group that locks a whole window, as while it opens, does not grey it.
    return _interactable ? LiveLook() : Look{Disabled};
}

void Control::RouteSounds(std::function<void(const AudioClip&)> play) {
    Global<SoundRoute>().play = std::move(play);
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;

    BeginTransition();
    _pointers.push_back(event.id);
    if (_pointers.size() == 1) OnPressChanged(true);
}

void Control::OnPointerUp(const PointerEvent& event) {
    BeginTransition();
    // A pointer whose press was refused, or that Release has already dropped, has no id here, so
    // its release reports nothing.
    if (std::erase(_pointers, event.id) > 0 && _pointers.empty()) OnPressChanged(false);
}

void Control::OnHover(bool hovered) {
    BeginTransition();
    _hovered = hovered && IsInteractable();
}

void Control::OnDisable() {
    _hovered = false;
    Release();
}

void Control::PlaySound() const {
    if (_sound) Global<SoundRoute>().play(*_sound);
}

void Control::BeginTransition() {
    _previousLook = LiveLook();
    _transitionStart = Time::Unscaled();
}

Control::Look Control::LiveLook() const {
    const float progress = static_cast<float>(Time::Unscaled() - _transitionStart) / TransitionTime;
    // A press outranks hovering. From rest, 0.04 s after the mouse arrives, progress is 0.5 and
    // brightness 1.06.
    const float brightness = IsPressed() ? PressedBrightness : _hovered ? HoveredBrightness : 1;
    return {{.brightness = Math::Lerp(_previousLook.shade.brightness, brightness, progress)},
            Math::Lerp(_previousLook.scale, IsPressed() ? _pressScale : 1, progress)};
}

void Control::Release() {
    // The list is emptied before the call, so IsPressed is already false inside it and a second
    // Release does nothing.
    if (!std::exchange(_pointers, {}).empty()) OnPressChanged(false);
}

}  // namespace Engine
