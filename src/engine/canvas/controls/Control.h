#pragma once

#include "engine/canvas/Survey.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Action.h"

namespace Engine {

class AudioClip;

/// Something that the player operates. With all that is below it, it lights up under the mouse, gives way when it is
/// pressed and greys out when it is disabled. A disabled control still stops pointers.
class Control : public UIElement, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Type<Control>& type);

    struct Look {
        Shade shade;
        float scale = 1;
    };

    /// Whether its own flag and every group above it allow it to be used.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return !_pointers.empty(); }
    /// Lets go of the pointers that hold it down.
    void Release();

    /// What tools call it: "button", "toggle". Empty for one that only shows something.
    virtual std::string_view Kind() const = 0;
    /// Whether content has bound it to "Method" or "Type.Method".
    virtual bool Calls(std::string_view /*method*/) const { return false; }
    Look CurrentLook() const;

    /// Lets the game play the sounds of all controls, so that its sound switch holds for them.
    static void RouteSounds(std::function<void(const AudioClip&)> play);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHover(bool hovered) override;

protected:
    /// `reacts` is whether it changes its look at all, and `pressScale` its size while it is pressed.
    explicit Control(bool reacts, float pressScale = 1) : _reacts(reacts), _pressScale(pressScale) {}

    void OnDisable() override;
    /// The first pointer has come down on it, or the last has let go.
    virtual void OnPressChanged(bool /*pressed*/) {}
    void PlaySound() const;

private:
    /// Lets the look glide from what it is now to what the state is about to become.
    void BeginTransition();
    Look LiveLook() const;

    bool _interactable = true;
    bool _reacts;
    float _pressScale;
    Ref<AudioClip> _sound;

    std::vector<int> _pointers;
    bool _hovered = false;
    Look _previousLook;
    double _transitionStart = -1;
};

}  // namespace Engine
