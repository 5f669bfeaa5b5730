#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class UIRect;
}

namespace QMFramework {

/// A popup that opens beside a point of the screen, like a tooltip, and keeps its background on the canvas. Its
/// container is anchored to the middle of the canvas.
class UIInfoPopup : public UIPopupWindow {
public:
    static void Describe(Engine::Type<UIInfoPopup>& type);

    using UIPopupWindow::Show;
    /// `pos` is a world position.
    virtual void Show(Engine::Vec3 pos, CloseCallback callback);

private:
    void KeepBackgroundOnCanvas();

    Engine::Vec2 _offset;  ///< From the point.
    Engine::Ref<Engine::UIRect> _container, _bgRect, _canvasRect;
    float _deltaRate = 0.4f;  ///< The share of the vertical offset that is not animated.
    Engine::TweenHandle _slide;
};

}  // namespace QMFramework
