/*
 * Gives small sets of columns to an area graph and a bar graph and checks the corners and
 * triangles that they build. The fixture lays both out at 500 by 100 and passes them the same
 * list; a test then reads the mesh back through UpdateMesh. The last test needs no scene and
 * checks how a total is split at random.
 */
#include "ui/widgets/ui_graphs.h"

#include "engine/ui/ui_test.h"

namespace paxhaven {
namespace {

class UiGraphs : public UiTest {
protected:
    void SetUp() override {
        Show(R"(
- name: Area
  anchor: bottom-left
  pivot: [0, 0]
  size: [500, 100]
  components: { UIGraphRenderer: {} }
- name: Bars
  anchor: bottom-left
  pivot: [0, 0]
  size: [500, 100]
  components: { UIGraphBarRenderer: { DataColors: [ "#FF0000", "#00FF00", "#0000FF" ] } })");
        _area = Get<UIGraphRenderer>("Area");
        _bars = Get<UIGraphBarRenderer>("Bars");
    }

    /// Each column's data, on a grid 10 wide and 2 high.
    void Give(std::vector<GraphData> columns) {
        *_list = std::move(columns);
        // Ten columns across 500 make each 50 wide. By the heights checked below, 100 of data
        // stands 50 high, which is one of the two rows.
        _area->GenerateGraph({10, 2}, _list);
        _bars->GenerateGraph({10, 2}, _list);
    }

    std::vector<Vector2> Positions(const Ref<UIGraphBarRenderer>& graphic) const {
        std::vector<Vector2> positions;
        for (const UiVertex& vertex : graphic->UpdateMesh().vertices) positions.push_back(vertex.position);
        return positions;
    }

    Ptr<std::vector<GraphData>> _list = Make<std::vector<GraphData>>();
    Ref<UIGraphRenderer> _area;
    Ref<UIGraphBarRenderer> _bars;
};

TEST_F(UiGraphs, AnEmptyListDrawsNothing) {
    Give({});
    EXPECT_EQ(_area->UpdateMesh().VertexCount(), 0);
    EXPECT_EQ(_bars->UpdateMesh().VertexCount(), 0);
}

TEST_F(UiGraphs, TheAreaClosesOnTheRightEdgeAndLeavesTheListAsItWas) {
    // The first column adds up to 100 and stands 50 high, the second to 150 and 75. The pair of
    // corners at x 500 comes from the renderer, not from the data.
    Give({{.x = 0, .y = {50, 50}}, {.x = 3, .y = {150}}});
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        // Forces a second build from the same list: a closing column added to the list itself
        // would then show up as extra corners.
        _area->SetVerticesDirty();
        const UiMesh& mesh = _area->UpdateMesh();
        ASSERT_EQ(mesh.VertexCount(), 6);
        EXPECT_EQ(mesh.vertices[0].position, Vector2(0, 50));
        EXPECT_EQ(mesh.vertices[1].position, Vector2(0, 0));
        EXPECT_EQ(mesh.vertices[2].position, Vector2(150, 75));
        EXPECT_EQ(mesh.vertices[4].position, Vector2(500, 0));
        EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}));
    }
    EXPECT_EQ(_list->size(), 2U);
}

TEST_F(UiGraphs, BarsRoundTheirColumnHalfToEvenAndStayOnTheGrid) {
    const struct {
        float x;
        float centre;
    } cases[] = {{2.5F, 100}, {3.5F, 200}, {42, 450}, {-3, 0}};
    for (const auto& [x, centre] : cases) {
        // At 50 a column, 2.5 goes to column 2 and centre 100, 3.5 to column 4 and centre 200. 42
        // is held to the last column, 9, and -3 to the first.
        Give({{.x = x, .y = {100}}});
        const auto positions = Positions(_bars);
        ASSERT_EQ(positions.size(), 4U);
        // Columns of 50, bars of 40.
        EXPECT_EQ(positions[0], Vector2(centre - 20, 0)) << x;
        EXPECT_EQ(positions[3], Vector2(centre + 20, 50)) << x;
    }
}

TEST_F(UiGraphs, ACategorySwitchedOffFlattensAndTheOnesAboveCloseUp) {
    Give({{.x = 1, .y = {40, 60, 100}}, {.x = 2, .y = {20}}});
    // With all three categories the first column would run 0 to 20, 20 to 50 and 50 to 100;
    // without the medium one the long segment runs 20 to 70. The flat segment keeps its four
    // corners, so four segments still make 16 and the next column's indices do not shift.
    _bars->SetMhPax();
    const auto positions = Positions(_bars);
    ASSERT_EQ(positions.size(), 16U);
    EXPECT_EQ(positions[6].y, 20) << "the medium segment has no height";
    EXPECT_EQ(positions[8].y, 20) << "the long one starts on the short one";
    EXPECT_EQ(positions[11].y, 70);
    const UiMesh& mesh = _bars->GetMesh();
    EXPECT_EQ(std::vector(mesh.indices.end() - 6, mesh.indices.end()),
              (std::vector<std::uint32_t>{12, 13, 15, 15, 14, 12}));

    _bars->SetShPax();
    _bars->SetShPax();
    EXPECT_EQ(_bars->ShowShPax, 1);
    // The field can hold numbers other than 0 and 1; from 7, one call leads to 1.
    _bars->ShowLhPax = 7;
    _bars->SetLhPax();
    EXPECT_EQ(_bars->ShowLhPax, 1);
}

TEST(UiGraphManager, SplitsATotalIntoNoMoreThanItHolds) {
    // The split is random, hence the fifty draws. The parts may add up to less than the total.
    for (int draw = 0; draw < 50; ++draw) {
        const auto values = UIGraphManager::GetRandomValuesImproved(300, UIGraphManager::DataAmount);
        ASSERT_GE(values.size(), 1U);
        ASSERT_LE(values.size(), 3U);
        float sum = 0;
        for (const float value : values) {
            EXPECT_GE(value, 0);
            sum += value;
        }
        EXPECT_LE(sum, 300);
    }
}

}  // namespace
}  // namespace paxhaven
