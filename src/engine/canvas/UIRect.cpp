/*
 * Lays out rectangles on demand. A change marks a rectangle stale and queues it, or the topmost of
 * the parents that arrange it; SettleAll works the queue off, and Refresh goes down from each
 * entry. Position, Size and Local settle before they answer, while AnchorArea and the Current
 * methods read the state as it stands, which is what the layout itself works with. The anchored
 * position is stored with the local position last written to the object, so a direct move shows up
 * as their difference and is taken over by the next Place.
 */
#include "engine/canvas/UIRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

struct PendingLayouts {
    using Rects = std::vector<Ref<const UIRect>>;

    Rects rects;
    // Those whose size changed and whose OnResized is still to be raised.
    Rects resized;
    Rects spareRects, spareResized;  ///< The room of the lists last settled, kept for the next.
};

/// Takes what is pending and leaves the kept room in its place.
PendingLayouts::Rects Take(PendingLayouts::Rects& pending, PendingLayouts::Rects& spare) {
    PendingLayouts::Rects taken = std::move(spare);
    taken.clear();
    // The pending list is empty from here on, so what gets queued while the taken one is walked
    // cannot disturb the walk.
    std::swap(taken, pending);
    return taken;
}

Layout* EnabledLayout(const Object& object) {
    auto* layout = object.Find<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

Canvas* RootCanvasOn(const Object& object) {
    auto* canvas = object.Find<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

/// Visits the nearest rectangles below an object, looking through objects that have none.
template <class Visit>
void ForEachRectBelow(const Object& object, const Visit& visit) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (!child.IsActive()) continue;

        const auto* rect = child.Find<UIRect>();
        // Goes no further below a rectangle; its own Refresh takes care of what is there.
        rect ? visit(*rect) : ForEachRectBelow(child, visit);
    }
}

Placement PlacementOf(const Object& object) {
    if (const Canvas* canvas = RootCanvasOn(object)) return canvas->RootPlacement();
    // Climbs to the nearest root canvas. Where there is none, the topmost object has the default
    // placement.
    return object.Parent() ? PlacementOf(*object.Parent()).Child(object) : Placement{};
}

PlaneMap SpaceToScreen(const Object* object) {
    return object ? PlacementOf(*object).toScreen : PlaneMap{};
}

}  // namespace

REGISTER_TYPE(UIRect);

void UIRect::Describe(Type<UIRect>& type) {
    type.Order(HookOrder)
        .Field("anchor", &UIRect::_anchors)
        .Field("pivot", &UIRect::_pivot)
        .Field("at", &UIRect::_placement)
        .Field("size", &UIRect::_size)
        .Field("minSize", &UIRect::_minSize)
        .Field("margins", &UIRect::_margins)
        .Field("grow", &UIRect::_grow)
        .Field("ignoreLayout", &UIRect::_ignoresLayout)
        .Readout("width", &UIRect::Width)
        .Readout("height", &UIRect::Height)
        .Shorthands({"anchor", "pivot", "at", "size", "minSize", "margins", "grow", "ignoreLayout"});
}

Vec2 UIRect::Position() const {
    Settle();
    return _placement.at + DirectShift() + ImposedShift();
}

void UIRect::SetPosition(Vec2 position) {
    if (!Math::IsFinite({position, 0})) throw std::domain_error(LogName() + " was given a position that is not finite");
    // The shift depends on the slot that the parent's layout hands out, so that has to be current.
    if (ArrangingParent()) Settle();

    // Recording the present local position makes DirectShift zero, so Place adds no earlier move
    // on top of the new position.
    _placement = {position - ImposedShift(), Vec2(Owner().LocalPosition())};
    Place();
}

Vec2 UIRect::Size() const {
    Settle();
    return CurrentSize();
}

void UIRect::SetSize(Vec2 size) {
    Resize(0, size.x);
    Resize(1, size.y);
}

void UIRect::Resize(int axis, float size) {
    if (!std::isfinite(size)) throw std::domain_error(LogName() + " was given a size that is not finite");

    // Fixes the anchors before the size changes, as unset ones are derived from it. Otherwise
    // giving a width to a rectangle that stretches for want of one would turn it into a centred
    // one.
    _anchors = Anchoring();
    if (_anchors->Stretches(axis) && !ArrangingParent()) {
        const float excess = Size()[axis] - size;
        if (excess == 0) return;

        // Splits the difference so that the pivot stays put. Going from 300 to 200 with a pivot at
        // 0.25 adds 25 to the low margin and 75 to the high one.
        _margins.low[axis] += excess * Pivot()[axis];
        _margins.high[axis] += excess * (1 - Pivot()[axis]);
    } else if (std::exchange(_size[axis], size) == size) {
        return;
    }
    Invalidate();
}

Vec2 UIRect::SizeDelta() const {
    Settle();
    return CurrentSize() - AnchorArea().size;
}

