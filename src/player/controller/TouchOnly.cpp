/*
 * Tracks whether the player uses fingers or keys, and fades touch controls or switches key hints
 * to match.
 */
#include "player/controller/TouchOnly.h"

#include "engine/input/Input.h"

using namespace Engine;

namespace {

constexpr float Unseen = 0.001f;  // At an alpha of 0 no finger would find them.

}  // namespace

REGISTER_TYPE(TouchOnly);
REGISTER_TYPE(KeysOnly);

bool TouchOnly::IsTouchPlayer() {
    return _isTouched || Input::IsTouchMode();
}

void TouchOnly::OnEnable() {
    _group = &Require<UIGroup>();
    // Sets the alpha at once, and needs the group from the line above.
    OnFrame();
}

void TouchOnly::OnFrame() {
    for (const Input::PointerChange& change : Input::PointerChanges()) _isTouched |= change.id != Input::MousePointer;
    // Comes after the touches, so a held W wins within the same frame.
    if (_isTouched && Input::IsHeld(Key::W)) _isTouched = false;

    _group->SetAlpha(IsTouchPlayer() ? 1 : Unseen);
}

void KeysOnly::Describe(Type<KeysOnly>& type) {
    type.Field("hint", &KeysOnly::_hint);
}

void KeysOnly::OnFrame() {
    const bool shows = !TouchOnly::IsTouchPlayer();
    if (_hint && _hint->IsActive() != shows) _hint->SetActive(shows);
}
