#pragma once

#include "engine/canvas/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Layout;

/// A component whose contents ask for room: a label's text, a layout's children.
class IMeasurable {
public:
    virtual float NaturalWidth() const = 0;
    virtual float NaturalHeight(float width) const = 0;

protected:
    ~IMeasurable() = default;
};

/// Gives an object a rectangle on a canvas, in canvas units with y up. The object's origin is the rectangle's pivot,
/// and its scale and rotation apply around it.
///
/// Along an axis on which its anchors stretch, it spans them less its margins. Along any other it has its own size, or
/// where that is 0 the size of its text or layout. Without anchors it is centred, and stretches where it has no size.
///
/// What is read here is always up to date. Its object's pose follows by the end of the frame, and moving the object
/// moves the rectangle.
class UIRect final : public Component {
public:
    static void Describe(Type<UIRect>& type);

    Event<> OnResized;  ///< Raised once the layout has settled.

    /// The anchored position: how far the pivot is from its place between the anchors.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { Resize(0, width); }
    void SetHeight(float height) { Resize(1, height); }

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);

    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return Position() - SizeDelta() * Pivot(); }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Anchors Anchoring() const;
    /// The pivot and the anchored position stay as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Unless it is given, the middle of its anchors: a rectangle tied to a corner grows away from it.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// Its extent around its own origin.
    Rect Local() const;

    // The screen is measured in pixels from its bottom left.
    PlaneMap ToScreen() const;
    Vec2 PointToScreen(Vec2 local) const { return ToScreen()(local); }
    Vec2 PointFromScreen(Vec2 screen) const { return ToScreen().Inverse()(screen); }
    /// Where its pivot is.
    Vec2 ScreenPosition() const { return ToScreen().offset; }
    void SetScreenPosition(Vec2 screen);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> ScreenCorners() const { return ToScreen().Corners(Local()); }
    Rect ScreenBounds() const { return ToScreen().Bounds(Local()); }
    bool ContainsScreenPoint(Vec2 screen) const;

    /// Notes that it and what depends on it must be laid out again.
    void Invalidate() const;
    /// Notes that what its `IMeasurable` reports has changed.
    void InvalidateNaturalSize() const;
    /// Lays out whatever has been invalidated.
    static void SettleAll();

private:
    friend class Canvas;
    friend class Layout;

    /// Before the game's components, so that their creation hooks find the objects placed.
    static constexpr int HookOrder = -10000;

    /// The anchored position, with the local position last given to the object; a copy needs both.
    struct Placement {
        Vec2 at, written;
    };
    friend struct Codec<Placement>;

    void OnCreate() override;
    void OnEnable() override { Invalidate(); }
    void OnParentChanged() override;

    void Resize(int axis, float size);
    void Settle() const;
    void Refresh() const;
    void Place() const;

    const UIRect* ParentRect() const;
    /// The parent's rectangle if a layout there places this one.
    const UIRect* ArrangingParent() const;
    const IMeasurable* Contents() const;
    bool HugsContents(int axis) const { return _size[axis] == 0 && !Anchoring().Stretches(axis); }
    float WantedWidth() const;
    float WantedHeight(float width) const;

    // These read things as they stand, without laying anything out.
    Rect AnchorArea() const;
    Vec2 CurrentSize() const;
    Rect CurrentLocal() const;
    /// What margins and a layout add to the anchored position.
    Vec2 ImposedShift() const;
    /// How far the object has been moved directly since it was last placed.
    Vec2 DirectShift() const { return Vec2(Owner().LocalPosition()) - _placement.written; }

    std::optional<Anchors> _anchors;
    std::optional<Alignment> _pivot;
    mutable Placement _placement;
    Vec2 _size;
    Vec2 _minSize;  ///< For when its contents decide.
    Insets _margins;
    float _grow = 0;  ///< Its share of the room that a row or column has left over.
    bool _ignoresLayout = false;

    mutable std::optional<Rect> _slot;  ///< What a layout or the screen has given it, in its parent's space.
    mutable Vec2 _huggingSize;
    mutable Rect _arranged;  ///< The extent for which its children were last placed.
    mutable bool _stale = true;
    mutable bool _queued = false;
};

template <>
struct Codec<UIRect::Placement> {
    static void Read(const Reader& in, UIRect::Placement& value) { value.at = in.As<Vec2>(); }
    static Json Write(const UIRect::Placement& value) { return Codec<Vec2>::Write(value.at); }
};

/// The base of components that need their object to have a rectangle. One that has none gets one that fills its parent.
class UIElement : public Component {
public:
    UIRect& Rectangle() const;

protected:
    void OnCreate() override { Rectangle(); }

private:
    mutable Ref<UIRect> _rectangle;
};

}  // namespace Engine
