// The file formats of `Image`: SDL reads and writes them, and its headers stay in this folder.

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/render/Image.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream reads the bytes in place, so they must outlive it. Empty bytes give a null stream,
// which the callers check for.
Stream Open(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), Math::Saturate(std::ssize(bytes))));
}

// Takes over the loaded surface, so a loader's null result can be passed straight in and comes out
// as no image. The conversion leaves four bytes a pixel, in the order red, green, blue, alpha.
std::optional<Image> ToImage(Surface loaded) {
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than their pixels fill, so each is
        // copied by itself.
        const std::byte* row = static_cast<const std::byte*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        std::memcpy(&image.At(0, y), row, surface->w * sizeof(Pixel));
    }
    return image;
}

// A width or height of 0 lets the library work out that side from the drawing's proportions;
// `FromSvg` relies on this.
std::optional<Image> Rasterise(std::string_view svg, int width, int height) {
    const Stream stream = Open(svg);
    // Asked first, because the library leaks when it is given something else.
    if (!stream || !IMG_isSVG(stream.get())) return std::nullopt;
    return ToImage(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, height)));
}

/// Runs `save(surface, stream)` and returns what it wrote.
template <class Save>
std::string Encode(const Image& image, Save save) {
    if (image.IsEmpty()) return {};

    // The surface borrows the image's pixels and does not free them. Dropping `const` is right
    // only while `save` does nothing but read.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(),
                                                             image.Height(), 32, image.Width() * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    // A stream that can only be written to: each write appends to `bytes`, and a seek fails. It
    // has no close callback, so `save` must leave it open; hence the 0 that both encoders pass.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || save(surface.get(), &stream) != 0) return {};
    return bytes;
}

// Stops at the end of the bytes, so a field that is cut off gives a smaller number. The bytes 01
// 02 give 258.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::int64_t value = 0;
    for (std::size_t index = at; index < at + count && index < bytes.size(); ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

/// The pixels that a PNG's or JPEG's header declares, or none when it cannot be told.
std::optional<std::int64_t> DeclaredPixels(std::string_view bytes) {
    constexpr std::string_view PngTag = "\x89PNG\r\n\x1a\n";
    // The tag takes 8 bytes and the first chunk's length and type 8 more, so the width is at 16
    // and the height at 20.
    if (bytes.starts_with(PngTag) && bytes.size() >= 24) return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);

    // A JPEG's segments each begin with a marker and their length; a frame's holds its height and width.
    for (std::size_t at = 2; bytes.starts_with("\xFF\xD8") && at + 9 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // These three markers lie in the frames' range but begin other segments, whose bytes are
        // no size.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 is followed by one at 20.
        at += 2 + static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes, std::int64_t limit) {
    // The size is checked before decoding, which needs memory for the whole picture. Exactly
    // `limit` pixels still pass.
    const std::optional<std::int64_t> pixels = DeclaredPixels(bytes);
    if (!pixels || *pixels > limit) return std::nullopt;

    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return ToImage(Surface(IMG_LoadPNG_RW(stream.get())));
    if (IMG_isJPG(stream.get())) return ToImage(Surface(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

// The result has exactly the wanted size, stretched if the proportions differ. If a side is 0 or
// less, the first drawing is returned as it is.
std::optional<Image> Image::FromSvg(std::string_view text, int width, int height) {
    std::optional<Image> image = Rasterise(text, width, height);
    if (!image || width <= 0 || height <= 0) return image;

    // The library keeps the drawing's proportions, fits it inside the size, and may round a side up.
    const auto isClose = [](int side, int wanted) { return std::abs(side - wanted) <= 1; };
    if (isClose(image->Width(), width) && isClose(image->Height(), height)) {
        // A side that is a pixel short would leave a bare strip if it were only pasted.
        if (image->Width() < width || image->Height() < height) return image->Resized(width, height);

        Image cropped(width, height);
        cropped.Paste(*image, 0, 0);
        return cropped;
    }
    // Drawn again so that the short side fits and the other is too long, then squeezed. A 200x100
    // drawing wanted at 100x100 first comes out as 100x50, then as 200x100.
    image = image->Width() < width ? Rasterise(text, width, 0) : Rasterise(text, 0, height);
    return image ? std::optional(image->Resized(width, height)) : std::nullopt;
}

const char* Image::SvgFault(std::string_view text) {
    if (text.find("<svg") == std::string_view::npos) return "this is no SVG drawing";

    const std::size_t last = text.find_last_not_of(" \t\r\n");
    // Only white space may follow the closing tag; even a comment there counts as cut short.
    if (last == std::string_view::npos || !text.substr(0, last + 1).ends_with("</svg>")) {
        return "the drawing is cut short: it does not end with </svg>";
    }
    return Rasterise(text, 4, 4) ? nullptr : "the drawing cannot be read";
}

std::string Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Image::EncodeJpg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace Engine
