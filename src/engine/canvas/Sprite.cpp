/*
 * Paints pictures at the pixel size at which they are shown and keeps several paintings for each
 * sprite. `TextureAt` takes a usable one from `FindPainting` or has `AddPainting` make it. A
 * sprite is entered in a shared list with its first painting, and `ForgetUnshown` goes through
 * that list to drop what the current frame has not used. A sprite made from an image has one fixed
 * texture and takes no part in this.
 */
#include "engine/canvas/Sprite.h"

#include <sstream>

#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr int LongestSide = 2048;
constexpr std::size_t KeptPaintings = 6;
/// A sprite whose size is being animated is painted anew only once in this many frames.
constexpr int RepaintInterval = 12;
// How far off a painting may be, as a factor along either axis, and still stand in for another
// size.
constexpr float WorstStretch = 1.6f;

/// The numbers in an attribute of the drawing's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    // Without an "<svg" the view becomes empty, as `min` caps the failed search at its length.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps the name from matching the end of a longer one.
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = svg.find(opening);
    if (start == std::string_view::npos) return {};

    std::istringstream value{std::string(svg.substr(start + opening.size()))};
    std::vector<float> numbers;
    // Stops at the first thing that is not a number, so "0 0 24 24" gives four numbers but
    // "0,0,24,24" only one.
    for (float number = 0; value >> number;) numbers.push_back(number);
    return numbers;
}

/// The sprites that hold paintings.
struct Painted {
    std::vector<Ref<Sprite>> sprites;
};

// The larger of the two axes' factors, whether growing or shrinking: from (100, 50) to (50, 60)
// they are 2 and 1.2, which gives 2. Equal sizes give 1.
float Stretch(Vec2 from, Vec2 to) {
    const Vec2 ratio = glm::max(from / to, to / from);
    return std::max(ratio.x, ratio.y);
}

}  // namespace

REGISTER_TYPE(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.StoredIn("sprites").ReadsFiles(".svg", &Sprite::ReadSvg).Field("size", &Sprite::_size);
}

Sprite::Sprite(Image image)
    : _size(image.Size()), _fixed(std::make_unique<Texture>(std::move(image), Texture::Sampling::Scaled)) {}

const Texture& Sprite::TextureAt(Vec2 pixels) {
    if (_fixed) return *_fixed;

    // Mirrored sizes come out positive, and the minimum of 1 keeps `Stretch` from dividing by
    // zero.
    const auto side = [](float length) { return Math::Clamp(Math::RoundToInt(std::abs(length)), 1, LongestSide); };
    const glm::ivec2 size{side(pixels.x), side(pixels.y)};
    Painting* painting = FindPainting(size);
    if (!painting) painting = &AddPainting(size);

    painting->lastShown = Time::FrameCount();
    return *painting->texture;
}

void Sprite::ForgetUnshown() {
    std::erase_if(Global<Painted>().sprites, [](const Ref<Sprite>& sprite) {
        if (!sprite) return true;

        std::erase_if(sprite->_paintings,
                      [](const Painting& painting) { return painting.lastShown < Time::FrameCount(); });
        if (!sprite->_paintings.empty()) return false;
        // This runs while the shared list is being filtered, so an override must not paint a
        // sprite, as `AddPainting` could append to that list.
        sprite->OnForgotten();
        return true;
    });
}

Image Sprite::Paint(int width, int height) {
    return Image::FromSvg(_svg, width, height).value_or(Image(1, 1));
}

void Sprite::ReadSvg(const Reader& in) {
    _svg = in.AsString();
    if (const char* fault = Image::SvgFault(_svg)) in.Fail(fault);
    const std::vector<float> box = RootAttribute(_svg, "viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) in.Fail("expected <svg viewBox=\"0 0 WIDTH HEIGHT\">");
    _size = {box[2], box[3]};

    std::vector<float> border = RootAttribute(_svg, "data-border");
    // No attribute gives four zeros, and a single 8 gives 8 on each side; any other count but four
    // fails.
    if (border.size() <= 1) border.resize(4, border.empty() ? 0 : border.front());
    if (border.size() != 4) in.Fail("data-border is one number, or those for left, top, right and bottom");
    _border = {border[0], border[1], border[2], border[3]};
}

Sprite::Painting* Sprite::FindPainting(glm::ivec2 size) {
    const auto stretch = [size](const Painting& painting) { return Stretch(painting.size, size); };
    const auto nearest = std::ranges::min_element(_paintings, {}, stretch);
    if (nearest == _paintings.end()) return nullptr;

    const std::int64_t age = Time::FrameCount() - _lastPainted;
    // With a painting made at 100 by 100 in frame 40, a request for 120 by 120 reuses it in frame
    // 45 but is painted anew in frame 52. An age of 0 does not count as too soon, so a sprite
    // shown at several sizes in one frame gets a painting for each.
    const bool isTooSoon = age > 0 && age < RepaintInterval;
    return nearest->size == size || (isTooSoon && stretch(*nearest) < WorstStretch) ? &*nearest : nullptr;
}

Sprite::Painting& Sprite::AddPainting(glm::ivec2 size) {
    _lastPainted = Time::FrameCount();
    if (_paintings.empty()) Global<Painted>().sprites.emplace_back(this);
    if (_paintings.size() >= KeptPaintings) {
        const auto oldest = std::ranges::min_element(_paintings, {}, &Painting::lastShown);
        // If even the oldest was shown in this frame, none may go, since textures given out must
        // last the frame; the list then grows past its usual limit.
        if (oldest->lastShown != _lastPainted) _paintings.erase(oldest);
    }
    auto texture = std::make_unique<Texture>(Paint(size.x, size.y));
    // The vector may move its paintings as it grows, but the textures stay put behind their
    // pointers.
    return _paintings.emplace_back(Painting{size, _lastPainted, std::move(texture)});
}

}  // namespace Engine