void UIRect::SetSizeDelta(Vec2 delta) {
    const Anchors anchors = Anchoring();
    // Anchors that meet in a point span nothing, so the delta is the size itself.
    if (anchors.min == anchors.max) return SetSize(delta);

    Settle();
    SetSize(AnchorArea().size + delta);
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of 10 and -10 with a pivot at 0.5 give a size delta of -20 and a position of 0.
    SetPosition(min + (max - min) * Pivot());
}

Anchors UIRect::Anchoring() const {
    if (_anchors) return *_anchors;

    const Vec2 reach{_size.x == 0 ? 0.5f : 0, _size.y == 0 ? 0.5f : 0};
    // An axis without a size gets anchors 0 and 1 and stretches; any other gets 0.5 twice and is
    // centred.
    return {0.5f - reach, 0.5f + reach};
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    // Pinned first, since an unset pivot follows the anchors and would change along with them.
    _pivot = {Pivot()};
    const Anchors anchors{min, max};
    if (std::exchange(_anchors, anchors) == anchors) return;

    Place();
    Invalidate();
}

Vec2 UIRect::Pivot() const {
    if (_pivot) return _pivot->point;
    if (!_anchors) return Vec2(0.5f);
    return {_anchors->Stretches(0) ? 0.5f : _anchors->min.x, _anchors->Stretches(1) ? 0.5f : _anchors->min.y};
}

void UIRect::SetPivot(Vec2 pivot) {
    if (pivot == Pivot()) return;

    _pivot = {pivot};
    Place();
    Invalidate();
}

Rect UIRect::Local() const {
    Settle();
    return CurrentLocal();
}

PlaneMap UIRect::ToScreen() const {
    Settle();
    return SpaceToScreen(&Owner());
}

void UIRect::SetScreenPosition(Vec2 screen) {
    Settle();
    // Where the origin should be in the parent's space; the anchored position then moves by the
    // distance from where it is now.
    const Vec2 wanted = SpaceToScreen(Owner().Parent()).Inverse()(screen);
    SetPosition(Position() + wanted - Vec2(Owner().LocalPosition()));
}

bool UIRect::ContainsScreenPoint(Vec2 screen) const {
    const PlaneMap toScreen = ToScreen();
    // A flat map has no inverse.
    return !toScreen.IsFlat() && Local().Contains(toScreen.Inverse()(screen));
}

void UIRect::Invalidate() const {
    _stale = true;
    // A layout above decides this one's slot, so the parent is queued instead. The stale mark
    // stays here and makes Refresh go on even if the extent turns out the same.
    if (const UIRect* parent = ArrangingParent()) return parent->Invalidate();
    if (Owner().IsActiveInScene() && !std::exchange(_queued, true)) Global<PendingLayouts>().rects.push_back(this);
}

void UIRect::InvalidateNaturalSize() const {
    // With a size of its own and no layout above, nothing depends on what the contents ask for.
    if (HugsContents(0) || HugsContents(1) || ArrangingParent()) Invalidate();
}

void UIRect::SettleAll() {
    // Each round settles what the one before queued. A hook that settles in the middle finds no room kept.
    for (PendingLayouts& layouts = Global<PendingLayouts>();;) {
        Canvas::FollowScreen();
        if (layouts.rects.empty() && layouts.resized.empty()) return;

        PendingLayouts::Rects settling = Take(layouts.rects, layouts.spareRects);
        for (const UIRect* rect : settling) {
            if (!rect) continue;

            // Cleared before the refresh, so that an invalidation made during it queues the
            // rectangle again.
            rect->_queued = false;
            // One refreshed from above earlier in the round is no longer stale and needs no second
            // pass.
            if (rect->_stale) Guarded(rect, [rect] { rect->Refresh(); });
        }
        // Raised after the whole round is refreshed, so that handlers do not see a layout half
        // done. What they invalidate is left to the next round.
        PendingLayouts::Rects resized = Take(layouts.resized, layouts.spareResized);
        for (const UIRect* rect : resized) {
            if (rect) rect->OnResized.Raise();
        }
        layouts.spareRects = std::move(settling);
        layouts.spareResized = std::move(resized);
    }
}

void UIRect::OnCreate() {
    if (Canvas* canvas = RootCanvasOn(Owner())) canvas->CoverScreen();
    Place();
}

void UIRect::OnParentChanged() {
    // It was given in the space of the former parent.
    _slot.reset();
    // An object that kept its pose in the world stays there. Any other keeps its anchored position.
    if (DirectShift() != Vec2(0)) {
        const Vec2 kept(Owner().LocalPosition());
        if (const UIRect* parent = ParentRect()) parent->Settle();
        const Rect area = AnchorArea();
        // Solves the sum in Place for the anchored position, so that placing it yields `kept`
        // again.
        _placement = {kept - area.min - area.size * Pivot() - ImposedShift(), Vec2(Owner().LocalPosition())};
    }
    Place();
    Invalidate();
}

void UIRect::Settle() const {
    SettleAll();
    if (Owner().IsActiveInScene()) return;

    // Nothing keeps track of what is hidden, so it is laid out when asked.
    if (const UIRect* parent = ParentRect()) parent->Settle();
    // Without the mark, Refresh would stop at an unchanged extent.
    _stale = true;
    Refresh();
}

