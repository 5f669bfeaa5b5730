/*
 * Produces pixels on first use, from SVG text or from a recipe of a base and layers of grain, and
 * keeps them. Each edit raises the revision and is recorded either as a change of everything or as
 * an area, so that ChangedSince can tell a reader who remembers a revision what to refresh.
 */
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int LargestSide = 4096;
/// Edited areas that are remembered before all of it counts as changed.
constexpr std::size_t MostAreaEdits = 256;

// A repeatable hash of the lattice point. Its top 24 bits, divided by 2^24, give a value from 0 to
// just below 1 that a float holds exactly.
float LatticeValue(int x, int y, int seed) {
    std::uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return static_cast<float>(hash >> 8) / (1 << 24);
}

/// Value noise from 0 to 1 that repeats as `uv` passes 1.
float TilingNoise(Vec2 uv, Vec2 cells, int seed) {
    // Whole cells, and at least one, so that the remainder below is defined and the pattern
    // closes. With 8 cells, a coordinate of 0.95 lies at 7.6, between lattice points 7 and 0.
    const glm::ivec2 period(glm::clamp(cells, 1.0f, float{LargestSide}));
    const Vec2 point = uv * Vec2(period);
    const glm::ivec2 cell(point);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
    const auto corner = [&](int x, int y) {
        return LatticeValue((cell.x + x) % period.x, (cell.y + y) % period.y, seed);
    };
    return Math::Lerp(Math::Lerp(corner(0, 0), corner(1, 0), blend.x), Math::Lerp(corner(0, 1), corner(1, 1), blend.x),
                      blend.y);
}

void AddGrain(Image& image, const Texture::Grain& grain, int seed) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float shade = 1 - grain.strength * TilingNoise(Vec2(x, y) / image.Size(), grain.cells, seed);
            image.At(x, y) = Pixel::From(image.At(x, y).ToColor() * Color{shade, shade, shade});
        }
    }
}

}  // namespace

REGISTER_TYPE(Texture);

void Texture::Describe(Type<Texture>& type) {
    type.StoredIn("textures")
        .ReadsFiles(".svg", &Texture::ReadSvg)
        .Field("over", &Texture::_over)
        .Field("color", &Texture::_color)
        .Field("grain", &Texture::_grain)
        .Field("size", &Texture::_size)
        .Field("sampling", &Texture::_sampling)
        .Field("target", &Texture::_isTarget);
}

void Texture::Grain::Describe(Type<Grain>& type) {
    type.Field("cells", &Grain::cells).Field("strength", &Grain::strength);
}

Texture::Texture(Image image, Sampling sampling) : _sampling(sampling), _image(std::move(image)) {}

// Raising the whole revision makes every earlier revision report a full change, since the old
// pixels and areas no longer apply.
void Texture::MakeTarget(int width, int height) {
    _isTarget = true;
    _size = {width, height};
    _image.reset();
    _wholeRevision = ++_revision;
    _areaEdits.clear();
}

const Image& Texture::Pixels() const {
    if (!_image) {
        // Set first, so that a recipe that lies over itself ends.
        _image.emplace();
        if (!_isTarget) _image = Paint();
    }
    return *_image;
}

Image& Texture::Edit() {
    // Paints the recipe if need be, so that the caller edits finished pixels. The revision rises
    // as they are handed out, so a later change through a kept reference goes unnoticed.
    Pixels();
    _wholeRevision = ++_revision;
    _areaEdits.clear();
    return *_image;
}

Image& Texture::EditArea(const Rect& area) {
    // A full list turns this edit into a whole one, which also empties the list.
    if (_areaEdits.size() == MostAreaEdits) return Edit();

    Pixels();
    _areaEdits.push_back({++_revision, area});
    return *_image;
}

std::optional<Rect> Texture::ChangedSince(int revision) const {
    // With a whole change at 3 and areas at 4 and 5, asking since 2 gives none, since 4 gives the
    // area of 5, and since 5 gives an empty rectangle.
    if (revision < _wholeRevision || revision > _revision) return std::nullopt;

    // Inverted limits: the first area replaces both, and if they stay inverted nothing has
    // changed.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const AreaEdit& edit : _areaEdits) {
        if (edit.revision <= revision) continue;
        min = glm::min(min, edit.area.min);
        max = glm::max(max, edit.area.Max());
    }
    return min.x > max.x ? Rect{} : Rect{min, max - min};
}

void Texture::ReadSvg(const Reader& in) {
    _svg = in.AsString();
    if (const char* fault = Image::SvgFault(_svg)) in.Fail(fault);
}

Image Texture::Paint() const {
    if (!_svg.empty()) {
        std::optional<Image> drawing = Image::FromSvg(_svg);
        if (!drawing) Log::Error("textures/{}.svg: the drawing has no size", AssetPath());
        return std::move(drawing).value_or(Image());
    }

    const glm::ivec2 size(glm::clamp(_size, 1.0f, float{LargestSide}));
    // A base texture brings its own size, and the recipe's size and colour are then ignored. The
    // pixels are copied, so the grain leaves the base as it was.
    Image image = _over ? _over->Pixels() : Image(size.x, size.y, Pixel::From(_color));
    int seed = 0;
    // Each layer has its own seed, so two with equal cells still differ.
    for (const Grain& grain : _grain) AddGrain(image, grain, ++seed);
    return image;
}

}  // namespace Engine
