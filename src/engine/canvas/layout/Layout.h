#pragma once

#include "engine/canvas/UIRect.h"

namespace Engine {

/// Places the active children of its object in sibling order. A child's anchored position moves it from that place, and
/// its margins keep its neighbours away.
class Layout : public UIElement, public IMeasurable {
public:
    static void Describe(Type<Layout>& type);

    /// Gives each child its place within `area`.
    virtual void Arrange(const Rect& area) const = 0;

protected:
    /// A child as a layout sees it. Its measures include its margins.
    class Item {
    public:
        explicit Item(const UIRect& rect) : _rect(&rect) {}

        float Width() const { return _rect->WantedWidth() + _rect->_margins.Total().x; }
        float Height(float width) const;
        float Grow() const { return _rect->_grow; }
        bool Stretches(int axis) const { return _rect->Anchoring().Stretches(axis); }
        void Assign(const Rect& slot) const { _rect->_slot = slot; }

    private:
        const UIRect* _rect;
    };

    explicit Layout(Vec2 align) : _align{align} {}

    std::vector<Item> Items() const;

    Insets _padding;
    Alignment _align;

private:
    void OnEnable() override { Rectangle().Invalidate(); }
    void OnDisable() override { Rectangle().Invalidate(); }
    void OnChildrenChanged() override { Rectangle().Invalidate(); }
};

}  // namespace Engine
