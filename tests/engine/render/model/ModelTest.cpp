/*
 * Builds models from short JSON descriptions and checks the meshes that come out. Helpers add the
 * text as a content file and load it, so a test goes through the same loading as a real model.
 * Closed shapes are judged by their volume, others by bounds and triangle counts, and further
 * tests cover colour slots, materials, shading and error messages.
 */
#include "engine/render/model/Model.h"

#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "support/Testing.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

const Model& Load(const std::string& name, std::string json) {
    Content::AddFile("models/" + name + ".json", std::move(json));
    return Content::Load<Model>(name);
}

// Takes shapes separated by commas, without the outer brackets, so an empty text makes an empty
// list. The counter gives each call a new name, so that it does not meet a model made earlier.
const Model& OfShapes(const std::string& shapes) {
    static int count = 0;
    return Load(fmt::format("Made{}", count++), R"({"shapes": [)" + shapes + "]}");
}

/// Right only for a closed skin whose triangles all face outwards. Expects the normals to agree with them.
float Volume(const Mesh& mesh) {
    // The signed volumes of the pyramids from this point to the triangles add up to the same sum
    // for any point, provided the skin is closed. An uneven point keeps a missing face from adding
    // nothing by chance.
    const Vec3 anywhere(0.3f, -0.7f, 0.2f);
    float volume = 0;
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto corner = [&](int which) { return mesh.vertices[mesh.indices[index + which]]; };
        // The cross product is twice the triangle's area and points outwards when the corners run
        // the right way; its dot product with the way from the point is six times the pyramid's
        // volume.
        const Vec3 a = corner(0).position, out = Math::Cross(corner(1).position - a, corner(2).position - a);
        // Up to 60 degrees of difference is allowed, since smooth normals lean away from their
        // triangle.
        EXPECT_GT(Math::Dot(glm::normalize(out), corner(0).normal), 0.5f);
        volume += Math::Dot(out, a - anywhere) / 6;
    }
    return volume;
}

Pixel FirstColor(const Model& model) {
    return model.Parts().at(0).mesh.vertices.at(0).color;
}

}  // namespace

TEST(Model, SolidsAreClosedAndFaceOutwards) {
    // Round shapes have 12 sides unless told otherwise: a 12-sided outline of radius 1 has an area
    // of 3, so a height of 2 gives 6, and a taper to 0 leaves a third of that. The two extruded
    // outlines run in opposite directions, and both must face outwards. The beam is 2 + 5 long
    // with a section of 0.5, hence 3.5.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.1, "smooth": true})", 7.885f},
        {R"({"box": [2, 3, 2], "taper": 0, "lean": [1, 0]})", 4},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz", "scale": [-1, 1, 1], "shade": [0.5, 0.3]})", 4},
        {R"({"wedge": [1, 2, 3]})", 3},
        {R"({"cylinder": [1, 2], "axis": "-z"})", 6},
        {R"({"cylinder": [1, 2], "axis": "x", "taper": 0})", 2},
        {R"({"sphere": [1, 2, 1], "sides": 64})", 8.36f},
        {R"({"extrude": [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], "width": 2})", 10},
        {R"({"extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "width": 1, "bevel": 0.05})", 2.98f},
        {R"({"lathe": [[1, 2], [1, 0]]})", 6},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]]})", 9},
        {R"({"beam": [[0, 0, 0], [0, 2, 0], [3, 6, 0]], "width": [1, 0.5]})", 3.5f},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        Mesh mirrored;
        // Turning the mesh upside down reverses its winding, so Append has to turn the triangles
        // back, or the volume would come out negative.
        mirrored.Append(OfShapes(shape).Parts().at(0).mesh, Math::Compose(Vec3(1), Quat(), {1, -1, 1}));
        EXPECT_NEAR(Volume(mirrored), volume, 0.02f);
    }
}

TEST(Model, ShapesLieWhereTheirKeysPutThem) {
    // The bevelled box has 12 triangles on its faces, 24 along its edges and 8 at its corners, 44
    // in all. The repeated box stands 2 by 3 times with 10 triangles each, as the bottom is left
    // out. The turned panel goes round the origin, so its copy lands at x 3.
    const struct {
        const char* shape;
        Vec3 min, max;
        int triangles;
    } cases[] = {
        {R"({"box": [2, 4, 6], "axis": "z", "bevel": 0.1})", {-1, -2, -3}, {1, 2, 3}, 44},
        {R"({"box": [4, 2, 2], "rotation": [0, 0, 90], "foot": [0, 1, 0]})", {-1, 1, -1}, {1, 5, 1}, 12},
        {R"({"box": 2, "repeat": [2, 1, 3], "step": 5, "omit": ["bottom"]})", {-1, -1, -1}, {6, 1, 11}, 60},
        {R"({"panel": 2, "at": [0, 0, 3], "repeat": 2, "turn": [0, 90, 0]})", {-1, 0, -1}, {4, 0, 4}, 4},
        {R"({"extrude": [[0, 0], [3, 0], [0, 1]], "width": 4})", {-2, 0, 0}, {2, 1, 3}, 8},
        {R"({"halo": [2, 4], "width": 1})", {-2, 0, -3}, {2, 0, 3}, 8},
        {R"({"group": [{"box": 1, "at": [[1, 0, 0], [2, 0, 0]]}], "scale": 2})", {1, -1, -1}, {5, 1, 1}, 24},
    };
    for (const auto& [shape, min, max, triangles] : cases) {
        const Model& model = OfShapes(shape);
        EXPECT_THAT(model.LocalBounds().min, IsNear(min, 1e-4f)) << shape;
        EXPECT_THAT(model.LocalBounds().max, IsNear(max, 1e-4f)) << shape;
        EXPECT_EQ(model.TriangleCount(), triangles) << shape;
    }
}

