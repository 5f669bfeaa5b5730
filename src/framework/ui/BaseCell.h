#pragma once

#include "engine/canvas/UIRect.h"

namespace QMFramework {

/// The base of the cells of scrolling lists. A cell shows one item, and its list places it by its edges.
template <class T>
class BaseCell : public Engine::UIElement {
public:
    int dataIndex = -1;  ///< Of the item that it shows, or -1. Its list sets this.

    virtual void UpdateContent(T item) = 0;

    Engine::UIRect& RectTransform() const { return Rectangle(); }

    void SetAnchors(Engine::Vec2 min, Engine::Vec2 max) { Rectangle().SetAnchors(min, max); }
    void SetSizeDelta(Engine::Vec2 sizeDelta) { Rectangle().SetSizeDelta(sizeDelta); }
    void SetSizeDelta(float x, float y) { SetSizeDelta({x, y}); }

    void SetOffsetVertical(float top, float bottom) {
        Rectangle().SetOffsets({Rectangle().OffsetMin().x, bottom}, {Rectangle().OffsetMax().x, -top});
    }
    void SetOffsetHorizontal(float left, float right) {
        Rectangle().SetOffsets({left, Rectangle().OffsetMin().y}, {-right, Rectangle().OffsetMax().y});
    }

    float Width() const { return Rectangle().SizeDelta().x; }
    float Height() const { return Rectangle().SizeDelta().y; }
    void SetWidth(float width) { SetSizeDelta(width, Height()); }
    void SetHeight(float height) { SetSizeDelta(Width(), height); }

    float Left() const { return Rectangle().Position().x + LowerLeft().x; }
    float Right() const { return Rectangle().Position().x + UpperRight().x; }
    float Top() const { return Rectangle().Position().y + UpperRight().y; }
    float Bottom() const { return Rectangle().Position().y + LowerLeft().y; }
    float CenterX() const { return Left() + (Right() - Left()) * 0.5f; }

    // Each also puts the anchored position on the other axis to 0.
    void SetLeft(float left) { Rectangle().SetPosition({left - LowerLeft().x, 0}); }
    void SetRight(float right) { Rectangle().SetPosition({right - UpperRight().x, 0}); }
    void SetTop(float top) { Rectangle().SetPosition({0, top - UpperRight().y}); }
    void SetBottom(float bottom) { Rectangle().SetPosition({0, bottom - LowerLeft().y}); }

private:
    Engine::Vec2 LowerLeft() const { return Rectangle().Local().min; }
    Engine::Vec2 UpperRight() const { return Rectangle().Local().Max(); }
};

}  // namespace QMFramework
