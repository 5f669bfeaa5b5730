/*
 * Shows a text, measures it for the layout of its rectangle, and draws it with an optional caret.
 * Measurements and the text layout are worked out on demand by const methods and kept in the
 * mutable `_cache`. `Reset` drops them all and marks the rectangle's natural size as out of date,
 * so a change of text, size or rich tags has to pass through it; a change of colour does not.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/Survey.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkPeriod = 1;  ///< Seconds.

}  // namespace

REGISTER_TYPE(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<TextStyle>()
        .Base<UIGraphic>()
        .Field("key", &Label::_key)
        .Field("text", &Label::_text)
        .Readout("shown", &Label::PlainText)
        .Method("SetText", &Label::SetText)
        .Method("SetKey", &Label::SetKey);
}

const std::string& Label::Text() const {
    if (_key.IsEmpty()) return _text;

    // For a keyed label the result refers into the cache, so it must not be held across a `Reset`.
    if (!_cache.authored) _cache.authored = _key.Text();
    return *_cache.authored;
}

void Label::SetText(std::string text) {
    // The key is checked too, because a keyed label has to lose its key even when `_text` equals
    // the new text.
    if (_key.IsEmpty() && text == _text) return;

    _key = {};
    _text = std::move(text);
    Reset();
}

void Label::SetKey(std::string key) {
    if (key == _key.key && _text.empty()) return;

    _key = {std::move(key)};
    _text.clear();
    FollowLanguage();
    Reset();
}

std::string Label::PlainText() const {
    return rich ? RichText::Strip(Text()) : Text();
}

void Label::SetFontSize(float fontSize) {
    if (std::exchange(size, fontSize) != fontSize) Reset();
}

void Label::SetRich(bool obeysTags) {
    if (std::exchange(rich, obeysTags) != obeysTags) Reset();
}

void Label::SetCaret(std::optional<std::size_t> offset) {
    _caret = offset;
    _caretMovedAt = Time::Unscaled();
}

std::size_t Label::OffsetNear(Vec2 screenPoint) const {
    const Rect box = Rectangle().Local();
    const Vec2 point = Rectangle().PointFromScreen(screenPoint);
    // The layout counts y down from the top of the box. In a box from (0, 0) to (200, 40), the
    // point (30, 35) becomes (30, 5).
    return LayoutIn(box.size).OffsetNear({point.x - box.min.x, box.Max().y - point.y});
}

float Label::NaturalWidth() const {
    return UnwrappedSize().x;
}

float Label::NaturalHeight(float width) const {
    // A width that holds the unwrapped text needs no second measurement. For narrower ones, the
    // height at the last width asked for is kept.
    if (!wrap || width >= UnwrappedSize().x) return UnwrappedSize().y;

    if (!_cache.wrapped || _cache.wrapped->x != width) {
        _cache.wrapped = Vec2(width, std::ceil(TextLayout::Measure(Text(), *this, width).y));
    }
    return _cache.wrapped->y;
}

void Label::Draw(DrawList& list, const Shown& shown) const {
    if (color.a <= 0 || (shown.clip && shown.VisibleBounds().size.x == 0)) return;

    // Text leaning away is laid flat at its first corner, which is close enough for the short texts of a tilted panel.
    const Vec2 corner{shown.local.min.x, shown.local.Max().y};
    const glm::mat2 stretch = shown.place.toScreen.Stretch(corner);
    // `stretch[1]` is the image of a step up, and the lines of a text run down, hence the minus.
    const TextPlacement placement{shown.place.toScreen(corner), stretch[0], -stretch[1]};
    const TextLayout& layout = LayoutIn(shown.local.size);
    layout.Draw(list, placement, shown.shade(color));
    // The caret shows for the first half second after `SetCaret` and is hidden for the next. Each
    // call restarts this, so a caret that keeps moving stays visible.
    if (!_caret || std::fmod(Time::Unscaled() - _caretMovedAt, BlinkPeriod) > BlinkPeriod / 2) return;

    Rect caret = layout.CaretAt(*_caret);
    caret.size.x = CaretWidth;
    placement.AddQuad(list, nullptr, caret, shown.shade(color));
}

void Label::OnCreate() {
    UIGraphic::OnCreate();
    if (_key.IsEmpty()) return;

    _cache = {};
    FollowLanguage();
}

void Label::FollowLanguage() {
    // Subscribes once, however many keys are set. The subscription outlives a later `SetText`; a
    // change of language then only rebuilds the cache.
    if (!std::exchange(_followsLanguage, true)) Localization::OnLanguageChanged().Subscribe(this, &Label::Reset);
}

void Label::Reset() {
    _cache = {};
    if (const auto* rect = Find<UIRect>()) rect->InvalidateNaturalSize();
}

Vec2 Label::UnwrappedSize() const {
    // Rounded up, so that the text surely fits the box that it is then given.
    if (!_cache.unwrapped) _cache.unwrapped = glm::ceil(TextLayout::Measure(Text(), *this) + Vec2(0.01f, 0));
    return *_cache.unwrapped;
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    // Stores the new box and compares the old one in a single step. After a `Reset` the old one is
    // empty and differs from any size, so the text is laid out again. A call with another box
    // replaces the layout that an earlier result refers to.
    if (std::exchange(_cache.box, box) != box) {
        // The colour is applied in drawing, so that a fade sets no text anew.
        TextStyle style = *this;
        style.color = Colors::White;
        _cache.layout = TextLayout(Text(), style, box);
    }
    return _cache.layout;
}

}  // namespace Engine