TEST(Model, TheOutermostChoiceOfASlotHolds) {
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const Model& base = Load("Base", R"({"colors": {"team": "#FF0000"}, "shapes": [{"box": 1, "color": "team"}]})");
    const Model& extended = Load("Extended", R"({"from": "Base", "colors.team": "#00FF00"})");
    const Model& outer = Load("Outer", R"({"colors": {"team": "#0000FF"}, "shapes": [{"model": "Extended"}]})");
    // A choice made where a model is used beats the one inside it: green here over Outer's blue,
    // which itself beat Extended's green.
    const Model& once = OfShapes(R"({"model": "Outer", "colors": {"team": "#00FF00"}})");

    EXPECT_EQ(FirstColor(base), red);
    EXPECT_EQ(FirstColor(extended), green);
    EXPECT_EQ(FirstColor(outer), blue);
    EXPECT_EQ(FirstColor(once), green);
}

TEST(Model, MergesByMaterialAndShadesOnlyTheFoot) {
    Content::AddFile(TypeOf<Material>().folder + "/Other.json", "{}");
    const Model& model = OfShapes(R"({"box": [1, 4, 1], "foot": 0, "shade": [0.6, 1]},
                                     {"box": 1, "material": "Other"}, {"box": 1, "foot": [0, 5, 0]})");

    // The first and third shapes share a material and become one part, the second gets its own.
    ASSERT_EQ(model.Parts().size(), 2);
    EXPECT_EQ(model.Parts()[1].mesh.TriangleCount(), 12);
    for (const Vertex& vertex : model.Parts()[0].mesh.vertices) {
        // A shade of 0.6 leaves 0.4 * 255 = 102 at the foot. The box standing at height 5 has no
        // shade and keeps full colour.
        EXPECT_EQ(vertex.color.r, vertex.position.y < 0.5f ? 102 : 255);
        if (vertex.normal.y == 0) {
            // On the upright sides the texture follows the height in the model, one unit of
            // texture to one of height.
            EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.y);
        }
    }
}

TEST(Model, AFaultyShapeIsALoadErrorNamingItsPlace) {
    Load("Plain", R"({"shapes": [{"box": 1}]})");
    // The model names itself from within a group, so the check for loops has to look into nested
    // shapes.
    Content::AddFile("models/Loop.json", R"({"shapes": [{"group": [{"model": "Loop"}]}]})");
    // The texts name the place of a fault down to its index, as in shapes[1].box for the second
    // shape. A bevel of 0.05 on both sides uses up a thickness of 0.1 entirely, so it is refused.
    const struct {
        const char *shape, *error;
    } cases[] = {
        {R"({"box": 1}, {"box": [1, 0, 1]})", ".json: shapes[1].box: sizes must be above 0"},
        {R"({"box": [1, 0.1, 1], "bevel": 0.05})", "shapes[0].bevel"},
        {R"({"group": [{"sphere": 1, "sides": 2}]})", "shapes[0].group[0].sides"},
        {R"({"extrude": [[0, 0], [2, 2], [2, 0], [0, 1]], "width": 1})", "shapes[0].extrude"},
        {R"({"panel": [[0, 0], [1, 1], [2, 2]]})", "shapes[0].panel"},
        {R"({"lathe": []})", "shapes[0].lathe"},
        {R"({"beam": [[0, 1, 0], [0, 1, 0]], "width": 1})", "shapes[0].beam[1]"},
        {R"({"box": 1, "scale": [1, 0, 1]})", "shapes[0].scale"},
        {R"({"box": 1, "sides": 4})", "shapes[0].sides: unknown field of a box"},
        {R"({"cube": 1})", "a shape needs one of"},
        {R"({"box": 1, "color": "mauvish"})", "shapes[0].color"},
        {R"({"model": "Plain", "colors": {"trim": "white"}})", "no colour slot \"trim\""},
        {R"({"model": "Loop"})", "includes itself"},
        {"", "at least one shape"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { OfShapes(fault.shape); }, ThrowsMessage<ContentError>(HasSubstr(fault.error)));
    }
}
