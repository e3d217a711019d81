/*
 * Builds the bar of airline toggles and keeps it in step with the shared airline selection. A
 * press writes only to that selection; its observable then runs Refresh, which makes the toggles
 * again from the stored airline list. CreateAirlineViewList has to come before StartListening,
 * because the list starts empty and replacing it does not refresh the toggles by itself.
 */
#include "planning/flightsmonitor/flights_monitor_airline_filters.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/widgets/airline_filter_toggle.h"

namespace paxhaven {

REFLECT(FlightsMonitorAirlineFiltersAdapter, _selectedAirline);
REFLECT(FlightsMonitorAirlineFilterView, _icon, OPTIONAL(_toggle));
REFLECT(FlightsMonitorAirlineFilterAll, _selectedAirline);

void FlightsMonitorAirlineFiltersAdapter::CreateAirlineViewList(const std::vector<FlightsMonitorFlightModel>& flights) {
    std::vector<FlightsMonitorAirlineFilterModel> airlines;
    for (const FlightsMonitorFlightModel& flight : flights) AddAirlineFilterOnce(airlines, flight.Airline);
    // The collection is replaced, not refilled, so a reference taken from AirlineViewList()
    // earlier must not be used after this.
    _airlineViewList = Make<ReactiveCollection<FlightsMonitorAirlineFilterModel>>(std::move(airlines));
}

void FlightsMonitorAirlineFiltersAdapter::StartListening() {
    _refreshDisposable = _selectedAirline->GetObservable().Subscribe([this] { Refresh(); });
}

void FlightsMonitorAirlineFiltersAdapter::Refresh() {
    SetAirlines(_airlineViewList->ToList());
}

void FlightsMonitorAirlineFiltersAdapter::SetAirlines(const std::vector<FlightsMonitorAirlineFilterModel>& airlines) {
    std::vector<FlightsMonitorAirlineFilterViewModel> toggles;
    for (const FlightsMonitorAirlineFilterModel& airline : airlines)
        toggles.push_back(GetAirlineFilterViewModel(airline));
    Replace(toggles, ReplacingMode::Override);
}

FlightsMonitorAirlineFilterViewModel FlightsMonitorAirlineFiltersAdapter::GetAirlineFilterViewModel(
    const FlightsMonitorAirlineFilterModel& model) {
    // The action keeps its own copy of the model, since the press comes long after the caller's
    // reference has ended.
    return MakeAirlineFilter<FlightsMonitorAirlineFilterViewModel>(model.Airline, *_selectedAirline,
                                                                   [this, model] { OnAirlineFilterClicked(model); });
}

void FlightsMonitorAirlineFiltersAdapter::OnAirlineFilterClicked(const FlightsMonitorAirlineFilterModel& model) {
    _selectedAirline->SetSelection(model.Airline);
}

void FlightsMonitorAirlineFilterView::OnEnable() {
    if (!_toggle) _toggle = GetComponent<Toggle>();
    ShowAirlineFilter<FlightsMonitorAirlineFilterViewModel>(*this, _icon, _toggle);
}

void FlightsMonitorAirlineFilterAll::OnCreate() {
    GetComponent<Toggle>()->OnValueChangedAsObservable().Subscribe([this](bool isOn) { OnSelect(isOn); }).AddTo(this);
}

void FlightsMonitorAirlineFilterAll::OnEnable() {
    _selectedAirline->GetObservable()
        .Subscribe([this](const Ref<Airline>& airline) { OnAirlineSelected(airline); })
        .AddToOnDisable(this);
}

void FlightsMonitorAirlineFilterAll::OnSelect(bool isOn) {
    if (isOn) _selectedAirline->ClearSelection();
    // Turning the toggle off chooses no airline, so with none chosen this puts it straight back
    // on.
    OnAirlineSelected(_selectedAirline->Value());
}

void FlightsMonitorAirlineFilterAll::OnAirlineSelected(const Ref<Airline>& airline) {
    // A notified change to on would come back through OnSelect and clear the selection again.
    GetComponent<Toggle>()->SetIsOnWithoutNotify(!airline);
}

}  // namespace paxhaven
