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

void SeriesBarMeshDrawer::SetBars(float thickness, std::vector<Vector2> basePoints) {
    _thickness = thickness;
    _basePoints = std::move(basePoints);
    SetVerticesDirty();
}

void SeriesBarMeshDrawer::OnPopulateMesh(UiMesh& mesh) {
    for (const Vector2& point : _points) {
        float base = 0;
        for (const Vector2& below : _basePoints) {
            if (below.x == point.x) base += below.y;
        }
        GraphUtils::AddBox(mesh, {point.x - _thickness / 2, base}, {point.x + _thickness / 2, base + point.y},
                           _style->Color);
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
