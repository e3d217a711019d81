#include "planning/screen/density/pax_density_graph.h"

#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/numbers/numbers.h"
#include "planning/screen/density/ui_pax_density.h"
#include "ui/framework/charts/graph.h"
#include "ui/hud/ui_aircraft_fleet_detail.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

std::string PaxIcon() {
    return TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Pax);
}

/// One value of each bucket of a map, in time order, followed by `trailing` zeros.
std::vector<float> CountsOf(const PaxDensityData& data, int interval, HaulType type, int trailing) {
    std::vector<float> values;
    if (const auto map = data.maps.find(interval); map != data.maps.end()) {
        for (const auto& [start, counts] : map->second.PassengersByStartTimestampAndHaulType) {
            const auto count = counts.find(type);
            values.push_back(count == counts.end() ? 0.0F : static_cast<float>(count->second));
        }
    }
    values.insert(values.end(), trailing, 0.0F);
    return values;
}

/// Pairs each abscissa with the value of the same index; the values run out with zeros.
std::vector<Vector2> Points(const std::vector<float>& x, const std::vector<float>& y) {
    std::vector<Vector2> points;
    points.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) points.emplace_back(x[i], i < y.size() ? y[i] : 0.0F);
    return points;
}

}  // namespace

REFLECT(UIChartTypeToggle, _chartType);
REFLECT(UIPaxDensityGraphMode, _toggles, _firstSelected);
REFLECT(UIPaxDensityPaxTypeToggle, _label, _haulType);
REFLECT(UIPaxDensitySideBar, _dailyPaxLabel, _dailyPaxCount, _paxTypeToggles);
REFLECT(UIPaxDensitySaturationLabel, _container, _text);
REFLECT(UIPaxDensityFooter, _fleetDetail, _capacityObject, _capacityText);
REFLECT(UIPaxDensityGraph, _graph, _area, _shBar, _mhBar, _lhBar, _shLine, _mhLine, _lhLine, _saturationLine, _sideBar,
        _saturationLabel);

void UIPaxDensityGraphMode::OnCreate() {
    for (const Ref<UIChartTypeToggle>& toggle : _toggles)
        toggle->onValueChanged().Subscribe([this](ChartType type) { SetMode(type); }).AddTo(this);
}

void UIPaxDensityGraphMode::OnStart() {
    _firstSelected->SetOn(true, true);
}

void UIPaxDensityPaxTypeToggle::SetLabel(const std::string& text) {
    _label->SetText(text);
}

void UIPaxDensitySideBar::Initialize() {
    for (const Ref<UIPaxDensityPaxTypeToggle>& toggle : _paxTypeToggles) {
        toggle->onValueChanged().Subscribe([this](HaulType type) { OnPaxTypeToggled(type); }).AddTo(this);
        toggle->SetOn(true, true);
    }
}

void UIPaxDensitySideBar::OnPaxTypeToggled(HaulType type) {
    if (!_activePaxTypes.Remove(type)) _activePaxTypes.Add(type);
}

void UIPaxDensitySideBar::Refresh(const PaxDensityData& data, ChartType mode) {
    int total = 0;
    for (const auto& [haul, count] : data.paxPerHaulType) total += count;
    const bool flow = mode == ChartType::Bar;
    _dailyPaxLabel->SetText(Translations::Translate(flow ? PaxFlowLocKey : PaxVolumeLocKey));
    // The count is the day's whole flow, so its unit is the day; the hourly figures are the bars and the capacity.
    _dailyPaxCount->SetText(flow ? Format("{0}\n{1}/{2}", total, PaxIcon(),
                                          Culture::Current().ToLower(Translations::Translate(PerDayLocKey)))
                                 : Format("{0}{1}", total, PaxIcon()));
    for (const Ref<UIPaxDensityPaxTypeToggle>& toggle : _paxTypeToggles) {
        const auto count = data.paxPerHaulType.find(toggle->HaulType());
        toggle->SetLabel(std::to_string(count == data.paxPerHaulType.end() ? 0 : count->second));
    }
}

void UIPaxDensitySaturationLabel::Refresh(int currentValue, int maxValue) {
    _text->SetText(std::to_string(currentValue));
    // With nothing to draw the axis has no height, and the label lies on the base line.
    const float y = maxValue <= 0 ? 0.0F
                                  : Numbers::Remap(static_cast<float>(currentValue), 0.0F, static_cast<float>(maxValue),
                                                   0.0F, _container->Size().y);
    GetRectTransform().SetAnchoredPosition({0, y});
    GetSceneObject().SetActive(true);
}

void UIPaxDensityFooter::Refresh(const PaxDensityData& data, ChartType mode) {
    const bool flow = mode == ChartType::Bar;
    _capacityObject->SetActive(flow);
    if (flow) SetPaxSaturation(data.paxCapacity);
    for (const auto& [haul, count] : data.flightsPerHaulType) _fleetDetail->SetAircraftCount(haul, count);
}

