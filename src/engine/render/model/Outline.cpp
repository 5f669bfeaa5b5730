/*
 * Answers geometric questions about closed polygons and cuts them into convex pieces. Nearly
 * everything rests on the sign of one cross product, Bend, which tells left from right. Inset and
 * ConvexPieces multiply by the sign of the whole area, so they work for outlines of either
 * direction.
 */
#include "engine/render/model/Outline.h"

#include <array>
#include <numeric>
#include <tuple>

namespace Engine {
namespace {

constexpr float SmallestArea = 1e-9f;

/// Positive when the way from a over b to c bends left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Tests against the endless line, not the segment, so a crossing needs this to hold both ways
// round.
bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    const float first = Bend(from, to, a), second = Bend(from, to, b);
    return std::min(first, second) < -SmallestArea && std::max(first, second) > SmallestArea;
}

template <class Item>
std::array<Item, 3> WithNeighbours(const std::vector<Item>& ring, std::size_t index) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below 0.
    return {ring[(index + ring.size() - 1) % ring.size()], ring[index], ring[(index + 1) % ring.size()]};
}

}  // namespace

float SignedArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        sum += Bend(outline[0], outline[index - 1], outline[index]);
    }
    return sum / 2;
}

bool IsSimple(const Outline& outline) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index], b = outline[(index + 1) % outline.size()];
        if (a == b) return false;

        for (std::size_t other = 0; other < index; ++other) {
            const Vec2 c = outline[other], d = outline[other + 1];
            // Neighbouring edges share a point, whose bend is 0, so they do not count as crossing.
            if (Straddles(a, b, c, d) && Straddles(c, d, a, b)) return false;
        }
    }
    return std::abs(SignedArea(outline)) > SmallestArea;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float SharpestMitre = 0.25f;
    const float inwards = Math::Sign(SignedArea(outline)) * distance;
    const auto leftOf = [](Vec2 edge) { return Math::Normalized(Vec2(-edge.y, edge.x)); };

    Outline inset;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const auto [before, point, after] = WithNeighbours(outline, index);
        const Vec2 first = leftOf(point - before), second = leftOf(after - point);
        // Moves both edges by the distance: at a right angle the dot product is 0 and the point
        // shifts by the two normals added. The lower limit prevents division by 0 and caps long
        // spikes where edges almost fold back.
        inset.push_back(point + (first + second) * inwards / std::max(1 + glm::dot(first, second), SharpestMitre));
    }
    return inset;
}

std::vector<std::vector<std::size_t>> ConvexPieces(const Outline& outline) {
    const float direction = Math::Sign(SignedArea(outline));
    const auto bend = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Bend(outline[a], outline[b], outline[c]) * direction;
    };
    std::vector<std::size_t> rest(outline.size());
    std::iota(rest.begin(), rest.end(), 0);

    const auto isConvex = [&] {
        for (std::size_t index = 0; index < rest.size(); ++index) {
            if (std::apply(bend, WithNeighbours(rest, index)) < -SmallestArea) return false;
        }
        return true;
    };
    const auto isEar = [&](std::size_t a, std::size_t b, std::size_t c) {
        const auto intrudes = [&](std::size_t p) {
            const bool isCorner = p == a || p == b || p == c;
            // Points on the triangle's border count as intruding too.
            return !isCorner && std::min({bend(a, b, p), bend(b, c, p), bend(c, a, p)}) > -SmallestArea;
        };
        return bend(a, b, c) > SmallestArea && std::ranges::none_of(rest, intrudes);
    };

    std::vector<std::vector<std::size_t>> pieces;
    // Cuts ears only until the rest is convex. An L of (0,0), (2,0), (2,1), (1,1), (1,2), (0,2)
    // gives 0 1 2, then 0 2 3, then the rest 0 3 4 5.
    for (std::size_t index = 0; index < rest.size() && !isConvex();) {
        const auto [a, b, c] = WithNeighbours(rest, index++);
        if (!isEar(a, b, c)) continue;

        pieces.push_back({a, b, c});
        std::erase(rest, b);
        index = 0;
    }
    pieces.push_back(rest);
    return pieces;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    // Anticlockwise from the lower left; ReadWedge relies on the upper left coming last.
    return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
}

}  // namespace Engine
