/*
 * Links a toggle to one item and raises OnSelected with that item when the toggle turns on. User
 * changes and SetSelected meet in OnToggleValueChanged.
 */
#include "screens/menu/UIItemToggle.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Toggle.h"
#include "progression/items/ItemData.h"

using namespace Engine;

REGISTER_TYPE(UIItemToggle);

void UIItemToggle::Describe(Type<UIItemToggle>& type) {
    type.Field("toggle", &UIItemToggle::_toggle)
        .Field("label", &UIItemToggle::_label)
        .Field("data", &UIItemToggle::_data)
        .Method("OnToggleValueChanged", &UIItemToggle::OnToggleValueChanged);
}

bool UIItemToggle::Selected() const {
    return _toggle && _toggle->IsOn();
}

void UIItemToggle::SetSelected(bool selected) {
    // Silently, so that content bound to the toggle does not raise the event a second time.
    if (_toggle) _toggle->SetOnSilently(selected);
    // The silent change raises nothing itself, so the handler is called by hand, even if the
    // toggle was already on.
    OnToggleValueChanged(selected);
}

void UIItemToggle::OnToggleValueChanged(bool selected) {
    // Turning off is not announced.
    if (selected) OnSelected.Raise(_data.Get());
}

void UIItemToggle::SetData(ItemData* data) {
    _data = data;
    UpdateUI();
}

void UIItemToggle::UpdateUI() {
    // Null data leaves the previous title in place.
    if (_data && _label) _label->SetText(_data->Title());
}
