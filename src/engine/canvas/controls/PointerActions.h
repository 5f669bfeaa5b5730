#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// Lets content, or code, hear of pointers on any object without giving it the look of a button. It takes only the
/// kinds of event that something is bound to. Bound methods may take the `PointerEvent`.
class PointerActions final : public Control, public IClickHandler, public IDragHandler {
public:
    static void Describe(Type<PointerActions>& type);

    PointerActions() : Control(false) {}

    Event<> OnClick;  ///< Raised after the calls that content has bound.

    std::string_view Kind() const override { return "area"; }
    bool Calls(std::string_view method) const override;

    bool TakesPresses() const override { return !_onDown.IsEmpty() || !_onUp.IsEmpty(); }
    bool TakesClicks() const override { return !_onClick.IsEmpty() || OnClick.HasSubscribers(); }
    bool TakesDrags() const override { return !_onBeginDrag.IsEmpty() || !_onDrag.IsEmpty() || !_onEndDrag.IsEmpty(); }
    bool TakesHovers() const override { return false; }

    void OnPointerDown(const PointerEvent& event) override { Run(_onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Run(_onUp, event); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Run(_onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Run(_onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Run(_onEndDrag, event); }

private:
    void Run(const Action& action, const PointerEvent& event) const;

    Action _onDown, _onUp, _onClick, _onBeginDrag, _onDrag, _onEndDrag;
};

}  // namespace Engine
