#pragma once

#include <optional>

#include "simulation/passengers/pax_density_map_generator.h"
#include "ui/framework/charts/chart_styles.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class UIPaxDensityFooter;
class UIPaxDensityGraph;
class UIPaxDensityGraphMode;
class UIPaxDensityPeakTime;
class UIPaxDensitySideBar;
class UITimeline;

class UIPaxDensityConfig final : public WindowConfig {
    REFLECTED(UIPaxDensityConfig, WindowConfig);

public:
    /// Seconds, each a divisor of a day: the slots of those who come (the bars, and the saturation) and of those who
    /// are there (the lines).
    std::uint16_t BarGraphInterval = 3600;
    std::uint16_t LineGraphInterval = 900;
};

/// How many passengers the planned flights bring into the terminal on one day of the week, and whether it copes.
class UIPaxDensity final : public UIWindow {
    REFLECTED(UIPaxDensity, UIWindow);

public:
    /// Fetches the selected day's data again, and redraws everything.
    void OnSelectedDayChanged();
    int GetCurrentTimeInterval() const;
    const std::optional<PaxDensityData>& CurrentData() const { return _currentData; }

private:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override { DisableTimeline(); }
    void EnableTimeline();
    void DisableTimeline();
    void FetchPaxDensityData();
    void Refresh();
    void OnPaxTypeToggled();
    ChartType CurrentMode() const;

    Ref<UITimeline> _timeline;
    Ref<UIPaxDensityFooter> _footer;
    Ref<UIPaxDensitySideBar> _sideBar;
    Ref<UIPaxDensityGraph> _graph;
    Ref<UIPaxDensityGraphMode> _graphMode;
    Ref<UIPaxDensityPeakTime> _peakTime;
    std::optional<PaxDensityData> _currentData;
    Subscription _timelineSubscription;
};

}  // namespace paxhaven
