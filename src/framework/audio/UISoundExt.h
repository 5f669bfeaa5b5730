#pragma once

#include "engine/canvas/controls/Control.h"

namespace QMFramework {

/// Plays the click sound when the control on its object is clicked.
class UISoundExt : public Engine::Component, public Engine::IClickHandler {
public:
    /// Only `OnClick` makes a sound.
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom, OnEnable, OnDisable };

    static void Describe(Engine::Type<UISoundExt>& type);

    bool CanPlay() const { return IsEnabled() && _selectable && _selectable->IsInteractable(); }
    void OnClick();

private:
    void OnFirstFrame() override { _selectable = Find<Engine::Control>(); }
    void OnPointerClick(const Engine::PointerEvent&) override { OnClick(); }

    Trigger _trigger = Trigger::OnClick;
    Engine::Ref<Engine::Control> _selectable;
};

}  // namespace QMFramework
