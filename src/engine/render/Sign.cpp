/*
 * Turns signs into drawings in the world. Submitting picks a resolution from how large the object
 * appears, has the subclass draw in pixels around the origin, and divides the object's scale by
 * that same resolution, so that the size in metres does not depend on it.
 */
#include "engine/render/Sign.h"

#include "engine/canvas/Sprite.h"
#include "engine/core/Global.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr float FewestPixelsPerMetre = 16, MostPixelsPerMetre = 512;

struct State {
    State() {
        material.lit = false;
        material.blend = Blend::Transparent;
        material.doubleSided = true;
        material.fog = false;
    }

    Material material;
    DrawList drawing;
};

/// In powers of two, so that glyphs and sprites are painted at few sizes as the camera moves.
float PixelsPerMetre(const View& view, const Object& object) {
    // For a perspective projection, w is the depth in front of the camera. The lower limit keeps
    // the division below valid for objects at or behind it.
    const float distance = std::max((view.WorldToClip() * Vec4(object.Position(), 1)).w, 0.01f);
    // With a scale of 1, a projection factor of 1.5, a screen 720 high and a distance of 10 this
    // gives 54, which the next line rounds up to 64.
    const float exact = std::abs(object.Scale().y) * view.projection[1][1] * Screen::Size().y / 2 / distance;
    return std::exp2(std::ceil(std::log2(Math::Clamp(exact, FewestPixelsPerMetre, MostPixelsPerMetre))));
}

}  // namespace

void Sign::Describe(Type<Sign>& type) {
    type.Base<Visual>().Field("material", &Sign::_material);
}

void Sign::Submit(DrawQueue& queue) const {
    State& state = Global<State>();
    const float pixelsPerMetre = PixelsPerMetre(queue.Viewpoint(), Owner());
    // All signs share this list, so what the previous one drew has to go first.
    state.drawing.Clear();
    Draw(state.drawing, pixelsPerMetre);
    queue.AddDrawing(_material ? *_material : state.material, state.drawing,
                     Math::Compose(Owner().Position(), Owner().Rotation(), Owner().Scale() / pixelsPerMetre));
}

REGISTER_TYPE(WorldSprite);

void WorldSprite::Describe(Type<WorldSprite>& type) {
    type.Base<Sign>().Field("sprite", &WorldSprite::_sprite).Field("size", &WorldSprite::_size);
}

void WorldSprite::SetSprite(Sprite* sprite) {
    _sprite = sprite;
}

void WorldSprite::Draw(DrawList& list, float pixelsPerMetre) const {
    // A fill of 0.25 draws the left quarter of the rectangle with the left quarter of the texture:
    // the sprite is cropped, not squeezed. The texture is still chosen for the full size.
    const Vec2 size = _size * pixelsPerMetre, shown(Math::Clamp01(Fill()), 1);
    const Texture* texture = _sprite ? &_sprite->TextureAt(size) : nullptr;
    list.AddRect(texture, {-size / 2.0f, size * shown}, Tint(), {{0, 0}, shown});
}

REGISTER_TYPE(WorldText);

void WorldText::Describe(Type<WorldText>& type) {
    type.Base<Sign>()
        .Field("text", &WorldText::_text)
        .Field("style", &WorldText::_style)
        .Field("height", &WorldText::_height);
}

void WorldText::SetText(std::string text) {
    if (text == _text) return;

    _text = std::move(text);
    _layout.reset();
}

void WorldText::Draw(DrawList& list, float pixelsPerMetre) const {
    // Laid out at the style's own size and kept until the text changes. Only the scale below
    // follows the camera.
    if (!_layout) _layout.emplace(_text, _style, Vec2(0));

    const float scale = _height * pixelsPerMetre / std::max(_style.size, 1.0f);
    // The layout runs downwards while the object's y axis points up, hence the negative scale.
    _layout->Draw(list, {.topLeft = {0, 0}, .right = {scale, 0}, .down = {0, -scale}}, Tint());
}

}  // namespace Engine
