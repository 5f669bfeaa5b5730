#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A `Color` in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Pixel From(const Color& color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with straight alpha, in rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Pixels of the largest picture that `Decode` takes: 64 MiB decoded.
    static constexpr std::int64_t LargestPixels = 4096 * 4096;

    /// From the bytes of a PNG or JPG file. Nothing when they are neither, damaged, or of more pixels than `limit`,
    /// which is told from the file's header before anything is decoded.
    static std::optional<Image> Decode(std::string_view bytes, std::int64_t limit = LargestPixels);
    /// Rasterises a drawing to fill exactly this size. A side of 0 follows from the drawing's own proportions, and two
    /// give its own size. Nothing when the text is no SVG.
    static std::optional<Image> FromSvg(std::string_view text, int width = 0, int height = 0);
    /// Why a drawing cannot be shown, such as when it is cut short; null when it can.
    static const char* SvgFault(std::string_view text);

    // The bytes of a file; none for an empty image.
    std::string EncodePng() const;
    std::string EncodeJpg(int quality = 75) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    // These throw outside the image.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Replaces pixels by those of another image, whose top left corner goes to (x, y). What sticks out is dropped.
    void Paste(const Image& source, int x, int y);
    /// Each new pixel is the mean of those it covers.
    Image Resized(int width, int height) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0, _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
