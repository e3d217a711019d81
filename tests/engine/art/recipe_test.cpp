/*
 * Checks the geometry that RecipeBook builds from short YAML recipes by measuring it (signed
 * volume, facing area, triangle counts, bounds) instead of comparing it with stored meshes. The
 * ModelRecipe fixture registers a temporary folder as a content overlay; tests write .model.yaml
 * files there, and a fresh RecipeBook reads them by name. Build goes through one recipe called
 * test and gives its nodes, while Part wraps a single part and flattens the result into one
 * Geometry for the measuring helpers. The last test needs no recipe: it fills a Geometry by hand
 * to see how ToMesh shares corners.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/art/recipe/recipe_book.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

/// Negative if the faces look inward; unreliable if the surface is not closed.
float VolumeOf(const Geometry& geometry) {
    float volume = 0;
    // The origin and a face span a tetrahedron whose signed volume follows the winding of the
    // face. Over a closed surface the parts outside the solid cancel, so the sum does not depend
    // on where the solid stands.
    for (const auto& face : geometry.faces)
        volume += glm::dot(face.corners[0], glm::cross(face.corners[1], face.corners[2])) / 6;
    return volume;
}

// Sums the area of the faces of exactly this color as seen along direction, which has to be a unit
// vector. A face turned away counts as 0, so the two sides of a solid do not cancel, and a slanted
// face counts with its projected area.
float AreaFacing(const Geometry& geometry, Vector3 direction, Color color) {
    float area = 0;
    for (const auto& [corners, normals, paint] : geometry.faces) {
        if (paint.color == color)
            area +=
                std::max(glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), direction) / 2, 0.0F);
    }
    return area;
}

class ModelRecipe : public testing::Test {
protected:
    ModelRecipe() { ContentFolders::AddOverlay(_folder.Path()); }
    // This body runs before _folder is destroyed, so the statics are reset while the overlay
    // folder is still there.
    ~ModelRecipe() override { ResetStatics(); }

    void Write(const std::string& name, std::string_view text) {
        WriteFileAtomically(_folder.Path() / (name + ".model.yaml"), text);
    }
    // Overwrites test.model.yaml on every call and reads it with a new RecipeBook, so no book
    // carries over a recipe from the call before.
    std::vector<ModelNode> Build(std::string_view text, const ModelParameters& parameters = {}) {
        Write("test", text);
        return RecipeBook().Build("test", parameters);
    }
    // The doubled braces are fmt's escape for single ones: "box: 2" becomes "parts: [{ box: 2 }]".
    Geometry Part(std::string_view part) { return Flatten(Build(fmt::format("parts: [{{ {} }}]", part))); }

    TemporaryFolder _folder;
};

TEST_F(ModelRecipe, SolidsAreClosedAndFaceOutwardHoweverTheyAreWrittenOrMirrored) {
    const struct {
        const char* part;
        // Four sides on a circle of radius 1 make a square of area 2, so the cylinder of length 3
        // holds 6, the lathed pyramid 2 * 3 / 3 = 2, and the beam of length 5 holds 10. A box
        // tapered to 0 is a pyramid of 8 / 3. The L has area 3 and is written in both windings. An
        // odd number of mirrorings would give a negative volume if the faces were not turned back.
        float volume;
    } cases[] = {
        {"box: [1, 2, 3], at: [5, 6, 7]", 6},
        {"box: 2, taper: 0", 8 / 3.0F},
        {"box: 1, mirror: xz, at: [3, 3], rotate: 30", 4},
        {"box: 1, scale: [-2, 1, 1], repeat: { count: 3, step: [4, 0] }", 6},
        {"cylinder: [1, 3], sides: 4, axis: x, at: [1, 2, 3]", 6},
        {"lathe: [[0, 3], [1, 0]], sides: 4, axis: z, at: [1, 2, 3]", 2},
        {"loft: [[2, 2, 1, 0], [-1, 2, 1, 5]], sides: 4, square: 1", 6},
        {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2, at: [1, 2, 3]", 6},
        {"extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 2, axis: x", 6},
        {"beam: [[1, 0, 0], [1, 3, 4]], radius: 1, sides: 4", 10},
    };
    for (const auto& [part, volume] : cases) EXPECT_NEAR(VolumeOf(Part(part)), volume, 1e-3) << part;
}

TEST_F(ModelRecipe, FlatShapesFaceUpAndKeepTheirHolesAndGaps) {
    // The outline lies half on each side of the edge: a square of 5 with a hole of 3.
    EXPECT_NEAR(AreaFacing(Part("rect: 4, outline: 1"), kUp, Color::White()), 25 - 9, 1e-3);
    // Dashes of 3 with gaps of 1 along a length of 10 leave 3 + 3 + 2 = 8, times the width of 2.
    EXPECT_NEAR(AreaFacing(Part("line: [[0, 0], [5, 0], [10, 0]], width: 2, dash: [3, 1]"), kUp, Color::White()), 16,
                1e-3);
    const Geometry letter = Part("text: O, size: 10");
    // Without any faces the loop below would pass without checking anything.
    ASSERT_FALSE(letter.faces.empty());
    // A face across the hole of the O would have its centre near the origin.
    for (const auto& face : letter.faces)
        EXPECT_GT(glm::length(face.corners[0] + face.corners[1] + face.corners[2]) / 3, 2);
}

TEST_F(ModelRecipe, DecalsAreClippedToTheSurfaceAndLetteringReadsFromBothSides) {
    // The decal is 9 wide but the side of the box only 2, so 2 * 0.5 = 1 is left on each side.
    const Geometry striped = Part("box: 2, onSides: [{ rect: [9, 0.5], at: [0, 1], color: '#000' }]");
    EXPECT_NEAR(AreaFacing(striped, kRight, Color::Black()), 1, 1e-3);
    EXPECT_NEAR(AreaFacing(striped, -kRight, Color::Black()), 1, 1e-3);

    // The top of an L is at the reader's left: towards the back on the right side, towards the front on the left.
    int checked = 0;
    for (const auto& face : Part("box: 2, onSides: [{ text: L, at: [0, 1], color: '#000' }]").faces) {
        for (const Vector3& corner : face.corners) {
            // The box stands from y = 0 to 2 with the letter around y = 1, so corners above 1.4
            // belong to the upright of the L and not to its foot.
            if (face.paint.color != Color::Black() || corner.y < 1.4F) continue;
            EXPECT_LT(corner.z * corner.x, 0);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ModelRecipe, ParametersPassThroughUseAndExtendsAndFormulasSeeTheOverrides) {
    // The default of twice is a formula over size, so it has to be worked out after size is
    // overridden: child gives a box of 2 by 4 by 1.
    Write("base",
          "params: { size: 1, twice: size * 2, glass: glass }\nparts: [{ box: [size, twice, 1], color: glass }]");
    Write("child", "extends: base\nparams: { size: 2 }");
    EXPECT_NEAR(VolumeOf(Flatten(RecipeBook().Build("child"))), 8, 1e-3);
    EXPECT_EQ(RecipeBook().Build("child")[0].geometry.faces[0].paint.color, Color::FromHex("#8FD0E8"));

    // With size 2 the condition holds and the formula gives 1 + 2 * 1 = 3, so the box is 3 by 6 by
    // 1. The defaults 0 and red must lose to the parameters passed in, and tint reaches base as
    // glass through child.
    const Geometry used =
        Flatten(Build("params: { size: 0, tint: red }\n"
                      "parts: [{ use: child, with: { size: 'size > 1 ? 1 + size * -(1 - 2) : 9', glass: tint } }]",
                      {{"size", "2"}, {"tint", "#000000"}}));
    EXPECT_NEAR(VolumeOf(used), 18, 1e-3);
    EXPECT_EQ(used.faces[0].paint.color, Color::Black());
}

TEST_F(ModelRecipe, AMirroredMovingPartGetsItsOwnPivotAndCarriesItsAnchors) {
    const auto nodes = Build(R"(parts:
      - { name: "Door{side}", mirror: x, at: [2, 1, 0], scale: 2, parts: [{ box: 1, at: [1, 0] }, { anchor: Handle, at: [1, 0] }] })");
    // A root, then a door and its handle for each side. The indices below rely on this order.
    ASSERT_EQ(nodes.size(), 5U);
    EXPECT_EQ(nodes[3].name, "DoorLeft");
    EXPECT_EQ(nodes[3].position, Vector3(-2, 1, 0));
    // Bounds are relative to the pivot: the box spans x from 0.5 to 1.5, doubled by the scale to 1
    // to 3, then mirrored to -3 to -1.
    EXPECT_EQ(nodes[3].geometry.ToMesh(false).CalculateBounds(), Bounds::FromMinMax({-3, 0, -1}, {-1, 2, 1}));
    EXPECT_EQ(nodes[4].parent, 3);
    EXPECT_EQ(nodes[4].position, Vector3(-2, 0, 0));
}

TEST_F(ModelRecipe, FromAfarShapesLoseSidesAndBevelsAndThenLetteringDecalsAndUndersides) {
    Write("lamp", "parts: [{ if: far == 1, box: 1, at: [0, 3, 0] }]");
    Write("test", R"(parts:
      - { cylinder: [1, 1], sides: 12 }
      - { box: [2, 1, 2], bevel: 0.1, at: [4, 0], onTop: [{ text: AB, size: 0.5, color: '#FF0000' }, { rect: 1 }] }
      - { if: far < 2, box: 1, at: [8, 0] }
      - { use: lamp }
      - { name: Arm, at: [0, 2], parts: [{ box: 1 }] })");
    // Counts triangles whose centre lies between two x values. The parts stand apart along x, so a
    // range picks out one of them even though they share a node.
    const auto count = [](const ModelNode& node, float from, float to, std::optional<Color> color = {}) {
        return std::ranges::count_if(node.geometry.faces, [&](const Geometry::Face& face) {
            const float x = (face.corners[0].x + face.corners[1].x + face.corners[2].x) / 3;
            return x > from && x < to && (!color || face.paint.color == *color);
        });
    };
    const struct {
        int far;
        // Triangles expected at each level, where -1 leaves a count unchecked. A cap of n sides
        // takes n - 2 triangles, so 12 sides give 24 + 2 * 10. The lamp stands above the cylinder
        // and is counted with it; its condition shows that far reaches recipes brought in by use.
        long cylinder, box, red, extra, lamp, arm;
    } cases[] = {
        // 12 sides and two caps; then 8, then 4 without the underside.
        {0, 24 + 20, -1, -1, 12, 0, 12},
        {1, 16 + 12, -1, -1, 12, 12, 12},
        {2, 8 + 2, 10, 0, 0, 0, 10},
    };
    for (const auto& [far, cylinder, box, red, extra, lamp, arm] : cases) {
        const auto nodes = RecipeBook().Build("test", {}, far);
        ASSERT_EQ(nodes.size(), 2U) << far;
        EXPECT_EQ(count(nodes[0], -2, 2), cylinder + lamp) << far;
        if (box >= 0) EXPECT_EQ(count(nodes[0], 2.5F, 5.5F), box) << far;
        if (red >= 0) EXPECT_EQ(count(nodes[0], 2.5F, 5.5F, Color::FromHex("#FF0000")), red) << far;
        EXPECT_EQ(count(nodes[0], 7, 9), extra) << far;
        EXPECT_EQ(count(nodes[1], -2, 2), arm) << far;
    }
    // Up close the bevel is there; the lettering stays until the furthest level.
    const auto nodes = RecipeBook().Build("test");
    EXPECT_GT(count(nodes[0], 2.5F, 5.5F), 30);
    for (const int far : {0, 1})
        EXPECT_GT(count(RecipeBook().Build("test", {}, far)[0], 2.5F, 5.5F, Color::FromHex("#FF0000")), 0) << far;
}

TEST_F(ModelRecipe, FromAfarAModelSaysHowFarItStraysFromTheOneUpClose) {
    const struct {
        const char* part;
        int far;
        // The range for the distance lost, in units of the model after scaling. A part left out
        // altogether loses its longest side: 3 for the box, 6 when scaled by 2.
        float least, most;
    } cases[] = {
        {"box: [2, 1, 2], bevel: 0.1", 0, 0, 0},
        // A bevel is seen as a band across its diagonal.
        {"box: [2, 1, 2], bevel: 0.1", 1, 0.141F, 0.142F},
        {"box: [2, 1, 2], bevel: 0.1, scale: 3", 1, 0.424F, 0.425F},
        // 12 sides become 8: r (1 - cos(pi / 8)).
        {"cylinder: [1, 1], sides: 12", 1, 0.075F, 0.077F},
        // A long thin cylinder is measured by its girth, not its length.
        {"cylinder: [0.1, 20], sides: 12", 2, 0.01F, 0.03F},
        {"box: [2, 1, 2], round: 0.4, steps: 4", 1, 0.02F, 0.4F},
        {"if: far < 2, box: [3, 1, 1]", 1, 0, 0},
        {"if: far < 2, box: [3, 1, 1]", 2, 3, 3},
        {"parts: [{ if: far < 2, box: [3, 1, 1], scale: 2 }]", 2, 6, 6},
        // Lettering loses a little with plainer curves, then all of its size.
        {"text: AB, size: 0.5", 1, 0.001F, 0.05F},
        {"text: AB, size: 0.5", 2, 0.5F, 0.5F},
        {"box: [2, 1, 2], onTop: [{ rect: [1.5, 0.5] }]", 1, 0, 0},
        {"box: [2, 1, 2], onTop: [{ rect: [1.5, 0.5] }]", 2, 1.5F, 1.5F},
    };
    for (const auto& [part, far, least, most] : cases) {
        Write("test", fmt::format("parts: [{{ {} }}]", part));
        // Starts below every allowed range, so a Build that leaves it unset fails.
        float lost = -1;
        RecipeBook().Build("test", {}, far, &lost);
        // The factors allow for rounding where both limits are the same number; where both are 0,
        // the loss must be exactly 0.
        EXPECT_GE(lost, least * 0.999F) << part << " at " << far;
        EXPECT_LE(lost, most * 1.001F) << part << " at " << far;
    }
}

TEST_F(ModelRecipe, AMistakeIsReportedWithItsFileAndLine) {
    // Found by the case that passes it a size, so that the complaint is about the parameter and
    // not about a missing file.
    Write("other", "parts: [{ box: 1 }]");
    const struct {
        const char *part, *message;
    } cases[] = {
        {"box: 1, colour: red", "'colour' means nothing"},
        {"box: 1, color: puce", "Unknown name 'puce'"},
        {"box: [1, 2]", "Expected 3 numbers"},
        {"box: 1 / 0", "No finite result"},
        {"box: (1 + 2", "Missing ')'"},
        {"cube: 1", "needs a shape"},
        {"icon: not_an_icon", "has no 'not_an_icon'"},
        {"use: nowhere", "no file nowhere.model.yaml"},
        {"use: test", "uses itself"},
        {"use: other, with: { size: 1 }", "no parameter 'size'"},
        {"anchor: Seat, repeat: { count: 2 }", "already a part named 'Seat'"},
    };
    for (const auto& [part, message] : cases) {
        try {
            Build(fmt::format("parts:\n  - {{ box: 1 }}\n  - {{ {} }}", part));
            ADD_FAILURE() << part;
        } catch (const ContentError& error) {
            const std::string_view text = error.what();
            EXPECT_NE(text.find("test.model.yaml:3:"), text.npos) << text;
            EXPECT_NE(text.find(message), text.npos) << text;
        }
    }
}

TEST(GeometryMesh, EveryCornerThatIsTheSameBecomesOneVertexHoweverFarApartItsFacesWereMade) {
    // A fan of 200 faces round one middle, made in two passes: each middle and rim corner recurs far from the last.
    Geometry fan;
    const Paint paint{.color = Color::White()}, glass{.color = {1, 1, 1, 0.5F}};
    // The same step gives exactly the same floats in both passes, so equal corners can be matched
    // without a tolerance.
    const auto rim = [](int step) { return Vector3(std::cos(step * 0.0314F), 0, std::sin(step * 0.0314F)); };
    for (int pass = 0; pass < 2; ++pass)
        for (int step = pass; step < 200; step += 2) fan.AddTriangle({}, rim(step + 1), rim(step), paint);
    // See-through, so it belongs to the mesh of ToMesh(true) and must not add a triangle to the
    // solid one.
    fan.AddTriangle({}, rim(1), rim(0), glass);
    const MeshData solid = fan.ToMesh(false);
    EXPECT_EQ(solid.TriangleCount(), 200U);
    // The middle and rim points 0 to 200. The last point does not meet the first, as 200 * 0.0314
    // = 6.28 falls just short of a full turn.
    EXPECT_EQ(solid.vertices.size(), 202U);
    // The first corner of each triangle must still be the middle: sharing vertices may not reorder
    // corners.
    for (std::size_t i = 0; i < solid.indices.size(); i += 3)
        EXPECT_EQ(solid.vertices[solid.indices[i]].position, Vector3()) << i;
    EXPECT_EQ(fan.ToMesh(true).vertices.size(), 3U);
}

}  // namespace
}  // namespace paxhaven
