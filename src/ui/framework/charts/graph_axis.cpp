/*
 * Maps values to distances along an axis, and builds the ticks and grid lines that show its range.
 * Bounds come from FitTo while they are automatic and from the Force calls otherwise, and either
 * way the existing ticks get new labels. Only Refresh makes new ticks, so a changed count needs
 * it. Ticks and grid lines use the same shares of the length, which keeps them in step.
 */
#include "ui/framework/charts/graph_axis.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/charts/graph_utils.h"

namespace paxhaven {

REFLECT(AxisTick, _isForHorizontalAxis);
REFLECT(GraphAxis, _isHorizontal, _reverseTickOrder, _axisLabel, _axisDisplayObjects, _axisTicksContainer);
REFLECT(GraphGrid);

namespace {

/// From 0 for the first tick to 1 for the last. A lone tick stands at the start.
double Share(int index, int count) {
    // The lower limit of 1 avoids a division by zero for a lone tick. Index 1 of 5 gives 0.25.
    return static_cast<double>(index) / std::max(count - 1, 1);
}

}  // namespace

void AxisTick::Init(const AxisStyle& axisStyle, const Ptr<ValueFormatter>& formatter, int index, int tickCount,
                    float place) {
    _axisStyle = axisStyle;
    _valueFormatter = formatter ? formatter : Make<ValueFormatter>();
    _index = index;
    _isLast = index == tickCount - 1;

    // Both anchors get the same point, so the tick keeps its own size when the parent stretches.
    // Horizontal ticks sit on the parent's upper edge, vertical ones on its right edge.
    const Vector2 anchor = _isForHorizontalAxis ? Vector2(place, 1) : Vector2(1, place);
    GetRectTransform().SetAnchorMin(anchor);
    GetRectTransform().SetAnchorMax(anchor);

    const AxisTickStyle& style = axisStyle.TickStyle;
    _label = GetComponentInChildren<Text>();
    _label->SetColor(style.LabelColor);
    _label->SetFontSize(static_cast<float>(style.FontSize));

    const Ref<Image> image = GetComponentInChildren<Image>();
    // A hidden mark only changes colour and its object stays, so ticks and values still match by
    // position. A lone tick is both first and last.
    const bool hidden = (axisStyle.HideFirstTick && IsFirst()) || (axisStyle.HideLastTick && _isLast);
    image->SetColor(hidden ? Color::Clear() : style.Color);
    image->GetRectTransform().SetSize(_isForHorizontalAxis ? Vector2(style.Thickness, style.Length)
                                                           : Vector2(style.Length, style.Thickness));
}

void AxisTick::SetValue(double value) {
    if (!_label) return Log::Error("Axis tick style should be defined before values");
    _label->SetText(LabelText(value));
}

std::string AxisTick::LabelText(double value) const {
    // Hiding a mark blanks its label too. This comes before the manual text, so an override cannot
    // bring the label back.
    if (IsFirst() && (_axisStyle.HideFirstTickLabel || _axisStyle.HideFirstTick)) return {};
    if (_isLast && (_axisStyle.HideLastTickLabel || _axisStyle.HideLastTick)) return {};
    const AxisTickStyle& style = _axisStyle.TickStyle;
    if (style.SetContentManually) return _overridedLabelContent;
    return _valueFormatter->FormatValue(value, style.FormattingType, style.PersonalizedFormat);
}

void GraphAxis::Init(const Ptr<ValueFormatter>& formatter) {
    _valueFormatter = formatter;
    _minAuto = _maxAuto = true;
}

void GraphAxis::SetStyle(const AxisStyle& style, bool refresh) {
    _style = style;
    // Replaces a count given to SetTickCount. Without the refresh, the old ticks stay until the
    // next one.
    _nTicks = style.NTicks;
    if (refresh) ApplyCurrentStyle();
}

void GraphAxis::ApplyCurrentStyle() {
    Show(_style.IsVisible);
    _axisTicksContainer->GetSceneObject().SetActive(_style.IsVisible && _style.ShowTicks);
    // The ticks are not remade for a hidden axis; applying a style that shows it again reaches the
    // Refresh below.
    if (!_style.IsVisible) return;

    ShowTitle(_style.IsTitleVisible);
    _axisLabel->SetColor(_style.TitleColor);
    _axisLabel->SetFontSize(static_cast<float>(_style.FontSize));
    for (const Ref<Graphic>& graphic : _axisDisplayObjects) graphic->SetColor(_style.AxisColor);
    Refresh();
}

void GraphAxis::ShowTitle(bool show) {
    _axisLabel->GetSceneObject().SetActive(show);
}

void GraphAxis::SetTitle(const std::string& title) {
    _axisLabel->SetText(title);
}

void GraphAxis::SetRange(double min, double max) {
    ForceMin(min);
    ForceMax(max);
}

void GraphAxis::ForceMin(double min) {
    _minAuto = false;
    _min = min;
    RefreshLabels();
}

void GraphAxis::ForceMax(double max) {
    _maxAuto = false;
    _max = max;
    RefreshLabels();
}

void GraphAxis::SetAutoRange(bool minAuto, bool maxAuto, float marginMinPrc, float marginMaxPrc) {
    _minAuto = minAuto;
    _maxAuto = maxAuto;
    _autoMarginMinPrc = marginMinPrc;
    _autoMarginMaxPrc = marginMaxPrc;
}

void GraphAxis::FitTo(double lowest, double highest) {
    const double span = std::abs(highest - lowest);
    if (_minAuto) _min = lowest - span * _autoMarginMinPrc;
    // Data from 10 to 50 with both margins at 0.1 gives 6 to 54. Data that is 5 throughout has no
    // span to scale by, so it gets 5 to 6.
    if (_maxAuto) _max = (span < 0.0001 ? highest + 1 : highest) + span * _autoMarginMaxPrc;
    RefreshLabels();
}

int GraphAxis::AxisLength() const {
    return ToInt(_axisTicksContainer->Size()[_isHorizontal ? 0 : 1]);
}

float GraphAxis::GetLocalCoordonate(double value) const {
    // With a range of 0 to 500 and a length of 400, the value 125 lies at 100. Values outside the
    // range are not clamped. Equal bounds give 0 instead of a division by zero.
    return _max == _min ? 0 : static_cast<float>((value - _min) / (_max - _min) * AxisLength());
}

void GraphAxis::SetAxisTicksLabels(std::vector<std::string> labels) {
    // The tick count has to be set before the labels. On a mismatch the earlier labels stay.
    if (std::ssize(labels) != _nTicks)
        return Log::Error("ticksLabels array should be the same size as the number of ticks of the axis");
    _overrideLabelContents = std::move(labels);
    RefreshLabels();
}

std::vector<double> GraphAxis::GetTicksValue() const {
    std::vector<double> values;
    // Follows the order in which Refresh makes the ticks, so a reversed axis starts with its
    // highest value.
    for (int i = 0; i < _nTicks; ++i) values.push_back(GetTickValue(GetRealIndex(i), _nTicks));
    return values;
}

double GraphAxis::GetTickValue(int index, int count) const {
    // From 0 to 500 with 6 ticks, index 2 is worth 200. A lone tick gets the lower bound.
    return _min + (_max - _min) * index / std::max(count - 1, 1);
}

void GraphAxis::Refresh() {
    // Clearing comes before the visibility test, so an axis without ticks does not keep old ones.
    GraphUtils::DestroyChildren(_axisTicksContainer->GetSceneObject());
    _ticks.clear();
    if (!_style.IsVisible || !_style.ShowTicks) return;

    for (int i = 0; i < _nTicks; ++i) {
        const int index = GetRealIndex(i);
        _ticks.push_back(Instantiate(_style.TickStyle.Template, _axisTicksContainer));
        _ticks.back()->Init(_style, _valueFormatter, index, _nTicks, static_cast<float>(Share(index, _nTicks)));
    }
    RefreshLabels();
}

void GraphAxis::RefreshLabels() {
    const std::vector<double> values = GetTicksValue();
    // SetTickCount can change the count before the ticks are remade, so the shorter list sets the
    // end. The override goes in first because SetValue is what writes the text.
    for (std::size_t i = 0; i < std::min(values.size(), _ticks.size()); ++i) {
        if (i < _overrideLabelContents.size()) _ticks[i]->OverrideLabelContent(_overrideLabelContents[i]);
        _ticks[i]->SetValue(values[i]);
    }
}

void GraphGrid::Init(const Ref<GraphAxis>& horizontalAxis, const Ref<GraphAxis>& verticalAxis) {
    _horizontalAxis = horizontalAxis;
    _verticalAxis = verticalAxis;
}

void GraphGrid::SetStyle(const GraphStyleData& style) {
    _style = style.Grid;
    _drawAreaStyle = style.DrawArea;
    SetMaterial(_style.Material);
    Refresh();
}

void GraphGrid::OnPopulateMesh(UiMesh& mesh) {
    const Rect rect = GetRectTransform().GetRect();
    // The grid's own rectangle includes the padding, so it is taken off here to start and end
    // where the data does.
    const Vector2 low = rect.Min() + Vector2(_drawAreaStyle.PaddingLeft, _drawAreaStyle.PaddingBottom);
    const Vector2 high = rect.Max() - Vector2(_drawAreaStyle.PaddingRight, _drawAreaStyle.PaddingTop);
    const auto addLines = [&](int axis, int count) {
        for (int i = 0; i < count; ++i) {
            Vector2 min = rect.Min(), max = rect.Max();
            // Centres the line on its tick: between 20 and 420, the second of 5 lines lies at 120,
            // and a thickness of 2 makes it run from 119 to 121. Along the other axis it crosses
            // the whole rectangle, padding included.
            min[axis] = Lerp(low[axis], high[axis], static_cast<float>(Share(i, count))) - _style.Thickness / 2.0F;
            max[axis] = min[axis] + static_cast<float>(_style.Thickness);
            GraphUtils::AddBox(mesh, min, max, _style.Color);
        }
    };
    if (_style.IsHorizontalVisible) addLines(1, NTickVerticalAxis());
    if (_style.IsVerticalVisible) addLines(0, NTickHorizontalAxis());
}

}  // namespace paxhaven