void UIRect::Refresh() const {
    if (Canvas* canvas = RootCanvasOn(Owner())) canvas->CoverScreen();
    // Width comes before height, because the height of wrapped contents depends on it. A slot
    // overrides both, so nothing is measured then.
    if (!_slot && HugsContents(0)) _huggingSize.x = WantedWidth();
    if (!_slot && HugsContents(1)) _huggingSize.y = WantedHeight(CurrentSize().x);
    Place();

    const Rect local = CurrentLocal();
    // Neither stale nor changed in extent: what lies below is still right, and the descent ends
    // here.
    if (!std::exchange(_stale, false) && local == _arranged) return;

    // A new pivot changes the extent but not the size, so it moves the children without raising
    // the event.
    if (std::exchange(_arranged, local).size != local.size && OnResized.HasSubscribers()) {
        Global<PendingLayouts>().resized.push_back(this);
    }
    // Cleared before the layout arranges, so a child that gets no new slot falls back to its
    // anchors.
    ForEachRectBelow(Owner(), [](const UIRect& child) { child._slot.reset(); });
    if (const Layout* layout = EnabledLayout(Owner())) layout->Arrange(local);
    ForEachRectBelow(Owner(), [](const UIRect& child) { child.Refresh(); });
}

void UIRect::Place() const {
    const Rect area = _slot ? *_slot : AnchorArea();
    const Rect inner = _margins.Shrink(area);
    // Has to read the shift before `written` is replaced, or a direct move of the object would be
    // lost.
    _placement.at += DirectShift();
    // An area from 0 to 200 with margins of 10, a pivot at 0.5 and an anchored position of 5 gives
    // 10 + 90 + 5 = 105.
    _placement.written = inner.min + inner.size * Pivot() + _placement.at;
    Owner().SetLocalPosition({_placement.written, Owner().LocalPosition().z});
}

const UIRect* UIRect::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->FindInParents<UIRect>() : nullptr;
}

const UIRect* UIRect::ArrangingParent() const {
    const Object* parent = Owner().Parent();
    // Only the direct parent's layout counts, whereas ParentRect looks further up.
    return parent && !_ignoresLayout && EnabledLayout(*parent) ? parent->Find<UIRect>() : nullptr;
}

const IMeasurable* UIRect::Contents() const {
    const Layout* layout = EnabledLayout(Owner());
    // An enabled layout is asked before anything else on the object that can be measured.
    return layout ? layout : Find<IMeasurable>();
}

float UIRect::WantedWidth() const {
    if (_size.x != 0) return _size.x;
    // With a minimum of 80, contents of 50 give 80 and contents of 120 give 120.
    return std::max(_minSize.x, Contents() ? Contents()->NaturalWidth() : 0);
}

float UIRect::WantedHeight(float width) const {
    if (_size.y != 0) return _size.y;
    return std::max(_minSize.y, Contents() ? Contents()->NaturalHeight(width) : 0);
}

Rect UIRect::CurrentLocal() const {
    const Vec2 size = CurrentSize();
    // A size of 100 by 40 with its pivot at (0.5, 0) reaches from -50 to 50 and from 0 to 40.
    return {-size * Pivot(), size};
}

Rect UIRect::AnchorArea() const {
    const UIRect* parentRect = ParentRect();
    const Rect parent = parentRect ? parentRect->CurrentLocal() : Rect();
    const Anchors anchors = Anchoring();
    // In a parent reaching from -100 to 100, anchors at 0.25 and 0.75 span -50 to 50. Without a
    // parent rectangle the area is empty.
    return {parent.min + parent.size * anchors.min, parent.size * (anchors.max - anchors.min)};
}

Vec2 UIRect::CurrentSize() const {
    // A slot overrules anchors and own size alike; only the margins come off it.
    if (_slot) return _slot->size - _margins.Total();

    const Anchors anchors = Anchoring();
    // AnchorArea climbs through the parents' sizes, which anchors that meet in a point do not
    // need.
    Vec2 size = anchors.min == anchors.max ? Vec2(0) : AnchorArea().size - _margins.Total();
    for (int axis : {0, 1}) {
        if (!anchors.Stretches(axis)) size[axis] = _size[axis] != 0 ? _size[axis] : _huggingSize[axis];
    }
    return size;
}

Vec2 UIRect::ImposedShift() const {
    const Vec2 byMargins = _margins.low - _margins.Total() * Pivot();
    if (!_slot) return byMargins;

    const Rect anchored = AnchorArea();
    // The distance between the pivot's place in the slot and its place between the anchors. For a
    // slot from 20 to 120, a pivot at 0.5 and both anchors at 0, it is 20 + 50 = 70.
    return byMargins + _slot->min - anchored.min + (_slot->size - anchored.size) * Pivot();
}

UIRect& UIElement::Rectangle() const {
    // Looked up on first use and kept; an object without a rectangle is given one.
    if (!_rectangle) _rectangle = &Owner().FindOrAdd<UIRect>();
    return *_rectangle;
}

}  // namespace Engine
