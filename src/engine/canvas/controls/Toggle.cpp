/*
 * Keeps an on/off state and shows it by activating one list of objects after deactivating the
 * other. A click passes through SetOn to Set, which first switches off the other toggles of the
 * nearest enabled group, then shows the state, then notifies.
 */
#include "engine/canvas/controls/Toggle.h"

namespace Engine {

REGISTER_TYPE(ToggleGroup);
REGISTER_TYPE(Toggle);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowNone", &ToggleGroup::_allowNone);
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("on", &Toggle::_on)
        .Field("whenOn", &Toggle::_whenOn)
        .Field("whenOff", &Toggle::_whenOff)
        .Field("onChanged", &Toggle::_onChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || (_on && Group() && !Group()->AllowsNone())) return;

    PlaySound();
    SetOn(!_on);
}

void Toggle::Set(bool on, bool notifies) {
    // The new state is stored before anyone else is told, so a nested call with the same value
    // ends here.
    if (std::exchange(_on, on) == on) return;

    if (on) SwitchOthersOff(notifies);
    // One of those may have answered by switching this back.
    if (_on != on) return;

    ShowState();
    if (!notifies) return;

    _onChanged.Invoke(on);
    OnChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notifies) {
    const ToggleGroup* group = Group();
    if (!group) return;

    for (Toggle* other : group->Owner().FindAllInChildren<Toggle>(Inactive::Include)) {
        // `_on` is read again on each pass, since a listener of the toggle just switched off may
        // have switched this one off too.
        if (_on && other != this && other->Group() == group) other->Set(false, notifies);
    }
}

void Toggle::ShowState() {
    // Deactivating comes first, so an object in both lists ends up active.
    for (Object* object : _on ? _whenOff : _whenOn) {
        if (object) object->SetActive(false);
    }
    for (Object* object : _on ? _whenOn : _whenOff) {
        if (object) object->SetActive(true);
    }
}

const ToggleGroup* Toggle::Group() const {
    const auto* group = FindInParents<ToggleGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

}  // namespace Engine
