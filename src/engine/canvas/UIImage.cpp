/*
 * Draws a sprite, a texture or a plain box through a Brush, in colours shaded by what lies above
 * it. Draw fits the picture, snaps it to pixels and applies the fill amount, then hands over to
 * DrawSliced for sprites with borders or to DrawWhole for the rest, and puts the outline on last.
 * The alpha noted by the first SetColor is the measure by which gradient and outline fade.
 */
#include "engine/canvas/UIImage.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Survey.h"

namespace Engine {
namespace {

// Each local axis must stay on its own screen axis. A quarter turn fails as well, since it swaps
// them.
bool IsUpright(const PlaneMap& map) {
    return map.IsParallel() && map.linear[0].y == 0 && map.linear[1].x == 0;
}

/// Moves the edges of an upright rectangle onto whole pixels, where they are sharp.
Rect SnapToPixels(const Rect& rect, const PlaneMap& toScreen) {
    if (!IsUpright(toScreen)) return rect;

    const Rect screen = toScreen.Bounds(rect);
    const Vec2 min = glm::floor(screen.min + 0.5f);
    // Rounds both edges rather than the size, so rectangles that share an edge still meet. At
    // least one pixel remains: edges at 10.2 and 10.4 both round to 10, and the result runs from
    // 10 to 11.
    return toScreen.Inverse().Bounds({min, glm::max(glm::floor(screen.Max() + 0.5f) - min, 1.0f)});
}

Vec2 PixelsPerUnit(const PlaneMap& toScreen) {
    return {glm::length(toScreen.linear[0]), glm::length(toScreen.linear[1])};
}

// The side that the normal points to is the one kept.
Brush::HalfPlane Facing(Vec2 normal, Vec2 through) {
    return {normal, glm::dot(normal, through)};
}

}  // namespace

REGISTER_TYPE(UIImage);

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<UIGraphic>()
        .Field("sprite", &UIImage::_sprite)
        .Field("texture", &UIImage::_texture)
        .Field("color", &UIImage::_color)
        .Field("gradient", &UIImage::_gradient)
        .Field("fit", &UIImage::_fit)
        .Field("radius", &UIImage::_radius)
        .Field("softness", &UIImage::_softness)
        .Field("outline", &UIImage::_outline)
        .Field("outlineColor", &UIImage::_outlineColor)
        .Field("fill", &UIImage::_fill)
        .Field("fillAmount", &UIImage::_fillAmount)
        .Method("SetFillAmount", &UIImage::SetFillAmount);
}

void UIImage::SetSprite(Sprite* sprite) {
    _sprite = sprite;
    _texture = nullptr;
    // Tells an image that was given null, which shows nothing, from one that never had a picture,
    // which is a plain box.
    _isBlank = !sprite;
}

void UIImage::SetTexture(Texture* texture) {
    _sprite = nullptr;
    _texture = texture;
    _isBlank = !texture;
}

void UIImage::SetColor(const Color& color) {
    // Must come before the colour is replaced, and happens once. An image that starts at alpha 0.8
    // and is set to 0.4 has an OwnAlpha of 0.5, which halves its gradient and outline.
    if (!_firstAlpha) _firstAlpha = _color.a;
    _color = color;
}

void UIImage::Draw(DrawList& list, const Shown& shown) const {
    if (_isBlank || _fillAmount <= 0 || (_color.a <= 0 && BottomColor().a <= 0 && _outline <= 0)) return;
    if (shown.local.size.x <= 0 || shown.local.size.y <= 0 || shown.VisibleBounds().size.x == 0) return;

    const Rect picture = SnapToPixels(PictureArea(shown.local), shown.place.toScreen);
    // Under Cover the picture is larger than the rectangle, so what is drawn and what the paint
    // spans part ways here.
    Rect rect = _fit == ImageFit::Cover ? SnapToPixels(shown.local, shown.place.toScreen) : picture;
    Brush brush(list, shown.place.toScreen);
    if (_fillAmount < 1) {
        // A plain bar is shortened rather than cut, so that its end stays round.
        const bool isPlainBar = !_sprite && !_texture && _fill < FillDirection::Clockwise;
        if (isPlainBar) {
            // `picture` keeps its full size, so the paint still spans the whole bar, while the
            // outline follows the shortened one.
            rect = FilledPart(rect);
        } else {
            StencilFill(brush, rect);
        }
    }
    IsSliced() ? DrawSliced(brush, shown, rect) : DrawWhole(brush, shown, rect, picture);
    if (_outline <= 0) return;

    const Color line = shown.shade(_outlineColor.WithAlpha(_outlineColor.a * OwnAlpha()));
    // The width of one screen pixel in local units.
    const float pixel = 1 / shown.place.toScreen.Magnification();
    brush.OutlineRounded({.area = rect, .top = line, .bottom = line}, rect, _radius, _outline, pixel);
}

bool UIImage::IsSliced() const {
    return _sprite && _sprite->Border() != Sprite::Borders();
}

