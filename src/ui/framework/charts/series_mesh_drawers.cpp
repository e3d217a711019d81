#include "ui/framework/charts/series_mesh_drawers.h"

#include "ui/framework/charts/chart_styles.h"
#include "ui/framework/charts/graph_utils.h"

namespace paxhaven {

REFLECT(SeriesMeshDrawer);
REFLECT(SeriesLineMeshDrawer);
REFLECT(SeriesBarMeshDrawer);
REFLECT(SeriesAreaMeshDrawer);

void SeriesMeshDrawer::Init(const Ref<ChartStyleData>& style, std::vector<Vector2> points) {
    _style = style;
    _points = std::move(points);
    GetRectTransform().SetPivot(Vector2(0));
    SetMaterial(style->Material);
    SetVerticesDirty();
}

void SeriesLineMeshDrawer::OnPopulateMesh(UiMesh& mesh) {
    const auto thickness = static_cast<float>(_style->LineChartStyle.LinkThickness);
    for (std::size_t i = 1; i < _points.size(); ++i) mesh.AddLine(_points[i - 1], _points[i], thickness, _style->Color);
}

void SeriesBarMeshDrawer::SetBars(float thickness, std::vector<Vector2> basePoints, float zeroLine) {
    _thickness = thickness;
    _basePoints = std::move(basePoints);
    _zeroLine = zeroLine;
    SetVerticesDirty();
}

void SeriesBarMeshDrawer::OnPopulateMesh(UiMesh& mesh) {
    for (const Vector2& point : _points) {
        // The lowest bar rises from the bottom edge; one on a stack adds only its own value to the stack's top.
        bool stacked = false;
        float base = 0;
        for (const Vector2& below : _basePoints) {
            if (below.x != point.x) continue;
            stacked = true;
            base += below.y - _zeroLine;
        }
        if (stacked) base += _zeroLine;
        const float top = base + (stacked ? point.y - _zeroLine : point.y);
        GraphUtils::AddBox(mesh, {point.x - _thickness / 2, base}, {point.x + _thickness / 2, top}, _style->Color);
    }
}

void SeriesAreaMeshDrawer::OnPopulateMesh(UiMesh& mesh) {
    for (const Vector2& point : _points) {
        mesh.AddVertex(point, _style->Color);
        mesh.AddVertex({point.x, 0}, _style->Color);
        if (mesh.VertexCount() >= 4) GraphUtils::JoinVertexPairs(mesh, mesh.VertexCount() - 4);
    }
}

}  // namespace paxhaven
