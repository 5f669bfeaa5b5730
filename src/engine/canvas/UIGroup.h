#pragma once

#include "engine/canvas/UIRect.h"

namespace Engine {

/// Fades or locks its object and everything below it. At alpha 0 they are neither drawn nor hit.
class UIGroup final : public UIElement {
public:
    static void Describe(Type<UIGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// While false, the controls below do nothing, though they keep their look.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// While false, pointers pass through to what lies behind.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointers = true;
};

/// Cuts off what its object and those below draw, and where they can be hit, at its rectangle's bounds on the screen.
class UIClip final : public UIElement {};

}  // namespace Engine