Rect UIImage::PictureArea(const Rect& rect) const {
    if (_fit == ImageFit::Stretch || IsSliced() || (!_sprite && !_texture)) return rect;

    // The lower limit of 1 keeps an empty picture from dividing by zero.
    const Vec2 own = glm::max(_sprite ? _sprite->Size() : _texture->Size(), 1.0f);
    const Vec2 ratio = rect.size / own;
    // A picture of 100 by 50 in a rectangle of 200 by 200 has ratios 2 and 4: Contain gives 200 by
    // 100, Cover 400 by 200.
    const Vec2 size = own * (_fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {rect.Center() - size * 0.5f, size};
}

Rect UIImage::FilledPart(const Rect& rect) const {
    const int axis = _fill == FillDirection::Up || _fill == FillDirection::Down;
    Rect part = rect;
    part.size[axis] *= _fillAmount;
    // Left and Down grow from the far edge, so the start moves by what was cut. At 0.25 of a width
    // of 200, Left keeps 50 and begins 150 further right.
    if (_fill == FillDirection::Left || _fill == FillDirection::Down) part.min += rect.size - part.size;
    return part;
}

void UIImage::StencilFill(Brush& brush, const Rect& rect) const {
    if (_fill < FillDirection::Clockwise) {
        const Rect part = FilledPart(rect);
        // FilledPart shortens one axis only, and the shorter side tells which. The two half planes
        // bound the part along it.
        const Vec2 along = part.size.x < rect.size.x ? Vec2(1, 0) : Vec2(0, 1);
        return brush.AddStencil(Facing(along, part.min), Facing(-along, part.Max()));
    }

    // A stencil is convex, so the two halves of the turn get one each.
    const float side = _fill == FillDirection::Clockwise ? 1 : -1;
    // The hand turns from the top. At 0.25 clockwise it points right, and `behindHand` keeps what
    // lies above the centre; together with the right half that is the upper right quarter.
    const float angle = _fillAmount * 2 * Math::Pi;
    const Brush::HalfPlane behindHand = Facing({-side * std::cos(angle), std::sin(angle)}, rect.Center());
    const Brush::HalfPlane firstHalf = Facing({side, 0}, rect.Center());
    if (_fillAmount <= 0.5f) return brush.AddStencil(firstHalf, behindHand);

    // Past the half, the first half shows whole and the second up to the hand.
    brush.AddStencil(firstHalf);
    brush.AddStencil(Facing({-side, 0}, rect.Center()), behindHand);
}

void UIImage::DrawSliced(Brush& brush, const Shown& shown, const Rect& rect) const {
    const auto [left, top, right, bottom] = _sprite->Border();
    const Vec2 low{left, bottom}, high{right, top}, own = _sprite->Size();
    const Vec2 room = rect.size / glm::max(low + high, 1.0f);
    // Borders too large for the rectangle shrink by one factor on both axes, so corners keep their
    // proportions. Borders of 20 and 20 in a width of 30 give 0.75, or 15 each.
    const float shrink = std::min({room.x, room.y, 1.0f});
    const Vec2 edges[] = {rect.min, rect.min + low * shrink, rect.Max() - high * shrink, rect.Max()};
    const Vec2 cuts[] = {{0, 0}, low / own, 1.0f - high / own, {1, 1}};
    // Taken from the height within the whole rectangle, so that the gradient runs on across the
    // rows instead of starting anew in each.
    const auto colorAt = [&](float y) {
        return shown.shade(Math::Lerp(BottomColor(), _color, (y - rect.min.y) / rect.size.y));
    };

    // Chosen by the sprite's own size rather than the rectangle's, as the corners are drawn at
    // that size.
    const Texture& texture = _sprite->TextureAt(own * PixelsPerUnit(shown.place.toScreen));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min{edges[column].x, edges[row].y}, max{edges[column + 1].x, edges[row + 1].y};
            // Rows count upwards while texture coordinates run down: row 0 is the lowest and ends
            // at 1.
            const Vec2 uvMin{cuts[column].x, 1 - cuts[row + 1].y}, uvMax{cuts[column + 1].x, 1 - cuts[row].y};
            const Rect part{min, max - min};
            brush.Fill({&texture, part, {uvMin, uvMax - uvMin}, colorAt(max.y), colorAt(min.y)}, part);
        }
    }
}

void UIImage::DrawWhole(Brush& brush, const Shown& shown, const Rect& rect, const Rect& picture) const {
    Brush::Paint paint{.area = picture, .top = shown.shade(_color), .bottom = shown.shade(BottomColor())};
    if (paint.top.a <= 0 && paint.bottom.a <= 0) return;

    // A gradient into nothing keeps its hue on the way.
    if (paint.top.a <= 0) paint.top = paint.bottom.WithAlpha(0);
    if (paint.bottom.a <= 0) paint.bottom = paint.top.WithAlpha(0);
    paint.texture = _sprite ? &_sprite->TextureAt(picture.size * PixelsPerUnit(shown.place.toScreen)) : _texture.Get();
    // The plain fill has no smoothed edge. A turned box without a texture therefore takes the
    // rounded path below, even with square corners.
    if (_radius <= 0 && _softness <= 0 && (paint.texture || IsUpright(shown.place.toScreen)))
        return brush.Fill(paint, rect);

    // Under a solid outline it stops short of the edge, where it would shine through.
    const Vec2 inset(_outlineColor.a >= 1 ? _outline / 2 : 0);
    const float feather = std::max(_softness, 1 / shown.place.toScreen.Magnification());
    // The radius gives up as much as the edge does, so the corners stay concentric with the
    // outline's.
    brush.FillRounded(paint, Insets{inset, inset}.Shrink(rect), _radius - inset.x, feather);
}

}  // namespace Engine
