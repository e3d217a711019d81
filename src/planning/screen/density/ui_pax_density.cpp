/*
 * Runs the passenger density window: it generates the data of the day selected on the timeline and
 * hands it to the chart, the peak times, the side bar and the footer. Opening the window or
 * selecting another day fetches and then redraws, while a change of chart mode redraws from the
 * data already held. Toggling a passenger type redraws the chart alone.
 */
#include "planning/screen/density/ui_pax_density.h"

#include "engine/reflect/reflect.h"
#include "planning/screen/density/pax_density_graph.h"
#include "planning/screen/density/pax_density_peak_time.h"
#include "planning/timeline/ui_timeline.h"
#include "simulation/core/game_date.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(UIPaxDensityConfig, BarGraphInterval, LineGraphInterval);
REFLECT(UIPaxDensity, _timeline, _footer, _sideBar, _graph, _graphMode, _peakTime);

void UIPaxDensity::InitializeActions() {
    const Ref<UIPaxDensityConfig> config = Config<UIPaxDensityConfig>();
    _timeline->Initialize(GameDate::Current().Date().Value());
    _graph->Initialize(config);
    _peakTime->Initialize(config);
    _footer->SetPaxSaturation(0);
    _sideBar->Initialize();
    _graphMode->Current().Subscribe([this](ChartType) { Refresh(); }).AddTo(this);
    _sideBar->ActivePaxTypes().ObserveCountChanged().Subscribe([this](int) { OnPaxTypeToggled(); }).AddTo(this);
}

void UIPaxDensity::OpenActions() {
    EnableTimeline();
    FetchPaxDensityData();
    Refresh();
}

void UIPaxDensity::EnableTimeline() {
    _timeline->SetInitialDate(GameDate::Current().Date().Value());
    _timeline->Refresh();
    _timeline->SetEnabled(true);
    // Subscribed after the date is set, so a change announced by that step starts no fetch;
    // OpenActions does the first one itself. DisableTimeline ends it on closing, unlike the
    // subscriptions of InitializeActions.
    _timelineSubscription = _timeline->OnSelectedDayChanged().Subscribe([this] { OnSelectedDayChanged(); });
}

void UIPaxDensity::DisableTimeline() {
    _timeline->SetEnabled(false);
    _timelineSubscription.Dispose();
}

void UIPaxDensity::OnSelectedDayChanged() {
    FetchPaxDensityData();
    Refresh();
}

void UIPaxDensity::FetchPaxDensityData() {
    using enum PaxDensityMapConfiguration::MapType;
    const Ref<UIPaxDensityConfig> config = Config<UIPaxDensityConfig>();
    const PaxDensityMapGenerator generator(_timeline->SelectedDate());
    // The maps are later looked up by interval alone, so the two intervals must differ for Flow
    // and Volume to be told apart.
    _currentData = generator.GetPaxDensityData({{Flow, config->BarGraphInterval}, {Volume, config->LineGraphInterval}});
}

ChartType UIPaxDensity::CurrentMode() const {
    return _graphMode->Current().Value();
}

int UIPaxDensity::GetCurrentTimeInterval() const {
    const Ref<UIPaxDensityConfig> config = Config<UIPaxDensityConfig>();
    return CurrentMode() == ChartType::Bar ? config->BarGraphInterval : config->LineGraphInterval;
}

void UIPaxDensity::Refresh() {
    // The chart mode can call this before the first fetch.
    if (!_currentData) return;
    // The chart takes the interval of its mode, but the peak times take the bars' interval in
    // both, since saturation is judged on those totals.
    const ChartType mode = CurrentMode();
    _graph->Refresh(_currentData, mode, GetCurrentTimeInterval());
    // The markers and the peak lines are measured against the axis that the chart has just chosen.
    _peakTime->Refresh(_currentData, mode, Config<UIPaxDensityConfig>()->BarGraphInterval,
                       _graph->MaxGraduationValue());
    _sideBar->Refresh(*_currentData, mode);
    _footer->Refresh(*_currentData, mode);
}

void UIPaxDensity::OnPaxTypeToggled() {
    _graph->Refresh(_currentData, CurrentMode(), GetCurrentTimeInterval());
}

/// Opens the passenger density.
class OpenPaxDensityButton final : public BaseButton {
    REFLECTED(OpenPaxDensityButton, BaseButton);

    void OnClick() override { UIManager::Instance()->OpenPaxDensityScreen(_openInNewFlow); }

    bool _openInNewFlow = true;
};
REFLECT(OpenPaxDensityButton, _openInNewFlow);

}  // namespace paxhaven
