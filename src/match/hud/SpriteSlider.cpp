/*
 * Eases the shown amount towards the wanted one and writes it to the visual's _Fill value.
 */
#include "match/hud/SpriteSlider.h"

#include "engine/render/Visual.h"

using namespace Engine;

REGISTER_TYPE(SpriteSlider);

void SpriteSlider::Describe(Type<SpriteSlider>& type) {
    type.Field("fillAmount", &SpriteSlider::_fillAmount)
        .Field("fillSpeed", &SpriteSlider::_fillSpeed)
        .Field("spriteRenderer", &SpriteSlider::_spriteRenderer)
        .Readout("currentAmount", &SpriteSlider::_currentAmount);
}

void SpriteSlider::OnEnable() {
    if (!_spriteRenderer) _spriteRenderer = Find<Visual>();
    // Starts at the full amount at once, without easing from an old value.
    SetCurrntAmount(_fillAmount);
}

void SpriteSlider::SetCurrntAmount(float amount) {
    _currentAmount = amount;
    SetAmount();
}

void SpriteSlider::SetAmount() {
    if (_spriteRenderer) _spriteRenderer->SetFloat("_Fill", _currentAmount);
}

void SpriteSlider::OnFrame() {
    if (!_spriteRenderer || Math::Approximately(_currentAmount, _fillAmount)) return;

    // At speed 10, a frame of 0.02 s closes a fifth of the gap. The limit of 1 keeps a long frame
    // from overshooting.
    SetCurrntAmount(Math::Lerp(_currentAmount, _fillAmount, std::min(Time::Delta() * _fillSpeed, 1.0f)));
}
