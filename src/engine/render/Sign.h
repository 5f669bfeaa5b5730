#pragma once

#include "engine/canvas/text/TextLayout.h"
#include "engine/render/Material.h"
#include "engine/render/Visual.h"

namespace Engine {

class DrawList;
class Sprite;

/// A flat drawing in the world, centred on its object and read by a camera that looks along the object's forward axis.
/// Of two that overlap, the nearer lies on top.
class Sign : public Visual {
public:
    static void Describe(Type<Sign>& type);

    void Submit(DrawQueue& queue) const override;

private:
    /// Draws around the origin, about as large as it will be on the screen.
    virtual void Draw(DrawList& list, float pixelsPerMetre) const = 0;

    Ref<Material> _material;  ///< Unlit and transparent unless given.
};

/// Shows a sprite in the world. Its "_Fill" makes it a bar.
class WorldSprite : public Sign {
public:
    static void Describe(Type<WorldSprite>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite);

private:
    void Draw(DrawList& list, float pixelsPerMetre) const override;

    Ref<Sprite> _sprite;  ///< Without one it is a plain rectangle.
    Vec2 _size{1};        ///< Metres.
};

/// Shows a text in the world.
class WorldText : public Sign {
public:
    static void Describe(Type<WorldText>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    void Draw(DrawList& list, float pixelsPerMetre) const override;

    std::string _text;
    TextStyle _style{.weight = FontWeight::Bold, .align = TextAlign::Center};
    float _height = 0.2f;  ///< The metres that the style's size stands for.
    mutable std::optional<TextLayout> _layout;
};

}  // namespace Engine
