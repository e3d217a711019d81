/*
 * Ties the parts of a chart together and passes calls on to them. Init finds the parts, shares one
 * formatter between the axes and the draw area, and applies the style; until then the draw area
 * has no axes to draw with. The Draw overloads all end in the one that takes points.
 */
#include "ui/framework/charts/graph.h"

#include "engine/core/log.h"
#include "engine/ui/layout/ui_layout.h"
#include "ui/framework/charts/draw_area.h"
#include "ui/framework/charts/graph_legend.h"
#include "ui/framework/charts/graph_utils.h"

namespace paxhaven {

REFLECT(Graph, _style, _defaultSeriesStyle);

void Graph::FindComponents() {
    // OnCreate and Init both come here, and a known draw area means that the search is done.
    // Inactive objects count too, because a style can hide a part by deactivating it.
    if (_drawArea) return;
    _drawArea = GetComponentInChildren<DrawArea>(Inactive::Include);
    _legend = GetComponentInChildren<GraphLegend>(Inactive::Include);
    _grid = GetComponentInChildren<GraphGrid>(Inactive::Include);
    _title = GetComponentInChildren<GraphTitle>(Inactive::Include);
    for (const Ref<GraphAxis>& axis : GetComponentsInChildren<GraphAxis>(Inactive::Include))
        (axis->IsHorizontal() ? _horizontalAxis : _verticalAxis) = axis;
}

void Graph::Init(Ptr<ValueFormatter> formatter) {
    FindComponents();
    // Positions are worked out from the size of the containers, so the layout has to be settled
    // before anything is placed.
    UiLayout::RebuildNow(this);
    if (!formatter) formatter = Make<ValueFormatter>();
    _horizontalAxis->Init(formatter);
    _verticalAxis->Init(formatter);
    _drawArea->Init(formatter, _horizontalAxis, _verticalAxis);
    if (_grid) _grid->Init(_horizontalAxis, _verticalAxis);
    ApplyCurrentStyle();
}

void Graph::ApplyCurrentStyle() {
    _drawArea->SetStyle(_style->DrawArea);
    if (_legend) _legend->SetStyle(_style->Legend);
    if (_title) _title->SetStyle(_style->Title);
    // The axes take their tick counts from the style again, which drops an earlier
    // OverrideTickCount.
    _horizontalAxis->SetStyle(_style->HorizontalAxis);
    _verticalAxis->SetStyle(_style->VerticalAxis);
    if (_grid) _grid->SetStyle(*_style);
}

Ref<Series> Graph::Draw(std::vector<Vector2> points, const Ref<ChartStyleData>& style, int index, std::string title) {
    return _drawArea->Draw(std::move(points), style ? style : _defaultSeriesStyle, index, std::move(title));
}

Ref<Series> Graph::Draw(const std::vector<float>& values, const Ref<ChartStyleData>& style, int index,
                        std::string title) {
    std::vector<float> x(values.size());
    // The values {120, 180, 260} become the points (0, 120), (1, 180) and (2, 260).
    std::iota(x.begin(), x.end(), 0.0F);
    return Draw(x, values, style, index, std::move(title));
}

Ref<Series> Graph::Draw(const std::vector<float>& x, const std::vector<float>& y, const Ref<ChartStyleData>& style,
                        int index, std::string title) {
    std::vector<Vector2> points;
    // A y shorter than x throws from at() before any series changes; surplus y values are ignored.
    for (std::size_t i = 0; i < x.size(); ++i) points.emplace_back(x[i], y.at(i));
    return Draw(std::move(points), style, index, std::move(title));
}

void Graph::Clear() {
    _drawArea->Clear();
}

void Graph::Refresh() {
    // Fits the ranges first, so the new ticks are labelled from the final bounds. The grid then
    // follows the axes' tick counts.
    _drawArea->Refresh();
    _verticalAxis->Refresh();
    _horizontalAxis->Refresh();
    if (_grid) _grid->Refresh();
}

void Graph::SetTitle(const std::string& title) {
    if (!_title) return Log::Error("There is no title in this graph, title will not be set.");
    _title->SetTitle(title);
}

void Graph::SetOptimalTicks(std::int64_t minNegativeValue, std::int64_t maxPositiveValue, int minTickCount,
                            int maxTickCount, bool isHorizontal) {
    const auto range = GraphUtils::GetGraphYAxisRange(minNegativeValue, maxPositiveValue, minTickCount, maxTickCount);
    OverrideTickCount(range.TickCount, isHorizontal);
    // Turns off both automatic bounds, so the fit inside Refresh leaves these values in place.
    SetYRange(static_cast<double>(range.Min), static_cast<double>(range.Max));
    Refresh();
}

}  // namespace paxhaven
