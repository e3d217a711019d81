#include "engine/animation/animation_curve.h"
#include "engine/core/random.h"
#include "foundation/helpers/geometry/bezier.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "foundation/helpers/geometry/ground_geometry.h"
#include "foundation/helpers/geometry/mesh_utils.h"
#include "foundation/helpers/geometry/quad_tree.h"
#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/geometry/speed_curve.h"
#include "foundation/helpers/geometry/world_coordinates.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using GeometryTest = EngineTest;

bool IsNear(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-4F;
}

TEST_F(GeometryTest, ACurveFollowsItsObjectAndCanBeMirrored) {
    const Ref<BezierCurve> curve = SceneObject::Create("Curve")->AddComponent<BezierCurve>();
    curve->points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    curve->GetTransform().SetPosition({10, 0, 0});
    EXPECT_TRUE(IsNear(curve->GetPoint(0.5F), {10.5F, 0.75F, 0}));
    EXPECT_TRUE(IsNear(curve->GetVelocity(0.5F), {1.5F, 0, 0}));
    curve->Reverse();
    EXPECT_TRUE(IsNear(curve->GetPoint(2), {9, 0, 0}));
    EXPECT_TRUE(IsNear(curve->GetDirection(0.5F), {-1, 0, 0}));
    EXPECT_NEAR(Bezier::GetLength({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), 3, 1e-4);
}

TEST_F(GeometryTest, AGroundRectangleTurnsWithItsObject) {
    Transform& transform = SceneObject::Create("Apron")->GetTransform();
    transform.SetPositionAndRotation({10, 5, 20}, FromEuler({0, 90, 0}));
    const Rect world = RectUtils::ToWorldRect({0, 0, 4, 2}, transform);
    EXPECT_LT(glm::distance(world.Min(), Vector2(10, 16)), 1e-4F);
    EXPECT_LT(glm::distance(world.Size(), Vector2(2, 4)), 1e-4F);
}

TEST(RectUtils, TheNearestClearPlaceGoesRoundWhatItMeets) {
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        float air;
        std::optional<Rect> within;
        std::optional<Vector2> expected;
    };
    // A wide area whose left edge the rectangle overlaps by a little: out to its left is nearest.
    const Rect wide{4, -20, 100, 60};
    const std::vector<Case> cases{
        {"nothing in the way", {{50, 50, 10, 10}}, 0, {}, Vector2(0)},
        {"out by the nearest side, a pixel beyond it", {wide}, 0, {}, Vector2(-7, 0)},
        {"with the air kept", {wide}, 12, {}, Vector2(-19, 0)},
        // Out of the one to the left would be into the other: it goes over rather than round both.
        {"not into the next", {{-30, -5, 30, 25}, {4, -5, 30, 25}}, 0, {}, Vector2(0, -16)},
        {"within the free part only", {wide}, 0, Rect{-5, -100, 200, 300}, Vector2(0, -31)},
        {"nowhere free", {wide}, 0, Rect{-2, -2, 14, 14}, std::nullopt},
        {"where it lies, if clear, however it lies", {{50, 50, 10, 10}}, 0, Rect{100, 100, 10, 10}, Vector2(0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, test.areas, test.air, test.within), test.expected);
    }
    // A row of buttons is left over or under it only, however near its side, and the way under it here leads into a
    // box that reaches past it on both sides: over it is nearest then.
    const std::vector<RectUtils::Obstacle> row{{wide, false}};
    EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, row), Vector2(0, -31));
    const std::vector<RectUtils::Obstacle> rowAndBox{{wide, false}, {{-20, -50, 140, 25}}};
    EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, rowAndBox), Vector2(0, 41));
    // Toward what it speaks for, under the row, it goes under it though over it is the shorter way; where that is
    // already in reach, it stays.
    EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, row, 0, {}, Rect{0, 45, 10, 10}), Vector2(0, 41));
    EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, row, 0, {}, Rect{0, -60, 10, 10}), Vector2(0, -31));
    EXPECT_EQ(RectUtils::NearestClearPlace({0, 0, 10, 10}, std::span<const RectUtils::Obstacle>{}, 0, {},
                                           Rect{0, 45, 10, 10}),
              Vector2(0));
}

TEST(MeshUtils, SquareAndOblongQuadsHaveTheSameCornerOrder) {
    MeshUtils::MeshArrays mesh = MeshUtils::CreateEmptyMeshArrays(2);
    MeshUtils::AddToMeshArrays(mesh, 0, {}, 0, {2, 2, 0}, {0, 0}, {1, 1});
    MeshUtils::AddToMeshArrays(mesh, 1, {}, 0, {2, 4, 6}, {0, 0}, {1, 1});
    const Vector3 expected[] = {{-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},
                                {-1, 2, 0}, {-1, -2, 0}, {1, -2, 0}, {1, 2, 3}};
    EXPECT_TRUE(std::ranges::equal(mesh.Vertices, expected, IsNear));
    EXPECT_EQ(mesh.Triangles, (std::vector<std::uint32_t>{0, 3, 1, 1, 3, 2, 4, 7, 5, 5, 7, 6}));
    EXPECT_EQ(mesh.Uvs[4], Vector2(0, 1));
    EXPECT_THROW(MeshUtils::AddToMeshArrays(mesh, 2, {}, 0, {}, {}, {}), std::out_of_range);
}

TEST(Geometry, SegmentsCrossWhereTheyTouchButNotWhenParallel) {
    EXPECT_EQ(Utils::LineSegmentsIntersection({0, 7, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}), Vector3(1, 7, 1));
    EXPECT_EQ(Utils::LineSegmentsIntersection({0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 5}), Vector3(2, 0, 0));
    EXPECT_FALSE(Utils::LineSegmentsIntersection({0, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 0, 5}));
    EXPECT_FALSE(Utils::LineSegmentsIntersection({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}));
}

TEST(Geometry, DistancesAndTravelTimes) {
    EXPECT_NEAR(WorldCoordinatesExtensions::DistanceTo({0, 0}, {0, 1}), 111.195, 0.001);
    EXPECT_NEAR(WorldCoordinatesExtensions::DistanceTo({12, 0}, {-12, 180}), 20015.09, 0.01);
    EXPECT_EQ(AnimationCurveExtensions::Duration(AnimationCurve::Linear(0, 0, 1, 1), 10, 100, 2), 27);
    EXPECT_THROW(AnimationCurveExtensions::Duration(AnimationCurve::Constant(0), 10, 100, 4), std::overflow_error);
}

TEST(QuadTree, FindsWhatAFullScanFinds) {
    // Whole numbers in a power-of-two world put many edges exactly on the nodes' midlines.
    RandomGenerator random(1);
    const auto draw = [&](int min, int max) { return static_cast<float>(random.Range(min, max)); };
    // Some reach outside the tree.
    const auto anyRect = [&] { return Rect{draw(-8, 66), draw(-8, 66), draw(1, 6), draw(1, 6)}; };
    QuadTree<int> tree({0, 0, 64, 64});
    std::vector<Rect> rects;
    for (int item = 0; item < 400; ++item) {
        EXPECT_EQ(tree.IsSplit(), item > 10);
        tree.Insert(item, rects.emplace_back(anyRect()));
    }
    for (int query = 0; query < 100; ++query) {
        const Rect area = anyRect();
        std::vector<int> expected;
        for (int item = 0; item < 400; ++item) {
            if (rects[item].Overlaps(area)) expected.push_back(item);
        }
        EXPECT_TRUE(std::ranges::is_permutation(tree.Search(area), expected)) << query;
    }
}

}  // namespace
}  // namespace paxhaven
