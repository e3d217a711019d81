#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/framework/charts/chart_styles.h"

namespace paxhaven {

class GraphAxis;
class GraphLegend;
class Image;
class Series;

/// Keeps a chart's series, turns values into positions, and redraws when the ranges move.
class DrawArea final : public UiBehaviour {
    REFLECTED(DrawArea, UiBehaviour);

public:
    void Init(const Ptr<ValueFormatter>& formatter, const Ref<GraphAxis>& horizontalAxis,
              const Ref<GraphAxis>& verticalAxis);
    void SetStyle(const DrawAreaStyle& style);
    const ValueFormatter& Formatter() const { return *_valueFormatter; }
    float PaddedWidth() const { return _seriesContainer->Size().x; }

    /// A negative index makes a new last series. An index in use keeps its style and title.
    Ref<Series> Draw(std::vector<Vector2> points, const Ref<ChartStyleData>& style, int seriesIndex = -1,
                     std::string title = {});
    /// Fits the ranges to the data and redraws.
    void Refresh();
    void RedrawAll();
    void Clear();

    Ref<Series> GetSeries(int index) const;
    int GetDataNumber() const;
    /// The points of the shown stacked series before that one.
    std::vector<Vector2> StackedPointsBelow(int index) const;
    Vector2 Min() const;
    Vector2 Max() const;
    /// From the bottom left corner of the series' container.
    Vector2 GetLocalPosition(Vector2 point) const;
    std::vector<Vector2> GetLocalPositions(std::vector<Vector2> points) const;

private:
    Ref<Series> AddSeries(int index, const Ref<ChartStyleData>& style, std::string title);
    void FitRanges();

    Ref<Image> _background;
    Ref<RectTransform> _seriesContainer, _horizontalTickContainer, _verticalTickContainer;
    Ref<GraphLegend> _legend;
    Ref<GraphAxis> _horizontalAxis, _verticalAxis;
    /// By index.
    std::vector<Ref<Series>> _seriesList;
    Ptr<ValueFormatter> _valueFormatter;
};

}  // namespace paxhaven
