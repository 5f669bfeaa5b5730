/*
 * Builds the faces of basic solids by stacking cross-sections along z and skinning them. `Box`,
 * `Extrusion` and `Cylinder` go through `Bevelled`, `Sphere` through `Lathe`, and both ways end in
 * `Loft`, which joins neighbouring rings, caps the ends and settles which way the faces look.
 * `Panel` and `Halo` are flat, so they fix the direction of their outline themselves and call
 * `Cap` or `Band` directly. `Deform` reshapes finished faces in place.
 */
#include "engine/render/model/Solids.h"

namespace Engine::Solids {
namespace {

/// A cross-section and where it lies along z.
struct Ring {
    Outline points;
    float z = 0;

    // The index wraps, so that `Band` gets the first point when it asks for the one after the
    // last.
    Face::Corner operator[](std::size_t index) const { return {Vec3(points[index % points.size()], z)}; }
};

void TurnOver(Faces& faces) {
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

/// Fills a ring, cut up the way `pattern` is: an inset ring may be too distorted to be cut up by itself.
Faces Cap(const Ring& ring, const Outline& pattern) {
    Faces faces;
    for (const std::vector<std::size_t>& piece : ConvexPieces(pattern)) {
        Face& face = faces.emplace_back();
        for (const std::size_t index : piece) face.corners.push_back(ring[index]);
    }
    return faces;
}

// Makes one quad per point of `from`, pairing points by index, so both rings need the same count
// and direction. Corners 0 and 1 lie on `from`, which `Halo` relies on.
Faces Band(const Ring& from, const Ring& to) {
    Faces faces;
    for (std::size_t index = 0; index < from.points.size(); ++index) {
        faces.push_back({{from[index], from[index + 1], to[index + 1], to[index]}});
    }
    return faces;
}

/// Skins rings of equal point count. The ends are capped if there is a pattern to cap them by.
Faces Loft(const std::vector<Ring>& rings, const Outline& capPattern) {
    Faces faces;
    if (!capPattern.empty()) {
        faces = Cap(rings.front(), capPattern);
        // Both caps are cut the same way round, so the first is reversed to look the opposite way
        // from the last.
        TurnOver(faces);
        Append(faces, Cap(rings.back(), capPattern));
    }
    for (std::size_t index = 1; index < rings.size(); ++index) Append(faces, Band(rings[index - 1], rings[index]));

    // Authors may list points in either direction; a negative volume shows that the skin is inside out.
    float volume = 0;
    // Each term is proportional to the signed volume between the face and the origin. Any corner
    // of a flat face gives the same value, and only the sign of the sum is used.
    for (const Face& face : faces) volume += Math::Dot(face.AreaVector(), face.corners[0].position);
    if (volume < 0) TurnOver(faces);
    return faces;
}

Faces Bevelled(const Outline& outline, const Outline& ends, float length, float bevel) {
    const float half = length / 2;
    // With length 2 and bevel 0.25 the rings lie at z = -1, -0.75, 0.75 and 1. `ends` must match
    // `outline` point for point, since the caps are cut by `outline` as well.
    return Loft({{ends, -half}, {outline, bevel - half}, {outline, half - bevel}, {ends, half}}, outline);
}

/// Starts half a step round, so that a side rather than an edge lies on each axis.
Outline Circle(float radius, int sides) {
    Outline points;
    for (int side = 0; side < sides; ++side) {
        // Four sides give 45, 135, 225 and 315 degrees, a square whose sides face the axes.
        // `radius` reaches to the corners, so the flat sides lie nearer.
        const float angle = (static_cast<float>(side) + 0.5f) * 2 * Math::Pi / static_cast<float>(sides);
        points.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
    }
    return points;
}

Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

}  // namespace

Faces Box(Vec3 size, float bevel) {
    Outline chamfered, ends;
    for (const Vec2& corner : Rectangle(Vec2(size) - 2 * bevel)) {
        const Vec2 out = glm::sign(corner) * bevel;
        // Keeps the points in order for corners listed anticlockwise. With a bevel of 0.25, corner
        // (0.75, 0.75) becomes (1, 0.75) and then (0.75, 1); in the other order the outline would
        // cross itself.
        const bool sidewaysFirst = corner.x * corner.y > 0;
        chamfered.push_back(corner + (sidewaysFirst ? Vec2(out.x, 0) : Vec2(0, out.y)));
        chamfered.push_back(corner + (sidewaysFirst ? Vec2(0, out.y) : Vec2(out.x, 0)));
        // Each corner is doubled to match its two chamfered points, so a quad at a corner narrows
        // to a triangle.
        ends.insert(ends.end(), 2, corner);
    }
    return Bevelled(chamfered, ends, size.z, bevel);
}

Faces Extrusion(const Outline& outline, float length, float bevel) {
    return Bevelled(outline, Inset(outline, bevel), length, bevel);
}

Faces Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back({Circle(point.x, sides), point.y});
    // The pattern is a unit circle, because an end ring may have radius 0, as at a sphere's poles,
    // and could not be cut up by itself.
    return Loft(rings, profile.front() == profile.back() ? Outline() : Circle(1, sides));
}

Faces Cylinder(float radius, float length, float bevel, int sides) {
    return Bevelled(Circle(radius, sides), Circle(radius - bevel, sides), length, bevel);
}

Faces Sphere(Vec3 radii, int sides) {
    // Half of `sides` once that is rounded up to a multiple of 4: both 10 and 12 give 6. The even
    // count puts one ring exactly on the equator.
    const int bands = (sides + 3) / 4 * 2;
    std::vector<Vec2> profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = static_cast<float>(band) * Math::Pi / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);

    Faces faces = Lathe(profile, sides);
    Transform(faces, Math::Compose(Vec3(0), Quat(), radii));
    return faces;
}

Faces Panel(const Outline& outline) {
    const Outline points = Anticlockwise(outline);
    return Cap({points}, points);
}

Faces Halo(const Outline& outline, float width) {
    const Outline inner = Anticlockwise(outline);
    // A negative inset grows the outline, so the outer ring comes first and its corners are the
    // ones made transparent.
    Faces faces = Band({Inset(inner, -width)}, {inner});
    for (Face& face : faces) face.corners[0].color.a = face.corners[1].color.a = 0;
    return faces;
}

void Deform(Faces& faces, Vec2 taper, Vec2 lean) {
    const Bounds bounds = BoundsOf(faces);
    for (Face& face : faces) {
        for (Face::Corner& corner : face.corners) {
            // Runs from 0 at the lowest z to 1 at the highest. Halfway, a taper of 0.5 and a lean
            // of 1 take x = 1 to 0.75 + 0.5 = 1.25.
            const float along = Math::InverseLerp(bounds.min.z, bounds.max.z, corner.position.z);
            const Vec2 section = Vec2(corner.position) * Math::Lerp(Vec2(1), taper, along) + lean * along;
            corner.position = Vec3(section, corner.position.z);
        }
    }
}

}  // namespace Engine::Solids
