#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

enum class ScrollDirection { Horizontal, Vertical };

/// Moves a content rectangle within its parent, which clips it: by drag, with momentum and elastic ends, or by wheel.
/// Content that fits stays where its anchors put it.
///
/// One that shows whole items narrows its view, when that is a child of its own, to as many items as fit, centred, and
/// comes to rest with an item at its start, so that no item is ever cut off at rest. The items are the content's
/// active children, all of one size and spacing.
class ScrollView final : public Control, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Type<ScrollView>& type);

    ScrollView() : Control(false) {}

    UIRect& Content() const { return *_content; }

    /// The part that is in view, from (0, 0) at the content's bottom left to (1, 1) at its top right.
    Vec2 NormalizedPosition() const;
    /// Only the axis that it scrolls along counts.
    void SetNormalizedPosition(Vec2 position);
    /// To the top, or the left.
    void ScrollToStart() { SetNormalizedPosition({0, 1}); }
    void ScrollToEnd() { SetNormalizedPosition({1, 0}); }
    bool IsMoving() const { return _motion.IsRunning(); }

    std::string_view Kind() const override { return "scroll"; }
    bool Calls(std::string_view method) const override { return _onScrolled.Calls(method); }

    bool TakesPresses() const override { return false; }
    bool TakesHovers() const override { return false; }
    bool TakesDrags() const override { return _content && IsInteractable() && Limits().Length() > 0; }
    void OnGrab(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The offsets at which the content leaves no gap in the view.
    struct Range {
        float low = 0, high = 0;

        float Length() const { return high - low; }
        float Clamp(float offset) const { return Math::Clamp(offset, low, high); }
    };

    struct Drag {
        int pointer;
        float reach;  ///< The offset that the pointer asks for, before the ends resist.
        bool byBar;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int Axis() const { return static_cast<int>(_direction); }
    UIRect& View() const;
    Range Limits() const;
    /// The content's anchored position along the axis.
    float Offset() const { return _content->Position()[Axis()]; }
    void MoveTo(float offset);
    void Halt();
    void Confine();
    void PlaceBar();
    void ShowEmptiness();
    /// Narrows the view to whole items.
    void FitView();
    /// The rest nearest to an offset, within the limits; the offset itself for one that does not show whole items.
    float NearestRest(float offset) const;
    std::vector<Object*> Items() const;
    /// Along the axis: the size of an item, and from the start of one item to that of the next (none with no item).
    float ItemSize() const;
    std::optional<float> Pitch() const;
    /// Where an item begins within the content's parent: its left edge, or the top edge of one that scrolls upright.
    float ItemStart(const Object& item) const;

    void StartMotion();
    Sequence Move();
    /// Returns whether it is still moving.
    bool Coast(float seconds);

    Ref<UIRect> _content;
    ScrollDirection _direction = ScrollDirection::Vertical;
    Ref<UIRect> _bar;        ///< Runs along its parent, which is hidden while the content fits.
    Ref<Object> _whenEmpty;  ///< Active while the content has no active child.
    bool _wholeItems = false;
    Action _onScrolled;

    std::optional<Drag> _drag;
    std::optional<float> _wheelGoal;
    float _velocity = 0;  ///< Units a second.
    SequenceHandle _motion;
};

}  // namespace Engine
