#include "ui/framework/charts/series.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "ui/framework/charts/draw_area.h"
#include "ui/framework/charts/graph_utils.h"
#include "ui/framework/charts/series_elements.h"
#include "ui/framework/charts/series_mesh_drawers.h"

namespace paxhaven {

using GraphUtils::IsNaN;

REFLECT(Series);

void Series::Init(int index, const Ref<ChartStyleData>& style, std::string title) {
    _index = index;
    _style = style;
    _title = std::move(title);
}

std::pair<Vector2, Vector2> Series::GetMinMax() const {
    if (!HasData()) {
        Log::Error("No Values in the series");
        return {Vector2(0), Vector2(1)};
    }
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vector2& point : _values) {
        min = glm::min(min, Vector2(point.x, IsNaN(point.y) ? min.y : point.y));
        max = glm::max(max, point);
    }
    return {min, max};
}

template <class Element>
void Series::DrawElements(const Ref<Element>& elementTemplate) {
    for (const Vector2& point : _values) {
        if (!IsNaN(point.y)) Instantiate(elementTemplate, this)->Init(_style, point, _drawArea);
    }
}

template <class Drawer>
Ref<Drawer> Series::AddMesh(const char* name) {
    const Ref<Drawer> drawer = SceneObject::Create(name, this)->AddComponent<Drawer>();
    drawer->Init(_style, _drawArea->GetLocalPositions(_values));
    return drawer;
}

void Series::DrawOn(const Ref<DrawArea>& drawArea) {
    _drawArea = drawArea;
    ClearDrawing();
    if (!HasData()) return Log::Error("Values are not initialized");

    switch (_style->Type) {
        case ChartType::Line: DrawLine(); break;
        case ChartType::Bar: DrawBars(); break;
        case ChartType::Area: AddMesh<SeriesAreaMeshDrawer>("AreaMeshDrawer"); break;
    }
}

void Series::DrawLine() {
    const LineChartStyle& line = _style->LineChartStyle;
    if (_style->IsMesh()) {
        AddMesh<SeriesLineMeshDrawer>("LineMeshDrawer");
    } else if (line.Type != LineChartType::Dot) {
        DrawLinks();
    }
    if (line.HasDots()) DrawElements(line.DotTemplate);
}

void Series::DrawLinks() {
    for (std::size_t i = 1; i < _values.size(); ++i) {
        const Vector2 from = _values[i - 1], to = _values[i];
        if (IsNaN(from.y) || IsNaN(to.y)) continue;
        Instantiate(_style->LineChartStyle.LinkTemplate, this)
            ->Init(*_style, _drawArea->GetLocalPosition(from), _drawArea->GetLocalPosition(to));
    }
}

void Series::DrawBars() {
    const BarChartStyle& bars = _style->BarChartStyle;
    if (!_style->IsMesh()) return DrawElements(bars.BarTemplate);

    const auto below = IsStackedBar() ? _drawArea->StackedPointsBelow(_index) : std::vector<Vector2>();
    AddMesh<SeriesBarMeshDrawer>("BarMeshDrawer")
        ->SetBars(bars.GetThickness(*_drawArea, static_cast<int>(_values.size())), _drawArea->GetLocalPositions(below),
                  _drawArea->GetLocalPosition(Vector2(0)).y);
}

void Series::Show(bool show) {
    if (GetSceneObject().ActiveSelf() == show) return;
    GetSceneObject().SetActive(show);
    if (_drawArea && IsStackedBar()) _drawArea->RedrawAll();
}

void Series::Clear() {
    ClearDrawing();
    _values.clear();
}

void Series::ClearDrawing() {
    GraphUtils::DestroyChildren(GetSceneObject());
}

}  // namespace paxhaven