void UIPaxDensityFooter::SetPaxSaturation(int paxPerHour) {
    _capacityText->SetText(
        Format("{0}{1}/{2}", paxPerHour, PaxIcon(), Culture::Current().ToLower(Translations::Translate(HourLocKey))));
}

void UIPaxDensityGraph::Initialize(const Ref<UIPaxDensityConfig>& config) {
    _config = config;
    _graph->Init();
    _graph->SetYRange(0, 1000);
    _chartStyles = {{HaulType::ShortHaul, ChartStyle(_shBar, _shLine)},
                    {HaulType::MediumHaul, ChartStyle(_mhBar, _mhLine)},
                    {HaulType::LongHaul, ChartStyle(_lhBar, _lhLine)}};
}

void UIPaxDensityGraph::Clear() {
    _graph->Clear();
    _saturationLabel->GetSceneObject().SetActive(false);
}

void UIPaxDensityGraph::Refresh(const std::optional<PaxDensityData>& data, ChartType mode, int interval) {
    _currentData = data;
    _valuesPerDay = GetValuesPerDay(interval);
    Clear();
    if (!data) return;
    DrawGraphs(*data, interval, mode);
    if (mode == ChartType::Bar) {
        DrawSaturationLine(*data);
        _saturationLabel->Refresh(data->paxCapacity, _maxGraduationValue);
    }
}

int UIPaxDensityGraph::GetMaxGraduation(const PaxDensityData& data, int interval) {
    int highest = 0;
    if (const auto map = data.maps.find(interval); map != data.maps.end())
        for (const auto& [start, total] : map->second.TotalPassengersByStartTimestamp)
            highest = std::max(highest, total);
    const int margin = Numbers::ReallyRoundToInt(static_cast<float>(data.paxCapacity) * 1.2F);
    return std::max(highest, margin);
}

UIPaxDensityGraph::Series UIPaxDensityGraph::BuildSeries(const PaxDensityData& data, HaulType type, ChartType mode,
                                                         int interval, int barInterval, int lineInterval) {
    Series series;
    std::vector<float> lineX;
    const int lineCount = GetValuesPerDay(lineInterval);
    for (int i = 0; i <= lineCount; ++i) lineX.push_back(static_cast<float>(i) * lineInterval / 3600.0F);
    if (mode == ChartType::Bar) {
        std::vector<float> barX;
        const int barCount = GetValuesPerDay(barInterval);
        for (int i = 0; i < barCount; ++i)
            barX.push_back(12.0F / static_cast<float>(barCount) + static_cast<float>(i) * barInterval / 3600.0F);
        series.bar = Points(barX, CountsOf(data, interval, type, 0));
    } else {
        series.line = Points(lineX, CountsOf(data, interval, type, 1));
    }
    series.area = Points(lineX, CountsOf(data, lineInterval, type, 1));
    return series;
}

std::vector<Vector2> UIPaxDensityGraph::SumAreas(const std::map<HaulType, std::vector<Vector2>>& areas) {
    std::vector<Vector2> sum;
    for (const auto& [type, points] : areas) {
        if (sum.empty()) {
            for (const Vector2& point : points) sum.emplace_back(point.x, 0.0F);
        }
        for (std::size_t i = 0; i < points.size() && i < sum.size(); ++i) sum[i].y += points[i].y;
    }
    return sum;
}

void UIPaxDensityGraph::DrawGraphs(const PaxDensityData& data, int interval, ChartType mode) {
    _maxGraduationValue = GetMaxGraduation(data, interval);
    _graph->SetXRange(0, HoursPerDay);
    _graph->SetYRange(0, _maxGraduationValue);

    _seriesBarValues.clear();
    _seriesLineValues.clear();
    _seriesAreaValues.clear();
    for (const HaulType type : kCommercialHauls) {
        Series series = BuildSeries(data, type, mode, interval, _config->BarGraphInterval, _config->LineGraphInterval);
        _seriesBarValues[type] = std::move(series.bar);
        _seriesLineValues[type] = std::move(series.line);
        _seriesAreaValues[type] = std::move(series.area);
    }
    _lineAreaData = SumAreas(_seriesAreaValues);

    for (const HaulType type : _sideBar->ActivePaxTypes()) {
        const auto style = _chartStyles.find(type);
        if (style == _chartStyles.end()) continue;
        const bool bars = mode == ChartType::Bar;
        _graph->Draw(bars ? _seriesBarValues[type] : _seriesLineValues[type],
                     style->second[bars ? ChartType::Bar : ChartType::Line], -1, "");
    }
    if (mode == ChartType::Line) _graph->Draw(_lineAreaData, _area, -1, "");
}

void UIPaxDensityGraph::DrawSaturationLine(const PaxDensityData& data) {
    const auto capacity = static_cast<float>(data.paxCapacity);
    _graph->Draw(std::vector<Vector2>{{0.0F, capacity}, {static_cast<float>(_valuesPerDay), capacity}}, _saturationLine,
                 -1, "");
}

}  // namespace paxhaven
