/*
 * Gathers quads and triangles into one vertex and one index array, cut into batches that each
 * cover a run of indices. Each Add method calls Extend before it appends its indices, because a
 * new batch starts at the current index count. The innermost clip at that moment goes into the
 * batch.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv) {
    const Pixel tint = Pixel::From(color);
    // From the bottom left by way of the top left. Positions have y up but uv runs down, so the
    // bottom corners take the largest v.
    const Vertex corners[] = {{rect.min, {uv.min.x, uv.Max().y}, tint},
                              {{rect.min.x, rect.Max().y}, uv.min, tint},
                              {rect.Max(), {uv.Max().x, uv.min.y}, tint},
                              {{rect.Max().x, rect.min.y}, uv.Max(), tint}};
    AddQuads(texture, corners);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> corners) {
    // Corners beyond the last full four are never drawn: 10 make two quads.
    const std::size_t count = corners.size() / 4;
    std::uint32_t first = Extend(texture, corners, count * 6);
    for (std::size_t quad = 0; quad < count; ++quad, first += 4) {
        // Split along the diagonal from the first corner: 4, 5, 6 and 4, 6, 7 for a quad starting
        // at 4.
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    const auto isStray = [&](std::uint32_t index) { return index >= vertices.size(); };
    // Checked before Extend, so a bad list throws with nothing added.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
        throw std::out_of_range("a triangle lacks a vertex");
    }

    const std::uint32_t first = Extend(texture, vertices, indices.size());
    for (const std::uint32_t index : indices) _indices.push_back(first + index);
}

void DrawList::PushClip(const Rect& rect) {
    const Rect outer = _clips.empty() ? rect : _clips.back();
    const Vec2 min = glm::max(rect.min, outer.min);
    // Clips that don't meet give an empty one, not a negative size: 20..30 inside 0..10 starts at
    // 20 with size 0.
    _clips.push_back({min, glm::max(glm::min(rect.Max(), outer.Max()) - min, 0.0f)});
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
}

std::uint32_t DrawList::Extend(const Texture* texture, std::span<const Vertex> vertices, std::size_t indexCount) {
    // The 0 is never used, as the callers then have no index to add.
    if (indexCount == 0) return 0;

    const std::optional<Rect> clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    // Only the last batch can grow, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
        _batches.push_back({texture, clip, static_cast<std::uint32_t>(_indices.size())});
    }
    _batches.back().indexCount += static_cast<std::uint32_t>(indexCount);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

}  // namespace Engine
