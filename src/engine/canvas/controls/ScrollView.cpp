/*
 * Scrolls by writing one coordinate of the content's position, in MoveTo, which also places the
 * bar and reports the change. A drag moves the content at once, while a wheel turn or a flick
 * leaves a goal or a velocity that the Move sequence carries out through Coast, once a frame,
 * until the content rests. The limits are worked out afresh from the rectangles at each use, so
 * after a resize Confine has only to move the content back within them.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/UIGroup.h"

namespace Engine {
namespace {

// The rates, per second, at which things die away.
constexpr float Friction = 3, Braking = 30, SpringBack = 14, WheelEasing = 18, VelocitySmoothing = 20;

constexpr float RestingSpeed = 10;    ///< Units a second.
constexpr float RestingGap = 0.25f;   ///< Units.
constexpr float LongestPull = 160;    ///< Units beyond an end.
constexpr float WheelStep = 96;       ///< Units for each notch.
constexpr float ShortestBar = 0.08f;  ///< Of its track.

/// What is left after this time of something that dies away.
float Decay(float rate, float seconds) {
    // Two frames of 0.01 s leave the same share as one of 0.02 s, so the motion does not depend on
    // the frame rate.
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull beyond its end.
float Resist(float pull) {
    // A small pull moves the content by about half, and a larger one by ever less: 80 units give
    // 32, 320 give 80, and 160 is never reached.
    return pull * LongestPull / (std::abs(pull) + 2 * LongestPull);
}

}  // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<Control>()
        .Field("content", &ScrollView::_content)
        .Field("direction", &ScrollView::_direction)
        .Field("bar", &ScrollView::_bar)
        .Field("whenEmpty", &ScrollView::_whenEmpty)
        .Field("wholeItems", &ScrollView::_wholeItems)
        .Field("onScrolled", &ScrollView::_onScrolled)
        .Readout("normalizedPosition", &ScrollView::NormalizedPosition)
        .Method("ScrollToStart", &ScrollView::ScrollToStart)
        .Method("ScrollToEnd", &ScrollView::ScrollToEnd);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{0, 1};
    const Range limits = Limits();
    // The greatest offset pushes the content furthest right or up and so shows its left or bottom
    // end. That is why high maps to 0 and low to 1.
    if (limits.Length() > 0) position[Axis()] = Math::InverseLerp(limits.high, limits.low, Offset());
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Without this, a goal or velocity left over would carry the content off again in the next
    // frame. A drag under way is dropped too, and its later events are ignored.
    Halt();
    const Range limits = Limits();
    MoveTo(Math::Lerp(limits.high, limits.low, position[Axis()]));
}

void ScrollView::OnGrab(const PointerEvent&) {
    _velocity = 0;
    _wheelGoal.reset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const bool byBar = _bar && event.hit && event.hit->IsWithin(*_bar->Owner().Parent());
    _drag = {event.id, Offset(), byBar};
    StartMotion();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->pointer != event.id) return;

    const Range limits = Limits();
    // Only the linear part applies, because a delta is a direction and must not be shifted by the
    // view's position.
    float step = (View().ToScreen().Inverse().linear * event.delta)[Axis()];
    // The bar runs against the content and stands for all of it: with 1000 units of content in a
    // view of 250, 10 units of bar move the content by -40. The floor of 1 avoids a division by
    // zero.
    if (_drag->byBar) step *= -_content->Size()[Axis()] / std::max(View().Size()[Axis()], 1.0f);
    // The sum is kept without resistance, so a pointer that comes back from beyond an end retraces
    // the same path.
    _drag->reach += step;

    const float inside = limits.Clamp(_drag->reach);
    MoveTo(_drag->byBar ? inside : inside + Resist(_drag->reach - inside));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->pointer != event.id) return;

    // Move measures speed during a bar drag as well, and without this the content would coast on
    // after the bar is let go.
    if (_drag->byBar) _velocity = 0;
    _drag.reset();
    // A speed that fades at Friction covers velocity / Friction in all: 600 units a second go 200
    // further. The goal then replaces the velocity, so that the two do not add up.
    if (_wholeItems) {
        // Where the flick would have coasted to, moved to the nearest item.
        _wheelGoal = NearestRest(Offset() + _velocity / Friction);
        _velocity = 0;
    }
}

void ScrollView::OnWheel(float notches) {
    if (_drag || !TakesDrags()) return;

    // The start is the lowest offset when vertical but the highest when horizontal, hence the
    // change of sign.
    const float towardsStart = _direction == ScrollDirection::Vertical ? -1 : 1;
    const float step = _wholeItems ? Pitch().value_or(WheelStep) : WheelStep;
    // Counting from the pending goal lets quick notches add up: from 200, two vertical notches of
    // 96 aim at 104 and then 8, however little the content has moved in between.
    _wheelGoal = NearestRest(Limits().Clamp(_wheelGoal.value_or(Offset()) + notches * step * towardsStart));
    _velocity = 0;
    StartMotion();
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    View().Owner().FindOrAdd<UIClip>();
    if (_wholeItems) Owner().FindOrAdd<UIRect>().OnResized.Subscribe(this, &ScrollView::FitView);
    View().OnResized.Subscribe(this, &ScrollView::Confine);
    if (_wholeItems) _content->OnResized.Subscribe(this, &ScrollView::FitView);
    _content->OnResized.Subscribe(this, &ScrollView::Confine);
    _content->OnResized.Subscribe(this, &ScrollView::ShowEmptiness);
}

// With the content at rest within its limits, the sequence started here ends after one Coast,
// which still places the bar.
void ScrollView::OnEnable() {
    ShowEmptiness();
    if (_wholeItems) FitView();
    // Not at once: those who fill it in this frame would each have it laid out for nothing.
    StartMotion();
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    Halt();
    _motion.Stop();
}

UIRect& ScrollView::View() const {
    Object* parent = _content->Owner().Parent();
    if (!parent) throw std::logic_error("the content of a scroll view needs a parent");
    return parent->FindOrAdd<UIRect>();
}

ScrollView::Range ScrollView::Limits() const {
    const int axis = Axis();
    const Rect view = View().Local(), content = _content->Local();
    const float surplus = content.size[axis] - view.size[axis];
    // The empty range has length 0, which callers read as "it fits", and it clamps any offset to
    // 0.
    if (surplus < RestingGap) return {};

    const float gap = _content->Owner().LocalPosition()[axis] + content.min[axis] - view.min[axis];
    // The gap lies between the low edges of content and view, so taking it off gives the offset at
    // which they meet; the high edges meet one surplus lower. With a view of 300, content of 1000,
    // an offset of 40 and a gap of -400, the range is -260 to 440.
    const float high = Offset() - gap;
    return {high - surplus, high};
}

void ScrollView::MoveTo(float offset) {
    Vec2 position = _content->Position();
    // Position and bar are set even when the offset stays the same, since a resize also ends here
    // and may change the bar's length. Only the bound calls wait for a real change.
    const bool moves = std::exchange(position[Axis()], offset) != offset;
    _content->SetPosition(position);
    PlaceBar();
    if (moves && !_onScrolled.IsEmpty()) _onScrolled.Invoke(NormalizedPosition());
}

void ScrollView::Halt() {
    _drag.reset();
    _wheelGoal.reset();
    _velocity = 0;
}

void ScrollView::Confine() {
    // The pointer keeps its hold: the content stays put, and the next OnDrag applies the new
    // limits.
    if (_drag) return MoveTo(Offset());
    const float inside = Limits().Clamp(Offset());
    // One that is on its way to an item keeps going; one at rest stays on an item.
    MoveTo(_wheelGoal || IsMoving() ? inside : NearestRest(inside));
}

void ScrollView::FitView() {
    UIRect& view = View();
    if (&view.Owner() == &Owner()) return;

    const int axis = Axis();
    const std::optional<float> pitch = Pitch();
    const float room = Owner().Require<UIRect>().Size()[axis];
    if (!pitch || *pitch <= 0 || room <= 0) return;

    const float spacing = *pitch - ItemSize();
    // The last item has no spacing after it, so one spacing is added to the room before dividing.
    // A room of 500 with items of 90 spaced by 10 holds floor(510.25 / 100) = 5; they take 490,
    // which leaves an inset of 5 on each side. At least one item is counted, even if it is larger
    // than the room.
    const float items = std::max(std::floor((room + spacing + RestingGap) / *pitch), 1.0f);
    const float inset = std::max((room - (items * *pitch - spacing)) / 2, 0.0f);
    Vec2 low = view.OffsetMin(), high = view.OffsetMax();
    if (low[axis] == inset && high[axis] == -inset) return;
    low[axis] = inset;
    high[axis] = -inset;
    view.SetOffsets(low, high);
}

std::vector<Object*> ScrollView::Items() const {
    std::vector<Object*> items = _content->Owner().Children();
    std::erase_if(items, [](const Object* item) { return !item->IsActive() || !item->Find<UIRect>(); });
    return items;
}

float ScrollView::ItemSize() const {
    const std::vector<Object*> items = Items();
    return items.empty() ? 0 : items.front()->Require<UIRect>().Size()[Axis()];
}

std::optional<float> ScrollView::Pitch() const {
    const std::vector<Object*> items = Items();
    if (items.empty()) return std::nullopt;

    const int axis = Axis();
    const float size = items.front()->Require<UIRect>().Size()[axis];
    // A lone item has no neighbour to measure to, so its size serves and the spacing comes out as
    // 0.
    if (items.size() < 2) return size;
    return std::abs(ItemStart(*items[1]) - ItemStart(*items[0]));
}

float ScrollView::ItemStart(const Object& item) const {
    const int axis = Axis();
    const Rect local = item.Require<UIRect>().Local();
    const float edge = _direction == ScrollDirection::Vertical ? local.Max()[axis] : local.min[axis];
    return item.LocalPosition()[axis] + edge;
}

float ScrollView::NearestRest(float offset) const {
    if (!_wholeItems) return offset;

    const Range limits = Limits();
    if (limits.Length() <= 0) return limits.Clamp(offset);

    // Where each item's start meets the view's start, as an offset of the content.
    const int axis = Axis();
    const Rect view = View().Local();
    const float viewStart = _direction == ScrollDirection::Vertical ? view.Max()[axis] : view.min[axis];
    // Where the content would stand at offset 0, which makes the sums below independent of the
    // present scroll.
    const float origin = _content->Owner().LocalPosition()[axis] - Offset();
    float best = limits.Clamp(offset);
    float nearest = std::numeric_limits<float>::infinity();
    for (const Object* item : Items()) {
        // Items near the end cannot reach the view's start, so their rests fall together on the
        // limit. With rests of 0, 100 and 200 and limits of 0 to 150, an offset of 130 goes to
        // 150, not 100.
        const float rest = limits.Clamp(viewStart - origin - ItemStart(*item));
        if (std::abs(rest - offset) < nearest) {
            nearest = std::abs(rest - offset);
            best = rest;
        }
    }
    return best;
}

void ScrollView::PlaceBar() {
    if (!_bar) return;

    const int axis = Axis();
    const float hidden = Limits().Length();
    _bar->Owner().Parent()->SetActive(hidden > 0);
    if (hidden <= 0) return;

    // The bar's share of its track is the visible share of the content: with 750 of 1000 hidden it
    // is 0.25, and at position 0.5 it spans 0.375 to 0.625.
    const float length = std::max(1 - hidden / _content->Size()[axis], ShortestBar);
    Anchors anchors = _bar->Anchoring();
    anchors.min[axis] = NormalizedPosition()[axis] * (1 - length);
    anchors.max[axis] = anchors.min[axis] + length;
    _bar->SetAnchors(anchors.min, anchors.max);
}

void ScrollView::ShowEmptiness() {
    if (_whenEmpty) _whenEmpty->SetActive(std::ranges::none_of(_content->Owner().Children(), &Object::IsActive));
}

void ScrollView::StartMotion() {
    if (!_motion.IsRunning()) _motion = Start(Move());
}

Sequence ScrollView::Move() {
    std::optional<float> before;
    for (bool moving = true; moving;) {
        co_await EndOfFrame();
        const float seconds = Time::UnscaledDelta();
        // A drag keeps the loop alive even while the pointer is still, so the sequence is there to
        // take over on release.
        if (!_drag) {
            moving = Coast(seconds);
        } else if (before && seconds > 0) {
            // Blends the measured speed into the old one, which keeps about 72% at 60 frames a
            // second. One jerky frame hardly matters, and holding still before release lets the
            // speed fade.
            _velocity = Math::Lerp((Offset() - *before) / seconds, _velocity, Decay(VelocitySmoothing, seconds));
        }
        before = Offset();
    }
}

bool ScrollView::Coast(float seconds) {
    const Range limits = Limits();
    const float free = Offset() + _velocity * seconds;
    // With no wheel goal and inside the limits, the goal is the free position itself, so the gap
    // is exactly 0 and only friction acts. Beyond an end the goal is that end, and the overshoot
    // shrinks while the velocity is braked hard.
    const float goal = limits.Clamp(_wheelGoal.value_or(free));
    const float gap = (free - goal) * Decay(_wheelGoal ? WheelEasing : SpringBack, seconds);
    _velocity *= Decay(gap == 0 ? Friction : Braking, seconds);
    if (std::abs(gap) > RestingGap || std::abs(_velocity) > RestingSpeed) {
        MoveTo(goal + gap);
        return true;
    }
    Halt();
    MoveTo(goal);
    return false;
}

}  // namespace Engine
