/*
 * Drives the parts of one minimap icon: picture, text, effect and fade. Each part may be absent,
 * and its setter then does nothing.
 */
#include "match/hud/minimap/IconItem.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIRect.h"
#include "match/hud/minimap/MaskHelper.h"

using namespace Engine;

REGISTER_TYPE(IconItem);

void IconItem::Describe(Type<IconItem>& type) {
    type.Field("DestroyIn", &IconItem::_destroyIn)
        .Field("TargetGrapihc", &IconItem::_targetGrapihc)
        .Field("CircleAreaRect", &IconItem::_circleAreaRect)
        .Field("DeathIcon", &IconItem::_deathIcon)
        .Field("InfoText", &IconItem::_infoText)
        .Field("m_CanvasGroup", &IconItem::_canvasGroup)
        .Field("Anim", &IconItem::_anim)
        .Field("delay", &IconItem::_delay)
        .Field("MaskHelper", &IconItem::_maskHelper);
}

void IconItem::SetIcon(Sprite* sprite, const Color& color) {
    if (!_targetGrapihc) return;

    _targetGrapihc->SetSprite(sprite);
    _targetGrapihc->SetColor(color);
}

void IconItem::SetInfo(const std::string& text) {
    if (_infoText) _infoText->SetText(text);
}

void IconItem::SetEffect(int type) {
    if (_anim) _anim->SetInt("Type", type);
}

void IconItem::SetVisibleAlpha(float delay) {
    // FadeIn uses the group without a check of its own, so it must not be started without one.
    if (_canvasGroup) Start(FadeIn(delay));
}

Sequence IconItem::FadeIn(float delay) {
    _canvasGroup->SetAlpha(0);
    co_await Seconds(delay);
    while (_canvasGroup->Alpha() < 1) {
        // Two units a second, so the fade takes about half a second after the delay. Alpha starts
        // at 0, which keeps the icon unseen during the wait.
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() + Time::Delta() * 2);
        co_await NextFrame();
    }
    _open = true;
}

void IconItem::DestroyIcon(Sprite* deathIcon) {
    if (!deathIcon) return Destroy(Owner());

    // The death picture replaces the normal one in the same image, and its colour stays. The whole
    // object goes later, so the caller must not expect it to be gone on return.
    if (_targetGrapihc) _targetGrapihc->SetSprite(deathIcon);
    if (_deathIcon) _deathIcon->SetActive(true);
    Destroy(Owner(), _destroyIn);
}
