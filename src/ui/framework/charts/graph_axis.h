#pragma once

#include "engine/ui/graphics/graphic.h"
#include "ui/framework/charts/chart_styles.h"

namespace paxhaven {

class Text;

/// A mark on an axis: the first Image and the first Text under it.
class AxisTick final : public UiBehaviour {
    REFLECTED(AxisTick, UiBehaviour);

public:
    /// `index` counts from the lowest value. It also takes its place along its parent.
    void Init(const AxisStyle& axisStyle, const Ptr<ValueFormatter>& formatter, int index, int tickCount, float place);
    bool IsFirst() const { return _index == 0; }
    void SetValue(double value);
    void OverrideLabelContent(std::string text) { _overridedLabelContent = std::move(text); }

private:
    std::string LabelText(double value) const;

    bool _isForHorizontalAxis = false;
    Ref<Text> _label;
    AxisStyle _axisStyle;
    Ptr<ValueFormatter> _valueFormatter;
    std::string _overridedLabelContent;
    int _index = 0;
    bool _isLast = false;
};

/// The range of values along one side of a chart, with its ticks and its title.
/// A change of range rewrites the labels; the series follow at the next Draw or Refresh of the chart.
class GraphAxis final : public UiBehaviour {
    REFLECTED(GraphAxis, UiBehaviour);

public:
    /// Both bounds follow the data from here on.
    void Init(const Ptr<ValueFormatter>& formatter);
    bool IsHorizontal() const { return _isHorizontal; }
    const AxisStyle& GetStyle() const { return _style; }
    /// Also takes the style's tick count.
    void SetStyle(const AxisStyle& style, bool refresh = true);
    void ApplyCurrentStyle();
    void Show(bool show) { GetSceneObject().SetActive(show); }
    void ShowTitle(bool show);
    void SetTitle(const std::string& title);

    double Min() const { return _min; }
    double Max() const { return _max; }
    void SetRange(double min, double max);
    void ForceMin(double min);
    void ForceMax(double max);
    /// The margins are fractions of the data's span.
    void SetAutoRange(bool minAuto, bool maxAuto, float marginMinPrc = 0, float marginMaxPrc = 0);
    /// Moves the automatic bounds around these extremes.
    void FitTo(double lowest, double highest);
    int AxisLength() const;
    /// How far from the start of the axis a value lies.
    float GetLocalCoordonate(double value) const;

    int NTicks() const { return _nTicks; }
    /// Shows at the next Refresh.
    void SetTickCount(int count) { _nTicks = count; }
    /// One for each tick, for a style with SetContentManually.
    void SetAxisTicksLabels(std::vector<std::string> labels);
    std::vector<double> GetTicksValue() const;
    double GetTickValue(int index, int count) const;
    int GetRealIndex(int index) const { return _reverseTickOrder ? _nTicks - 1 - index : index; }
    /// Makes the ticks anew.
    void Refresh();

private:
    void RefreshLabels();

    bool _isHorizontal = false, _reverseTickOrder = false;
    Ref<Text> _axisLabel;
    std::vector<Ref<Graphic>> _axisDisplayObjects;
    Ref<RectTransform> _axisTicksContainer;

    AxisStyle _style;
    int _nTicks = -1;
    std::vector<Ref<AxisTick>> _ticks;
    std::vector<std::string> _overrideLabelContents;
    Ptr<ValueFormatter> _valueFormatter;
    bool _minAuto = true, _maxAuto = true;
    float _autoMarginMinPrc = 0, _autoMarginMaxPrc = 0;
    double _min = 0, _max = 1;
};

/// A line across the drawing area for each tick.
class GraphGrid final : public Graphic {
    REFLECTED(GraphGrid, Graphic);

public:
    GraphGrid() : Graphic(false) {}

    void Init(const Ref<GraphAxis>& horizontalAxis, const Ref<GraphAxis>& verticalAxis);
    void SetStyle(const GraphStyleData& style);
    void Refresh() { SetVerticesDirty(); }
    int NTickHorizontalAxis() const { return _horizontalAxis ? _horizontalAxis->NTicks() : 0; }
    int NTickVerticalAxis() const { return _verticalAxis ? _verticalAxis->NTicks() : 0; }

private:
    void OnPopulateMesh(UiMesh& mesh) override;

    GridStyle _style;
    DrawAreaStyle _drawAreaStyle;
    Ref<GraphAxis> _horizontalAxis, _verticalAxis;
};

}  // namespace paxhaven
