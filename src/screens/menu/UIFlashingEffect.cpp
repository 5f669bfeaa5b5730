/*
 * Hides the target at once and tweens it back to full alpha after a random wait, with _isEffect
 * blocking a restart until the tween is done.
 */
#include "screens/menu/UIFlashingEffect.h"

#include "engine/canvas/UIGraphic.h"
#include "engine/canvas/UIGroup.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

REGISTER_TYPE(UIFlashingEffect);
REGISTER_TYPE(UIFlashingImage);

template <class Target>
void UIFlashing<Target>::Describe(Type<UIFlashing>& type) {
    const char* target = std::is_same_v<Target, UIGroup> ? "canvasGroup" : "target";
    type.Field(target, &UIFlashing::_target)
        .Field("duration", &UIFlashing::_duration)
        .Field("delayMin", &UIFlashing::_delayMin)
        .Field("delayMax", &UIFlashing::_delayMax)
        .Readout("isEffect", &UIFlashing::_isEffect);
}

template <class Target>
void UIFlashing<Target>::StartEffect() {
    if (!this->Owner().IsActiveInScene() || !_target || _isEffect) return;

    _target->SetAlpha(0);
    _isEffect = true;
    // With the default times, the target is fully visible between 0.5 and 1.3 s after the start.
    Tweens::Fade(*_target, 1, _duration)
        .After(Random::Range(_delayMin, _delayMax))
        .Easing(Ease::InOutBounce)
        .OnDone(this, [this] { _isEffect = false; })
        .Play();
}

// The template's bodies live in this source file, so both variants are instantiated here for other
// files to link against.
template class UIFlashing<UIGroup>;
template class UIFlashing<UIGraphic>;
