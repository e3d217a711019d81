#pragma once

#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "simulation/passengers/pax_density_map_generator.h"
#include "ui/framework/charts/chart_styles.h"

namespace paxhaven {

class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Toggle;
class UIPaxDensityConfig;
class UIPaxDensityPeakLine;
class UIPaxDensitySaturationMarker;
class UIPaxDensitySaturationPopup;

/// The strip under the markers. It scrolls while the markers show, and fades while they hide.
class UIPaxDensityPeakTimeTimeline final : public Behaviour {
    REFLECTED(UIPaxDensityPeakTimeTimeline, Behaviour);

public:
    static constexpr const char* ScrollSpeed = "_ScrollSpeed";

    void SetEnabled(bool on);

private:
    void OnDisable() override;

    Ref<Image> _fixedImage, _animatedImage;
};

/// The hours when the passengers who come reach the terminal's capacity, and the highest bars.
class UIPaxDensityPeakTime final : public Behaviour {
    REFLECTED(UIPaxDensityPeakTime, Behaviour);

public:
    /// Consecutive hours at or over the capacity.
    struct SaturationPeriodInfo {
        int capacity = 0;
        DateTime start, end;
        int peak = 0;

        bool operator==(const SaturationPeriodInfo&) const = default;
    };

    void Initialize(const Ref<UIPaxDensityConfig>& config);
    void Refresh(const std::optional<PaxDensityData>& data, ChartType mode, int interval, int maxGraduation);
    void Clear();

    /// A stretch still saturated at the day's last bucket ends at the next midnight.
    static std::vector<SaturationPeriodInfo> CalculateSaturationPeriods(const PaxDensityData& data, int interval);
    /// The buckets that get a peak line, as (start, total): the highest of each saturated quarter of the day, else the
    /// day's highest, else none.
    static std::vector<std::pair<std::int64_t, int>> GetPeakBuckets(const PaxDensityData& data, int interval);

    const std::vector<Ref<UIPaxDensitySaturationMarker>>& SaturationMarkers() const { return _saturationMarkers; }
    const std::vector<Ref<UIPaxDensityPeakLine>>& PeakLines() const { return _peakLines; }

private:
    void DrawSaturationMarkers(int interval);
    void CreateSaturationMarker(const SaturationPeriodInfo& period);
    void DrawPeakLines(int interval, int maxGraduation);
    void CreatePeakLine(std::int64_t start, int value, int maxGraduation, int interval);
    void OnToggleValueChanged(bool on);
    void OnSaturationMarkerClicked(const SaturationPeriodInfo& period);

    std::vector<Ref<UIPaxDensitySaturationMarker>> _saturationMarkers;
    std::vector<Ref<UIPaxDensityPeakLine>> _peakLines;
    Ref<Toggle> _toggle;
    Ref<UIPaxDensitySaturationMarker> _saturationMarkerTemplate;
    Ref<UIPaxDensityPeakLine> _peakLineTemplate;
    Ref<UIPaxDensitySaturationPopup> _saturationPopup;
    Ref<RectTransform> _saturationMarkerContainer, _peakLineContainer;
    Ref<CanvasGroup> _saturationMarkerGroup;
    Ref<UIPaxDensityPeakTimeTimeline> _timeline;
    std::optional<PaxDensityData> _currentData;
};

/// The tag of the time of day's marker over the chart. It stands at the chart's foot, and above the value of each peak
/// line that it would meet there, as a low bar's in the present hour: the two never cover each other.
class UIPaxDensityTimeTag final : public UiBehaviour {
    REFLECTED(UIPaxDensityTimeTag, UiBehaviour);

private:
    void LateUpdate() override;

    Ref<UIPaxDensityPeakTime> _peakTime;
    /// Where it stands in its marker when nothing is in its way, as laid out.
    std::optional<float> _home;
};

/// A saturated stretch over the chart. A tap tells its details.
class UIPaxDensitySaturationMarker final : public UiBehaviour, public IPointerClickHandler {
    REFLECTED(UIPaxDensitySaturationMarker, UiBehaviour);

public:
    using Info = UIPaxDensityPeakTime::SaturationPeriodInfo;

    void Initialize(const Info& info) { _info = info; }
    const Info& GetInfo() const { return _info; }
    void SetCallback(Function<void(const Info&)> callback) { _callback = std::move(callback); }
    void SetPosition(float x);
    void SetWidth(float width);

    void OnPointerClick(PointerEvent& event) override;

private:
    Info _info;
    Function<void(const Info&)> _callback;
};

/// A line up to the top of a high bar, with its value.
class UIPaxDensityPeakLine final : public UiBehaviour {
    REFLECTED(UIPaxDensityPeakLine, UiBehaviour);

public:
    void SetPositionAndValue(float x, int value, float height);
    int Value() const { return _value; }
    /// The tag that shows its value, in screen pixels.
    Rect ValueRect() const;

private:
    Ref<RectTransform> _line;
    Ref<Text> _text;
    int _value = 0;
};

/// When, and how far over its capacity, the terminal is. A tap anywhere on it hides it.
class UIPaxDensitySaturationPopup final : public Behaviour, public IPointerClickHandler {
    REFLECTED(UIPaxDensitySaturationPopup, Behaviour);

public:
    static constexpr const char* HighRiskLocKey = "Menus/PaxDensity/HighRisk";
    static constexpr const char* SaturationDetailsLocKey = "Menus/PaxDensity/SaturationDetails";
    static constexpr const char* ProjectionLocKey = "Menus/PaxDensity/SaturationProjection";
    static constexpr const char* CapacityLocKey = "Menus/PaxDensity/TerminalCapacity";

    void Refresh(const UIPaxDensityPeakTime::SaturationPeriodInfo& period);
    void Open();
    void Close();
    bool IsOpen() const;

    void OnPointerClick(PointerEvent&) override { Close(); }

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _timeIntervalDetails, _saturationProjection, _currentCapacity;
};

}  // namespace paxhaven
