/*
 * Reads shapes from content and checks them, leaving behind functions that make their faces later.
 * KindOf picks the kind by the field that is present, CheckKeys refuses fields that do not belong
 * to it, and the kind's reader fills in a solid, a group or an included model. Placement and look
 * are then read the same way for every kind. The stored makers hold copies of their numbers and do
 * not refer to the reader. Colours stay unresolved, as their slots are known only when a model is
 * built.
 */
#include "engine/render/model/Shape.h"

#include "engine/render/Material.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Solids.h"

namespace Engine {
namespace {

using Keys = std::vector<std::string_view>;
using Maker = std::function<Faces()>;

constexpr int DefaultSides = 12, MostSides = 64, MostRepeats = 256;

template <class V>
V Positive(const Reader& in) {
    const V value = in.As<V>();
    // Written as "not greater" so that NaN is refused as well. The comparisons work on vectors,
    // which is why Length goes through a vector of one.
    if (!glm::all(glm::greaterThan(value, V(0))) || glm::any(glm::isinf(value))) in.Fail("sizes must be above 0");
    return value;
}

float Length(const Reader& in) {
    return Positive<glm::vec<1, float>>(in).x;
}

bool IsListOfLists(const Reader& in) {
    // The first element decides: [1, 2] is a single entry, [[0, 0], [1, 0]] a list of them.
    return in.Value()[std::size_t{0}].IsArray();
}

float ReadBevel(const Reader& in, float thinnest) {
    const float bevel = in.Get("bevel", 0.0f);
    // A bevel takes its share from both sides: with a thinnest side of 0.2, 0.09 passes and 0.1
    // would leave nothing between.
    if (bevel < 0 || bevel * 2 >= thinnest) in["bevel"].Fail("must be from 0 to less than half the thinnest side");
    return bevel;
}

int ReadSides(const Reader& in) {
    return in.Has("sides") ? static_cast<int>(in["sides"].AsInteger(3, MostSides)) : DefaultSides;
}

/// A list of points, or the size of a rectangle.
Outline ReadOutline(const Reader& in) {
    if (!IsListOfLists(in)) return Rectangle(Positive<Vec2>(in));

    const auto outline = in.As<Outline>();
    if (!IsSimple(outline)) in.Fail("an outline needs an area, no point twice and no edges that cross");
    return outline;
}

/// Takes a solid's cross-section and length into the model's axes.
glm::mat3 ReadAxis(const Reader& in, std::string fallback) {
    const std::string axis = in.Get("axis", fallback);
    const float sign = axis.starts_with('-') ? -1 : 1;
    const std::string name = axis.substr(sign < 0 ? 1 : 0);
    // The columns say where the cross-section's x, its y and the length go. Flipping the sign of
    // one column mirrors the solid; Transform then restores the order of the corners.
    if (name == "x") return {Axis::Forward, Axis::Up, Axis::Right * sign};
    if (name == "y") return {Axis::Right, Axis::Forward, Axis::Up * sign};
    if (name == "z") return {Axis::Right, Axis::Up, Axis::Forward * sign};
    in["axis"].Fail("expected x, y, z, -x, -y or -z");
}

/// A size in the model's axes as cross-section and length.
Vec3 SizeAlongAxis(const Reader& size, const Reader& in) {
    // A vector times a matrix takes the dot product with each column, so (1, 2, 3) along y becomes
    // (1, 3, 2), and abs removes the sign of a negative axis. The fallback must match the default
    // axis that KindOf gives to box and sphere.
    return glm::abs(Positive<Vec3>(size) * ReadAxis(in, "y"));
}

Maker ReadBox(const Reader& in) {
    const Vec3 size = SizeAlongAxis(in["box"], in);
    return std::bind_front(Solids::Box, size, ReadBevel(in, std::min({size.x, size.y, size.z})));
}

Maker ReadWedge(const Reader& in) {
    const Vec3 size = Positive<Vec3>(in["wedge"]);
    Outline side = Rectangle({size.z, size.y});
    // Without its upper left corner the rectangle is a right triangle, highest at the front.
    // Bevels are measured against half its height and depth, as it narrows towards its points.
    side.pop_back();
    return std::bind_front(Solids::Extrusion, side, size.x, ReadBevel(in, std::min({size.x, size.y / 2, size.z / 2})));
}

Maker ReadCylinder(const Reader& in) {
    const Vec2 size = Positive<Vec2>(in["cylinder"]);
    // The first number is a radius, so the thickness to compare is twice that.
    return std::bind_front(Solids::Cylinder, size.x, size.y, ReadBevel(in, std::min(size.x * 2, size.y)),
                           ReadSides(in));
}

Maker ReadSphere(const Reader& in) {
    return std::bind_front(Solids::Sphere, SizeAlongAxis(in["sphere"], in), ReadSides(in));
}

Maker ReadExtrusion(const Reader& in) {
    const float width = Length(in["width"]);
    return std::bind_front(Solids::Extrusion, ReadOutline(in["extrude"]), width, ReadBevel(in, width));
}

Maker ReadLathe(const Reader& in) {
    const auto profile = in["lathe"].As<std::vector<Vec2>>();
    Bounds extent;
    // Points are a radius and a height; the third coordinate is there only to make use of Bounds.
    for (const Vec2& point : profile) extent.Include(Vec3(point, 0));
    if (extent.min.x < 0 || extent.max.x <= 0 || extent.Size().y <= 0) {
        in["lathe"].Fail("a profile needs a radius and a height, and no radius below 0");
    }
    return std::bind_front(Solids::Lathe, profile, ReadSides(in));
}

Maker ReadPanel(const Reader& in) {
    return std::bind_front(Solids::Panel, ReadOutline(in["panel"]));
}

Maker ReadHalo(const Reader& in) {
    return std::bind_front(Solids::Halo, ReadOutline(in["halo"]), Length(in["width"]));
}

/// Adds what all solids have in common: taper, lean, smoothing and the way into the model.
Maker Finished(Maker make, const Reader& in, const Mat4& frame, bool isRound) {
    const Vec2 taper = in.Get("taper", Vec2(1)), lean = in.Get("lean", Vec2(0));
    if (taper.x < 0 || taper.y < 0) in["taper"].Fail("must not be below 0");

    // Everything is captured by value, and `smooth` is read now, because the maker runs long after
    // reading. Finish follows Deform so that normals come from the corners' final places, and the
    // move into the model comes last and turns those normals along.
    return [=, smooth = in.Get("smooth", isRound)] {
        Faces faces = make();
        Solids::Deform(faces, taper, lean);
        Finish(faces, smooth);
        Transform(faces, frame);
        return faces;
    };
}

// Everything that varies is a template argument, so each instance is a plain function that fits
// the pointer in Kind.
template <Maker (*Read)(const Reader&), char DefaultAxis, bool IsRound = false>
void ReadSolid(const Reader& in, Shape& shape) {
    // The braces make a string of one letter. Kinds without taper, lean or smooth pass through
    // here too and get the defaults, since CheckKeys refuses those fields for them.
    shape.solid = Finished(Read(in), in, Mat4(ReadAxis(in, {DefaultAxis})), IsRound);
}

void ReadBeam(const Reader& in, Shape& shape) {
    const auto points = in["beam"].As<std::vector<Vec3>>();
    const Vec2 width = Positive<Vec2>(in["width"]);
    if (points.size() < 2) in["beam"].Fail("expected at least 2 points");

    // Each pair of neighbouring points becomes a bar of its own in the group, so three points give
    // two bars. The pose, colour and copies of the beam then apply to all of them together.
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec3 from = points[index - 1], to = points[index];
        const float length = Math::Distance(from, to);
        if (length <= 0) in["beam"][index].Fail("the same point twice");

        // Read again for each bar, as a short one may be the thinnest measure.
        const float bevel = ReadBevel(in, std::min({width.x, width.y, length}));
        const bool isRound = in.Has("sides");
        const Maker bar = isRound ? Maker(std::bind_front(Solids::Cylinder, width.x / 2, length, bevel, ReadSides(in)))
                                  : Maker(std::bind_front(Solids::Box, Vec3(width, length), bevel));
        // Looking straight up or down leaves Up parallel to the direction, so another reference is
        // needed. The bar's length runs along its z axis, which the rotation turns from one point
        // towards the next.
        const bool isUpright = Math::Flat(from) == Math::Flat(to);
        const Quat along = Math::LookRotation(to - from, isUpright ? Axis::Back : Axis::Up);
        shape.group.push_back({Finished(bar, in, Math::Compose((from + to) * 0.5f, along, Vec3(1)), isRound)});
    }
}

void ReadGroup(const Reader& in, Shape& shape) {
    shape.group = in["group"].As<std::vector<Shape>>();
    if (shape.group.empty()) in["group"].Fail("a group needs at least one shape");
}

Paint ReadPaint(const Reader& in) {
    // Keeps the raw value and its place, so that Paint::Resolve can still report an error at the
    // right spot.
    return {in.Value(), in.Place()};
}

void ReadInclusion(const Reader& in, Shape& shape) {
    // Slots are filled only after the model has been found present; Model::Check relies on that
    // when it follows the pointer.
    shape.model = in["model"].As<Ref<Model>>();
    if (!shape.model) in["model"].Fail("expected a model");
    if (!in.Has("colors")) return;

    for (const auto& [slot, value] : in["colors"].Entries()) shape.slots[slot] = ReadPaint(in["colors"][slot]);
}

struct Kind {
    std::string_view name;
    void (*read)(const Reader&, Shape&);
    Keys keys;
};

const Kind& KindOf(const Reader& in) {
    static const Kind kinds[] = {
        {"box", ReadSolid<ReadBox, 'y'>, {"bevel", "axis", "taper", "lean", "smooth"}},
        {"wedge", ReadSolid<ReadWedge, 'x'>, {"bevel", "smooth"}},
        {"cylinder", ReadSolid<ReadCylinder, 'y', true>, {"sides", "bevel", "axis", "taper", "lean", "smooth"}},
        {"sphere", ReadSolid<ReadSphere, 'y', true>, {"sides", "axis", "taper", "lean", "smooth"}},
        {"extrude", ReadSolid<ReadExtrusion, 'x'>, {"width", "bevel", "axis", "taper", "lean", "smooth"}},
        {"lathe", ReadSolid<ReadLathe, 'y', true>, {"sides", "axis", "taper", "lean", "smooth"}},
        {"panel", ReadSolid<ReadPanel, 'y'>, {"axis"}},
        {"halo", ReadSolid<ReadHalo, 'y'>, {"width", "axis"}},
        {"beam", ReadBeam, {"width", "sides", "bevel", "taper", "smooth"}},
        {"group", ReadGroup},
        {"model", ReadInclusion, {"colors"}},
    };
    // The first match in table order wins. If a shape names two kinds, such as box and sphere, the
    // box is chosen and CheckKeys then reports "sphere" as unknown.
    const auto kind = std::ranges::find_if(kinds, [&](const Kind& candidate) { return in.Has(candidate.name); });
    if (kind != std::end(kinds)) return *kind;

    Keys names;
    for (const Kind& known : kinds) names.push_back(known.name);
    in.Fail(fmt::format("a shape needs one of {}", fmt::join(names, ", ")));
}

void CheckKeys(const Reader& in, const Kind& kind) {
    static const Keys common = {"at",    "foot",     "rotation", "scale", "repeat", "step", "turn", "mirror",
                                "color", "material", "tone",     "vary",  "shade",  "omit", "note"};
    for (const auto& [key, value] : in.Entries()) {
        if (key == kind.name || std::ranges::count(common, key) > 0 || std::ranges::count(kind.keys, key) > 0) continue;
        in[key].Fail(fmt::format("unknown field of a {}", kind.name));
    }
}

std::vector<Vec3> ReadOmitted(const Reader& in) {
    static const std::map<std::string, Vec3> sides = {{"top", Axis::Up},        {"bottom", Axis::Down},
                                                      {"left", Axis::Left},     {"right", Axis::Right},
                                                      {"front", Axis::Forward}, {"back", Axis::Back}};
    std::vector<Vec3> directions;
    for (const std::string& name : in.As<std::vector<std::string>>()) {
        if (!sides.contains(name)) in.Fail("expected top, bottom, left, right, front or back");
        directions.push_back(sides.at(name));
    }
    return directions;
}

Mat4 Shift(Vec3 offset) {
    return Math::Compose(offset, Quat(), Vec3(1));
}

/// Follows the copies with `count - 1` more sets of them, each moved once more by `step`.
void Repeat(std::vector<Mat4>& copies, std::int64_t count, const Mat4& step) {
    // Fixed before the loop, as the list grows while it runs. The loop also reads copies it has
    // just added, so steps build up: one copy and a count of 3 add step and step times step. A
    // count below 1 would wrap to a huge number; callers rule it out.
    const std::size_t added = copies.size() * static_cast<std::size_t>(count - 1);
    for (std::size_t index = 0; index < added; ++index) copies.push_back(step * copies[index]);
}

void ReadRepeats(const Reader& in, std::vector<Mat4>& copies) {
    const Reader count = in["repeat"];
    const Vec3 step = in.Get("step", Vec3(0));
    if (!in.Has("step") && !in.Has("turn")) count.Fail("needs a \"step\" or a \"turn\"");
    if (!count.Value().IsArray()) {
        // The step multiplies from the left and so turns about the origin around the shape, not
        // the copy's own centre. A copy at (1, 0, 0) repeated 4 times with a quarter turn about
        // the upright axis makes a ring.
        return Repeat(copies, count.AsInteger(1, MostRepeats), Math::Compose(step, in.Get("turn", Quat()), Vec3(1)));
    }

    for (int axis = 0; axis < 3; ++axis) {
        // Each axis repeats everything made so far, using only its own part of the step. Counts of
        // [2, 1, 3] with a step of (1, 0, 2) give 6 copies, at x 0 and 1 and z 0, 2 and 4.
        Repeat(copies, count[axis].AsInteger(1, MostRepeats), Shift(step * glm::mat3(1)[axis]));
    }
}

void ReadMirrors(const Reader& in, std::vector<Mat4>& copies) {
    for (const char axis : in.AsString()) {
        if (axis < 'x' || axis > 'z') in.Fail("expected some of the letters x, y and z");

        Mat4 mirror(1);
        mirror[axis - 'x'] *= -1;
        // The unmirrored copies stay, so each letter doubles the number: "xz" turns one copy into
        // four.
        Repeat(copies, 2, mirror);
    }
}

void ReadPlacement(const Reader& in, Shape& shape) {
    const Vec3 scale = in.Get("scale", Vec3(1));
    // Transform inverts the matrix, which a scale of 0 would make impossible. Negative scales are
    // allowed and mirror the shape.
    if (scale.x * scale.y * scale.z == 0) in["scale"].Fail("must not be 0");
    // Holds no position: places go into the copies, so that omitted sides, shade and foot are
    // settled once before the shape is spread out.
    shape.pose = Math::Compose(Vec3(0), in.Get("rotation", Quat()), scale);

    shape.standsOnFoot = in.Has("foot");
    if (shape.standsOnFoot && in.Has("at")) in.Fail("a shape has either \"at\" or \"foot\"");
    if (const char* key = shape.standsOnFoot ? "foot" : "at"; in.Has(key)) {
        const auto places = IsListOfLists(in[key]) ? in[key].As<std::vector<Vec3>>() : std::vector{in[key].As<Vec3>()};
        shape.copies.resize(places.size());
        std::ranges::transform(places, shape.copies.begin(), Shift);
    }
    // Repeats come before mirrors, so a whole row is mirrored and not just its first copy.
    if (in.Has("repeat")) ReadRepeats(in, shape.copies);
    if (in.Has("mirror")) ReadMirrors(in["mirror"], shape.copies);
}

void ReadLook(const Reader& in, Shape& shape) {
    if (in.Has("color")) shape.color = ReadPaint(in["color"]);
    if (in.Has("omit")) shape.omitted = ReadOmitted(in["omit"]);
    // The current value serves as the default, so a missing field leaves what the Shape started
    // with.
    shape.material = in.Get("material", shape.material);
    shape.tone = in.Get("tone", shape.tone);
    shape.vary = in.Get("vary", shape.vary);
    shape.shade = in.Get("shade", shape.shade);
}

}  // namespace

Color Paint::Resolve(const std::map<std::string, Color>& slots) const {
    // Slots come first, so a slot named like a colour hides that colour.
    const auto slot = slots.find(written.AsString());
    return slot != slots.end() ? slot->second : Reader(written, place).As<Color>();
}

void Codec<Shape>::Read(const Reader& in, Shape& shape) {
    const Kind& kind = KindOf(in);
    // Checked before anything else is read, so a misspelt field is reported as such and not as a
    // missing one.
    CheckKeys(in, kind);
    kind.read(in, shape);
    ReadPlacement(in, shape);
    ReadLook(in, shape);
}

void Codec<Shade>::Read(const Reader& in, Shade& shade) {
    // A single number is the amount alone. Its height of 0 makes DarkenFoot use the whole height:
    // 0.3 fades over all of the shape, [0.3, 1.5] over the lowest 1.5 metres.
    const Vec2 numbers = in.Value().IsNumber() ? Vec2(in.As<float>(), 0) : in.As<Vec2>();
    if (numbers.x < 0 || numbers.x > 1 || numbers.y < 0) in.Fail("expected an amount from 0 to 1 and a height");
    shade = {numbers.x, numbers.y};
}

}  // namespace Engine
