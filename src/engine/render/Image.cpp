/*
 * Stores pixels row by row in one vector and copies or resamples them. Paste clips to the overlap
 * first, and Resized averages the block of source pixels behind each new one. Both reach pixels
 * through IndexOf, which throws outside the image.
 */
#include "engine/render/Image.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

/// The source pixels that one of `count` new ones covers along a side: at least one.
std::pair<int, int> Covered(int index, int count, int sourceCount) {
    // Multiplied in 64 bits, then rounded down. Shrinking 5 to 2 gives 0-2 and 2-5; growing 2 to 4
    // would give empty stretches, hence the minimum of one.
    const auto edge = [&](std::int64_t at) { return static_cast<int>(at * sourceCount / count); };
    return {edge(index), std::max(edge(index + 1), edge(index) + 1)};
}

}  // namespace

Image::Image(int width, int height, Pixel fill) {
    // A side of zero or less leaves an empty 0x0 image.
    if (width <= 0 || height <= 0) return;

    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

void Image::Paste(const Image& source, int x, int y) {
    // A source 10 wide at x = -3 lands on columns 0 to 6 and is read from its column 3.
    const int left = std::max(x, 0), right = std::min(x + source._width, _width);
    if (left >= right) return;

    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source._pixels[source.IndexOf(left - x, row - y)], right - left, &At(left, row));
    }
}

Image Image::Resized(int width, int height) const {
    Image resized(width, height);
    // At would throw on an empty source, so the result stays clear.
    if (IsEmpty()) return resized;

    for (int y = 0; y < resized._height; ++y) {
        const auto [top, bottom] = Covered(y, height, _height);
        for (int x = 0; x < resized._width; ++x) {
            const auto [left, right] = Covered(x, width, _width);
            // Weighted by alpha, so that the colour of clear pixels does not bleed into the edges.
            Vec4 sum(0);
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Color color = At(column, row).ToColor();
                    sum += Vec4(color.r, color.g, color.b, 1) * color.a;
                }
            }
            if (sum.a == 0) continue;

            const auto count = static_cast<float>((bottom - top) * (right - left));
            // One opaque red and one clear pixel give full red at half alpha.
            resized.At(x, y) = Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count});
        }
    }
    return resized;
}

std::size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("no pixel ({}, {}) in an image of {}x{}", x, y, _width, _height));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

}  // namespace Engine
