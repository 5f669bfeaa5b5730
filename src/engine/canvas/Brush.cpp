/*
 * Breaks each shape into convex polygons whose corners carry a coverage, the share of the paint's
 * alpha they show. `AddConvex` cuts every polygon by the stencils, and `AddFan` maps what is left
 * to the screen, colours it and passes it to the draw list. Soft edges are bands between two
 * contours of different coverage. A stencil affects only shapes drawn after it and stays for the
 * brush's lifetime.
 */
#include "engine/canvas/Brush.h"

namespace Engine {
namespace {

constexpr int MostStepsPerCorner = 24;
constexpr int PerspectiveCells = 8;  ///< Along each side.

float ShorterSide(const Rect& rect) {
    return std::min(rect.size.x, rect.size.y);
}

}  // namespace

void Brush::AddStencil(const HalfPlane& first, const HalfPlane& second) {
    _stencils.push_back({first, second});
}

void Brush::Fill(const Paint& paint, const Rect& rect) {
    if (ShorterSide(rect) <= 0) return;

    // Seen in perspective, a texture bends across the seam of two triangles; a grid of small cells hides that.
    const int cells = _toScreen.IsParallel() ? 1 : PerspectiveCells;
    // Each corner is computed from its whole-number index, so neighbouring cells share exactly the
    // same points and leave no gaps.
    const auto at = [&](int column, int row) { return rect.min + rect.size * Vec2(column, row) / float(cells); };
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const Vec2 min = at(column, row), max = at(column + 1, row + 1);
            const Corner corners[] = {{min}, {{min.x, max.y}}, {max}, {{max.x, min.y}}};
            AddConvex(paint, corners);
        }
    }
}

void Brush::FillRounded(const Paint& paint, const Rect& rect, float radius, float feather) {
    if (ShorterSide(rect) <= 0) return;

    // The feather straddles the true edge: with a feather of 2, paint is full from 1 unit inside
    // and gone 1 unit outside. A negative inset lies outside.
    const Polygon solid = Contour(rect, radius, feather / 2, 1);
    AddConvex(paint, solid);
    AddBand(paint, Contour(rect, radius, -feather / 2, 0), solid);
}

void Brush::OutlineRounded(const Paint& paint, const Rect& rect, float radius, float width, float feather) {
    if (ShorterSide(rect) <= 0) return;

    const Polygon outer = Contour(rect, radius, feather / 2, 1);
    // Never less inset than `outer`. With width 1 and feather 4 both lie at 2, so the solid band
    // shrinks to nothing instead of turning inside out.
    const Polygon inner = Contour(rect, radius, std::max(width - feather / 2, feather / 2), 1);
    AddBand(paint, Contour(rect, radius, -feather / 2, 0), outer);
    AddBand(paint, outer, inner);
    AddBand(paint, inner, Contour(rect, radius, width + feather / 2, 0));
}

Brush::Polygon Brush::Contour(const Rect& rect, float radius, float inset, float coverage) const {
    const float half = ShorterSide(rect) / 2;
    radius = Math::Clamp(radius, 0, half);
    // A deep inset collapses the contour to a line or point at the middle rather than crossing
    // over.
    inset = std::min(inset, half);
    // All contours of one shape have as many points, so that bands can join them.
    const int steps =
        Math::Clamp(Math::CeilToInt(1.5f * std::sqrt(radius * _toScreen.Magnification())), 1, MostStepsPerCorner);
    // The arc shrinks with the inset around a fixed centre: radius 10 and inset 4 leave an arc of
    // 6. Once the inset passes the radius, the corner is sharp.
    const float arc = std::max(radius - inset, 0.0f);
    const Vec2 reach = rect.size * 0.5f - inset - arc;
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    // The step count depends on the radius and the map but not on the inset. A radius of 16 at
    // magnification 1 takes 6 steps, so 7 points per corner and 28 in all.
    Polygon contour(static_cast<std::size_t>(4 * (steps + 1)));
    for (int step = 0; step <= steps; ++step) {
        const float angle = Math::Pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        Vec2 direction{std::cos(angle), std::sin(angle)};
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const Vec2 point = rect.Center() + reach * quadrants[quadrant] + direction * arc;
            contour[quadrant * (steps + 1) + step] = {point, coverage};
            // A quarter turn carries the direction to the next corner, so one sine and cosine
            // serve all four.
            direction = {-direction.y, direction.x};
        }
    }
    return contour;
}

void Brush::AddBand(const Paint& paint, const Polygon& outer, const Polygon& inner) {
    for (std::size_t index = 0; index < outer.size(); ++index) {
        const std::size_t next = (index + 1) % outer.size();
        const Corner quad[] = {outer[index], outer[next], inner[next], inner[index]};
        AddConvex(paint, quad);
    }
}

void Brush::AddConvex(const Paint& paint, std::span<const Corner> polygon) {
    if (_stencils.empty()) return AddFan(paint, polygon);
    // The shape is emitted once per stencil, so translucent paint is laid on twice where stencils
    // overlap.
    for (const auto& [first, second] : _stencils) AddFan(paint, Cut(Cut(polygon, first), second));
}

void Brush::AddFan(const Paint& paint, std::span<const Corner> polygon) {
    _vertices.clear();
    _indices.clear();
    for (const auto& [point, coverage] : polygon) {
        const Vec2 across = (point - paint.area.min) / paint.area.size;
        const Color color = paint.top == paint.bottom ? paint.top : Math::Lerp(paint.bottom, paint.top, across.y);
        // The top of `area` takes the smallest v, so the vertical direction is flipped.
        const Vec2 uv = paint.uv.min + paint.uv.size * Vec2(across.x, 1 - across.y);
        _vertices.push_back({_toScreen(point), uv, Pixel::From(color.WithAlpha(color.a * coverage))});
    }
    // Indices count from this fan's own first vertex. A polygon cut down to nothing yields no
    // triangles.
    for (std::uint32_t index = 2; index < polygon.size(); ++index)
        _indices.insert(_indices.end(), {0, index - 1, index});
    _list.AddTriangles(paint.texture, _vertices, _indices);
}

// Walks the edges in order, keeping corners on the inner side and adding one where an edge crosses
// the plane. A convex polygon stays convex, so cuts can be chained.
Brush::Polygon Brush::Cut(std::span<const Corner> polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.point, plane.normal) - plane.distance;
        const float toDepth = glm::dot(to.point, plane.normal) - plane.distance;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;

        // Depths 3 and -1 give t = 0.75. The two always differ here, as only one is below 0.
        // Coverage is blended too, so a feathered edge fades on unchanged along the cut.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Math::Lerp(from.point, to.point, t), Math::Lerp(from.coverage, to.coverage, t)});
    }
    return kept;
}

}  // namespace Engine
