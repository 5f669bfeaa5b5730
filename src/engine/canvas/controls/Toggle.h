#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// Allows only one of the toggles below its object to be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a click on the toggle that is on switches it off.
    bool AllowsNone() const { return _allowNone; }

private:
    bool _allowNone = false;
};

/// A switch, a check box or a tab. It shows its state by activating objects.
class Toggle final : public Control, public IClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    Toggle() : Control(true, 0.97f) {}

    Event<bool> OnChanged;  ///< Raised on a real change only, after the calls that content has bound.

    bool IsOn() const { return _on; }
    /// The others of its group go off first.
    void SetOn(bool on) { Set(on, true); }
    /// Tells nobody, nor do the others of its group.
    void SetOnSilently(bool on) { Set(on, false); }

    std::string_view Kind() const override { return "toggle"; }
    bool Calls(std::string_view method) const override { return _onChanged.Calls(method); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override { ShowState(); }

    void Set(bool on, bool notifies);
    void SwitchOthersOff(bool notifies);
    void ShowState();
    const ToggleGroup* Group() const;

    bool _on = false;
    std::vector<Ref<Object>> _whenOn, _whenOff;
    Action _onChanged;
};

}  // namespace Engine
