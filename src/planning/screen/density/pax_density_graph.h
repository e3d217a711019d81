#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/aircraft/haul_type.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "simulation/passengers/pax_density_map_generator.h"
#include "ui/framework/charts/chart_styles.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class Graph;
class RectTransform;
class Text;
class UIAircraftFleetDetail;
class UIPaxDensityConfig;

/// A passenger type's bar style and line style, by the chart's mode.
struct ChartStyle {
    ChartStyle() = default;
    ChartStyle(Ref<ChartStyleData> bar, Ref<ChartStyleData> line)
        : styles{{ChartType::Bar, std::move(bar)}, {ChartType::Line, std::move(line)}} {}

    const Ref<ChartStyleData>& operator[](ChartType type) const { return styles.at(type); }

    std::map<ChartType, Ref<ChartStyleData>> styles;
};

/// One of the exclusive toggles that choose how the chart draws.
class UIChartTypeToggle final : public BaseToggle {
    REFLECTED(UIChartTypeToggle, BaseToggle);

public:
    ChartType Type() const { return _chartType; }
    /// Its own type, whenever it goes on or off.
    Observable<ChartType> onValueChanged() const { return _changed; }

private:
    void OnValueChanged(bool) override { _changed.OnNext(_chartType); }

    ChartType _chartType = ChartType::Line;
    Subject<ChartType> _changed;
};

/// Bars of the passengers who come each hour, or lines of those who are there each quarter.
class UIPaxDensityGraphMode final : public Behaviour {
    REFLECTED(UIPaxDensityGraphMode, Behaviour);

public:
    ReadOnlyReactiveProperty<ChartType> Current() const { return _current; }
    void SetMode(ChartType type) { _current.SetValue(type); }

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<UIChartTypeToggle>> _toggles;
    Ref<UIChartTypeToggle> _firstSelected;
    ReactiveProperty<ChartType> _current{ChartType::Line};
};

/// Shows or hides one passenger type on the chart, with the day's count of that type as its label.
class UIPaxDensityPaxTypeToggle final : public BaseToggle {
    REFLECTED(UIPaxDensityPaxTypeToggle, BaseToggle);

public:
    paxhaven::HaulType HaulType() const { return _haulType; }
    Observable<paxhaven::HaulType> onValueChanged() const { return _changed; }
    void SetLabel(const std::string& text);

private:
    void OnValueChanged(bool) override { _changed.OnNext(_haulType); }

    Ref<Text> _label;
    paxhaven::HaulType _haulType = paxhaven::HaulType::ShortHaul;
    Subject<paxhaven::HaulType> _changed;
};

/// The day's passenger count, and the toggles of the passenger types. The toggles start off in the scene: each one
/// that the side bar switches on reports its type.
class UIPaxDensitySideBar final : public Behaviour {
    REFLECTED(UIPaxDensitySideBar, Behaviour);

public:
    static constexpr const char* PaxVolumeLocKey = "Menus/PaxDensity/DailyVolume";
    static constexpr const char* PaxFlowLocKey = "Menus/PaxDensity/DailyFlow";
    static constexpr const char* PerDayLocKey = "BaseTranslation/Day";

    /// In the order in which they were switched on.
    const ReactiveCollection<paxhaven::HaulType>& ActivePaxTypes() const { return _activePaxTypes; }
    void Initialize();
    void Refresh(const PaxDensityData& data, ChartType mode);

private:
    void OnPaxTypeToggled(paxhaven::HaulType type);

    Ref<Text> _dailyPaxLabel, _dailyPaxCount;
    std::vector<Ref<UIPaxDensityPaxTypeToggle>> _paxTypeToggles;
    ReactiveCollection<paxhaven::HaulType> _activePaxTypes;
};

/// The terminal's capacity, written beside the line that draws it.
class UIPaxDensitySaturationLabel final : public UiBehaviour {
    REFLECTED(UIPaxDensitySaturationLabel, UiBehaviour);

public:
    void Refresh(int currentValue, int maxValue);

private:
    Ref<RectTransform> _container;
    Ref<Text> _text;
};

/// The terminal's capacity, and the day's flights of each haul.
class UIPaxDensityFooter final : public Behaviour {
    REFLECTED(UIPaxDensityFooter, Behaviour);

public:
    static constexpr const char* HourLocKey = "BaseTranslation/Hour";

    void Initialize() { SetPaxSaturation(0); }
    void Refresh(const PaxDensityData& data, ChartType mode);
    void SetPaxSaturation(int paxPerHour);

private:
    Ref<UIAircraftFleetDetail> _fleetDetail;
    Ref<SceneObject> _capacityObject;
    Ref<Text> _capacityText;
};

/// The chart of the day's passengers, by passenger type, over the hours of the day.
class UIPaxDensityGraph final : public Behaviour {
    REFLECTED(UIPaxDensityGraph, Behaviour);

public:
    static constexpr int HoursPerDay = 24;

    /// The series of one passenger type, for an interval.
    struct Series {
        std::vector<Vector2> bar, line, area;
    };

    void Initialize(const Ref<UIPaxDensityConfig>& config);
    void Refresh(const std::optional<PaxDensityData>& data, ChartType mode, int interval);
    void Clear();
    static int GetValuesPerDay(int interval) { return interval == 0 ? 0 : 86400 / interval; }
    int MaxGraduationValue() const { return _maxGraduationValue; }

    /// The top of the axis: the highest total, and at least a fifth over the capacity.
    static int GetMaxGraduation(const PaxDensityData& data, int interval);
    static Series BuildSeries(const PaxDensityData& data, HaulType type, ChartType mode, int interval, int barInterval,
                              int lineInterval);
    /// The sum of every type's area, shown or not.
    static std::vector<Vector2> SumAreas(const std::map<HaulType, std::vector<Vector2>>& areas);

private:
    void DrawGraphs(const PaxDensityData& data, int interval, ChartType mode);
    void DrawSaturationLine(const PaxDensityData& data);

    Ref<Graph> _graph;
    Ref<ChartStyleData> _area, _shBar, _mhBar, _lhBar, _shLine, _mhLine, _lhLine, _saturationLine;
    Ref<UIPaxDensitySideBar> _sideBar;
    Ref<UIPaxDensitySaturationLabel> _saturationLabel;

    std::optional<PaxDensityData> _currentData;
    std::map<HaulType, ChartStyle> _chartStyles;
    std::map<HaulType, std::vector<Vector2>> _seriesBarValues, _seriesLineValues, _seriesAreaValues;
    std::vector<Vector2> _lineAreaData;
    int _valuesPerDay = 0;
    Ref<UIPaxDensityConfig> _config;
    int _maxGraduationValue = 0;
};

}  // namespace paxhaven
