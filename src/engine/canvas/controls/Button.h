#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// What a click works: it makes the calls that content has bound, then raises `OnClick`, and shrinks a little while
/// pressed.
class Button final : public Control, public IClickHandler {
public:
    static void Describe(Type<Button>& type);

    Button() : Control(true, 0.95f) {}

    Event<> OnClick;  ///< Raised after the calls that content has bound.

    /// Does what a click does, unless it is disabled.
    void Click();

    std::string_view Kind() const override { return "button"; }
    bool Calls(std::string_view method) const override { return _onClick.Calls(method); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    Action _onClick;
};

}  // namespace Engine
