/*
 * Places a popup beside a given point, turns it over near the canvas's lower edge and slides it
 * the rest of the way. `Show` sets the position first, because the slide and the background's
 * shift both build on it, and then opens the popup as usual.
 */
#include "framework/ui/UIInfoPopup.h"

#include "engine/canvas/UIRect.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(UIInfoPopup);

void UIInfoPopup::Describe(Type<UIInfoPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("offset", &UIInfoPopup::_offset)
        .Field("container", &UIInfoPopup::_container)
        .Field("bgRect", &UIInfoPopup::_bgRect)
        .Field("canvasRect", &UIInfoPopup::_canvasRect)
        .Field("deltaRate", &UIInfoPopup::_deltaRate);
}

void UIInfoPopup::Show(Vec3 pos, CloseCallback callback) {
    _container->SetScreenPosition(pos);

    // On a canvas 1000 high, a bottom at -450 with an offset of -100 reaches -550, below -500, so
    // the offset becomes +100.
    const bool downwards = _container->OffsetMin().y + _offset.y < -_canvasRect->Height() / 2;
    const float direction = downwards ? -1 : 1;
    _container->Owner().SetLocalScale({1, direction, 1});
    _bgRect->Owner().SetLocalScale({1, direction, 1});

    const Vec2 beside = _container->Position() + Vec2(_offset.x, 0);
    const Vec2 rise(0, _offset.y * direction);
    // With a vertical offset of 100 and a rate of 0.4 it starts at 40 and slides to 100.
    _container->SetPosition(beside + rise * _deltaRate);
    _slide.Kill();
    _slide = Tweens::Slide(*_container, beside + rise, SlideSeconds).Unscaled().Play();

    KeepBackgroundOnCanvas();
    UIPopupWindow::Show(std::move(callback));
}

void UIInfoPopup::KeepBackgroundOnCanvas() {
    const float edge = _canvasRect->Width() / 2;
    const float left = _container->OffsetMin().x, right = _container->OffsetMax().x;
    // On a canvas 1000 wide, a right side at 620 overhangs by 120; for a width of 200 the pivot
    // moves from 0.5 to 1.1.
    const float overhang = left < -edge ? left + edge : std::max(right - edge, 0.0f);
    const float width = _container->Width();
    _bgRect->SetPivot({0.5f + (width > 0 ? overhang / width : 0), 0.5f});
}

}  // namespace QMFramework
