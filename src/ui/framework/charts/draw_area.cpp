/*
 * Places series of points inside a padded container and fits the two axes to them. Init has to
 * hand over the axes before the first Draw, since ranges and positions are read from them. Draw
 * stores the values in a series, refits the axes, redraws that series or the whole list, and then
 * updates the legend.
 */
#include "ui/framework/charts/draw_area.h"

#include "engine/ui/graphics/image.h"
#include "ui/framework/charts/graph_axis.h"
#include "ui/framework/charts/graph_legend.h"
#include "ui/framework/charts/graph_utils.h"
#include "ui/framework/charts/series.h"

namespace paxhaven {

REFLECT(DrawArea, _background, _seriesContainer, _horizontalTickContainer, _verticalTickContainer, OPTIONAL(_legend));

namespace {

// The other axis keeps its offsets. The high end is negated because a positive offset there would
// point outwards: paddings of 40 and 10 give 40 and -10.
void Inset(RectTransform& rect, int axis, int low, int high) {
    Vector2 min = rect.OffsetMin(), max = rect.OffsetMax();
    min[axis] = static_cast<float>(low);
    max[axis] = static_cast<float>(-high);
    rect.SetOffsets(min, max);
}

}  // namespace

void DrawArea::Init(const Ptr<ValueFormatter>& formatter, const Ref<GraphAxis>& horizontalAxis,
                    const Ref<GraphAxis>& verticalAxis) {
    _valueFormatter = formatter;
    _horizontalAxis = horizontalAxis;
    _verticalAxis = verticalAxis;
}

void DrawArea::SetStyle(const DrawAreaStyle& style) {
    _background->SetColor(style.Color);
    // The series container is in both loops, so it gets the same insets as the ticks along each
    // axis.
    for (const auto& rect : {_seriesContainer, _horizontalTickContainer})
        Inset(*rect, 0, style.PaddingLeft, style.PaddingRight);
    for (const auto& rect : {_seriesContainer, _verticalTickContainer})
        Inset(*rect, 1, style.PaddingBottom, style.PaddingTop);
}

Ref<Series> DrawArea::Draw(std::vector<Vector2> points, const Ref<ChartStyleData>& style, int seriesIndex,
                           std::string title) {
    // The list is sorted by index, so its back holds the highest: after 0 and 4 comes 5.
    if (seriesIndex < 0) seriesIndex = _seriesList.empty() ? 0 : _seriesList.back()->Index() + 1;
    Ref<Series> series = GetSeries(seriesIndex);
    if (!series) series = AddSeries(seriesIndex, style, std::move(title));
    series->SetValues(std::move(points));

    // Kept from before the fit, to tell whether it moves a bound and so puts the other series out
    // of place. Stacked bars need the full redraw even in an unchanged range, since new values can
    // shift the bars above them.
    const Vector2 min = Min(), max = Max();
    FitRanges();
    if (min != Min() || max != Max() || std::ranges::any_of(_seriesList, &Series::IsStackedBar)) {
        RedrawAll();
    } else {
        series->DrawOn(this);
    }
    if (_legend) _legend->Refresh(_seriesList);
    return series;
}

Ref<Series> DrawArea::AddSeries(int index, const Ref<ChartStyleData>& style, std::string title) {
    const Ref<Series> series =
        SceneObject::Create(fmt::format("Series_{0}", index), _seriesContainer)->AddComponent<Series>();
    series->Init(index, style, std::move(title));
    // Goes in by index, not by time of creation: adding 1 to 0 and 3 gives 0, 1, 3.
    _seriesList.insert(std::ranges::upper_bound(_seriesList, index, {}, &Series::Index), series);
    return series;
}

void DrawArea::FitRanges() {
    // Starts inverted, so the first series with data sets both bounds. With no data, min stays
    // above max and the axes are left alone.
    Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    std::map<float, float> stackedSums;
    for (const Ref<Series>& series : _seriesList) {
        if (!series->HasData()) continue;
        const auto [low, high] = series->GetMinMax();
        min = glm::min(min, low);
        max = glm::max(max, high);
        if (!series->IsStackedBar()) continue;
        // Stacked bars at one x pile up, so the axis must reach their total: 30 and 50 at x = 2
        // need 80.
        for (const Vector2& point : series->Values()) stackedSums[point.x] += point.y;
    }
    for (const auto& [x, sum] : stackedSums) {
        min.y = std::min(min.y, sum);
        max.y = std::max(max.y, sum);
    }
    if (min.x <= max.x) _horizontalAxis->FitTo(min.x, max.x);
    if (min.y <= max.y) _verticalAxis->FitTo(min.y, max.y);
}

void DrawArea::Refresh() {
    FitRanges();
    RedrawAll();
}

void DrawArea::RedrawAll() {
    for (const Ref<Series>& series : _seriesList) {
        if (series->HasData()) series->DrawOn(this);
    }
}

void DrawArea::Clear() {
    // The objects and the list go together, or later draws would reach destroyed series. The axes
    // keep their ranges.
    GraphUtils::DestroyChildren(_seriesContainer->GetSceneObject());
    _seriesList.clear();
    if (_legend) _legend->Refresh({});
}

// An empty Ref means that the index is free, which makes Draw add a series.
Ref<Series> DrawArea::GetSeries(int index) const {
    const auto found = std::ranges::find(_seriesList, index, &Series::Index);
    return found == _seriesList.end() ? Ref<Series>() : *found;
}

int DrawArea::GetDataNumber() const {
    int count = 0;
    for (const Ref<Series>& series : _seriesList) count += static_cast<int>(series->Values().size());
    return count;
}

// The points come series by series in index order. Several can share an x, and they are not summed
// here.
std::vector<Vector2> DrawArea::StackedPointsBelow(int index) const {
    std::vector<Vector2> points;
    for (const Ref<Series>& series : _seriesList) {
        if (series->Index() < index && series->IsStackedBar() && series->GetSceneObject().ActiveSelf())
            points.insert(points.end(), series->Values().begin(), series->Values().end());
    }
    return points;
}

Vector2 DrawArea::Min() const {
    return {_horizontalAxis->Min(), _verticalAxis->Min()};
}

Vector2 DrawArea::Max() const {
    return {_horizontalAxis->Max(), _verticalAxis->Max()};
}

Vector2 DrawArea::GetLocalPosition(Vector2 point) const {
    return {_horizontalAxis->GetLocalCoordonate(point.x), _verticalAxis->GetLocalCoordonate(point.y)};
}

std::vector<Vector2> DrawArea::GetLocalPositions(std::vector<Vector2> points) const {
    for (Vector2& point : points) point = GetLocalPosition(point);
    return points;
}

}  // namespace paxhaven
