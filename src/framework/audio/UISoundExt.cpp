/*
 * Plays the manager's click sound when an enabled, interactable control is clicked and its trigger
 * is OnClick.
 */
#include "framework/audio/UISoundExt.h"

#include "framework/audio/SoundManager.h"

namespace QMFramework {

REGISTER_TYPE(UISoundExt);

void UISoundExt::Describe(Engine::Type<UISoundExt>& type) {
    type.Field("trigger", &UISoundExt::_trigger);
}

void UISoundExt::OnClick() {
    if (CanPlay() && _trigger == Trigger::OnClick) SoundManager::PlayClickClip();
}

}  // namespace QMFramework
