/*
 * Checks the corners of the mesh built for bars that stand on other bars, and that a title's
 * colour and size reach its label only with a visible style.
 */
#include "engine/assets/assets.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/charts/chart_styles.h"
#include "ui/framework/charts/graph_legend.h"
#include "ui/framework/charts/series_mesh_drawers.h"

namespace paxhaven {
namespace {

using ChartDrawing = UiTest;

TEST_F(ChartDrawing, AStackedBarIsAsHighAsItsValueWhereverZeroLies) {
    Show(R"(
- name: Bars
  anchor: bottom-left
  pivot: [0, 0]
  size: [500, 100]
  components: { SeriesBarMeshDrawer: {} })");
    const Ref<SeriesBarMeshDrawer> bars = Get<SeriesBarMeshDrawer>("Bars");
    bars->Init(Assets::Load<ChartStyleData>("PaxDensityShortBar"), {{10, 30}, {50, 60}});
    const struct {
        float zeroLine, bottom, top;
    } cases[] = {
        // The bar below at x 10 reaches 50: 30 above the zero line at 20, and this one adds 10.
        {20, 50, 60},
        {0, 50, 80},
        {-10, 50, 90},
    };
    for (const auto& [zeroLine, bottom, top] : cases) {
        // A bar's height is its own y less the zero line, set on top of the bar below: 50 + (30 -
        // 20) = 60, 50 + (30 - 0) = 80 and 50 + (30 + 10) = 90. The width of 4 lies half on each
        // side of x 10, from 8 to 12.
        bars->SetBars(4, {{10, 50}}, zeroLine);
        const UiMesh& mesh = bars->UpdateMesh();
        // Four vertices a bar: 0 to 3 belong to the one at x 10 and 4 to 7 to the one at x 50. The
        // first of each four is a bottom corner and the last the top corner opposite.
        ASSERT_EQ(mesh.VertexCount(), 8);
        EXPECT_EQ(mesh.vertices[0].position, Vector2(8, bottom)) << zeroLine;
        EXPECT_EQ(mesh.vertices[3].position, Vector2(12, top)) << zeroLine;
        EXPECT_EQ(mesh.vertices[4].position.y, 0) << "a bar on no other rises from the bottom edge";
        EXPECT_EQ(mesh.vertices[7].position.y, 60) << zeroLine;
    }
}

TEST_F(ChartDrawing, AHiddenTitleKeepsItsLookForWhenItIsShown) {
    Show(R"(
- name: Title
  components: { Text: {}, GraphTitle: { _label: $self } })");
    const Ref<Text> label = Get<Text>("Title");
    const Color before = label->GetColor();
    // Carries a colour and a size although it hides the title, so that applying them too early
    // would show in the label.
    const TitleStyle hidden{.IsVisible = false, .Color = Color(1, 0, 0, 1), .FontSize = 12};
    Get<GraphTitle>("Title")->SetStyle(hidden);
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
    EXPECT_EQ(label->GetColor(), before);

    Get<GraphTitle>("Title")->SetStyle({.Color = Color(1, 0, 0, 1), .FontSize = 12});
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
    EXPECT_EQ(label->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(label->FontSize(), 12);
}

}  // namespace
}  // namespace paxhaven
