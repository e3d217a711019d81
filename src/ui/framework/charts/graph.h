#pragma once

#include "ui/framework/charts/graph_axis.h"

namespace paxhaven {

class GraphLegend;
class GraphTitle;
class Series;

/// A chart, made from `ui/charts/graph`. It draws for the size that it has at the time.
///
///     _graph->Clear();
///     _graph->Init();
///     _graph->SetYRange(0, 500);
///     _graph->Draw(std::vector<float>{120, 180, 260}, _lineStyle);
class Graph final : public UiBehaviour {
    REFLECTED(Graph, UiBehaviour);

public:
    /// Comes before any drawing. Each call makes both ranges automatic and applies the style again.
    void Init(Ptr<ValueFormatter> formatter = {});
    const Ref<GraphStyleData>& Style() const { return _style; }
    void ApplyCurrentStyle();

    /// With no style, the default one. A negative index makes a new series; one in use gets the new values.
    Ref<Series> Draw(std::vector<Vector2> points, const Ref<ChartStyleData>& style = {}, int index = -1,
                     std::string title = {});
    /// At x = 0, 1, 2…
    Ref<Series> Draw(const std::vector<float>& values, const Ref<ChartStyleData>& style = {}, int index = -1,
                     std::string title = {});
    Ref<Series> Draw(const std::vector<float>& x, const std::vector<float>& y, const Ref<ChartStyleData>& style = {},
                     int index = -1, std::string title = {});
    void Clear();
    /// Redraws the series, the ticks and the grid.
    void Refresh();

    GraphAxis& Axis(bool isHorizontal) const { return isHorizontal ? *_horizontalAxis : *_verticalAxis; }
    void SetTitle(const std::string& title);
    void SetHorizontalAxisTitle(const std::string& title) { _horizontalAxis->SetTitle(title); }
    void SetVerticalAxisTitle(const std::string& title) { _verticalAxis->SetTitle(title); }
    void SetHorizontalAxisTicksLabels(std::vector<std::string> labels) {
        _horizontalAxis->SetAxisTicksLabels(std::move(labels));
    }
    void SetVerticalAxisTicksLabels(std::vector<std::string> labels) {
        _verticalAxis->SetAxisTicksLabels(std::move(labels));
    }

    void SetXRange(double min, double max) { _horizontalAxis->SetRange(min, max); }
    void SetYRange(double min, double max) { _verticalAxis->SetRange(min, max); }
    void SetXMin(double min) { _horizontalAxis->ForceMin(min); }
    void SetYMin(double min) { _verticalAxis->ForceMin(min); }
    void SetXMax(double max) { _horizontalAxis->ForceMax(max); }
    void SetYMax(double max) { _verticalAxis->ForceMax(max); }
    void SetXAutoRange(bool min, bool max, float marginMinPrc = 0, float marginMaxPrc = 0) {
        _horizontalAxis->SetAutoRange(min, max, marginMinPrc, marginMaxPrc);
    }
    void SetYAutoRange(bool min, bool max, float marginMinPrc = 0, float marginMaxPrc = 0) {
        _verticalAxis->SetAutoRange(min, max, marginMinPrc, marginMaxPrc);
    }
    /// Shows at the next Refresh.
    void OverrideTickCount(int count, bool isHorizontal) { Axis(isHorizontal).SetTickCount(count); }
    /// Gives the vertical axis round bounds, whichever axis takes the tick count, and refreshes.
    void SetOptimalTicks(std::int64_t minNegativeValue, std::int64_t maxPositiveValue, int minTickCount,
                         int maxTickCount, bool isHorizontal);

private:
    void OnCreate() override { FindComponents(); }
    void FindComponents();

    Ref<GraphStyleData> _style;
    Ref<ChartStyleData> _defaultSeriesStyle;
    Ref<GraphAxis> _horizontalAxis, _verticalAxis;
    Ref<DrawArea> _drawArea;
    /// A chart may lack these three.
    Ref<GraphLegend> _legend;
    Ref<GraphGrid> _grid;
    Ref<GraphTitle> _title;
};

}  // namespace paxhaven
