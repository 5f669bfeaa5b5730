#pragma once

#include "engine/canvas/UIGraphic.h"

namespace Engine {

class Brush;
class Sprite;
class Texture;

/// How a picture meets a rectangle of other proportions. A sprite that has borders is always sliced.
enum class ImageFit {
    Stretch,
    Contain,  ///< All of it shows.
    Cover,    ///< It fills the rectangle, and what sticks out is cut off.
};

/// The way that an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, a texture or a plain box, in a colour. Any of them can have round corners, an outline and a gradient.
class UIImage final : public UIGraphic {
public:
    static void Describe(Type<UIImage>& type);

    UIImage() : UIGraphic(true) {}

    Sprite* GetSprite() const { return _sprite; }
    /// With null it shows nothing.
    void SetSprite(Sprite* sprite);
    /// Shows a texture, such as a camera's, in place of a sprite.
    void SetTexture(Texture* texture);
    Texture* GetTexture() const { return _texture; }

    Color GetColor() const override { return _color; }
    /// Its gradient and outline fade along with it.
    void SetColor(const Color& color) override;
    void SetOutlineColor(const Color& color) { _outlineColor = color; }
    void SetRadius(float radius) { _radius = radius; }

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Draw(DrawList& list, const Shown& shown) const override;

private:
    bool IsSliced() const;
    /// Where the whole picture lies when it is fitted to `rect`.
    Rect PictureArea(const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    void StencilFill(Brush& brush, const Rect& rect) const;
    void DrawSliced(Brush& brush, const Shown& shown, const Rect& rect) const;
    void DrawWhole(Brush& brush, const Shown& shown, const Rect& rect, const Rect& picture) const;
    Color BottomColor() const { return _gradient ? _gradient->WithAlpha(_gradient->a * OwnAlpha()) : _color; }
    /// How much is left of the alpha that it started with.
    float OwnAlpha() const { return _firstAlpha > 0 ? std::min(_color.a / *_firstAlpha, 1.0f) : 1; }

    Ref<Sprite> _sprite;
    Ref<Texture> _texture;
    Color _color;
    std::optional<Color> _gradient;  ///< The colour at the bottom.
    ImageFit _fit = ImageFit::Stretch;
    float _radius = 0;    ///< Of the corners. A large one makes a pill or a disc.
    float _softness = 0;  ///< The width over which the edge fades, for shadows and glows.
    float _outline = 0;   ///< The width of a line inside the edge.
    Color _outlineColor;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;

    std::optional<float> _firstAlpha;  ///< Noted when the colour is first changed.
    bool _isBlank = false;
};

}  // namespace Engine
