#pragma once

#include "engine/reactive/reactive_collection.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/flightsmonitor/flights_monitor_view_models.h"

namespace paxhaven {

class Image;
class Toggle;

/// The bar of airline toggles over the monitor's list: one for each airline that flies on the day shown at opening.
/// Pressing one chooses that airline in the shared selection, which the list filters by.
class FlightsMonitorAirlineFiltersAdapter final : public SingleViewTypeAdapter<FlightsMonitorAirlineFilterViewModel> {
    REFLECTED(FlightsMonitorAirlineFiltersAdapter, SingleViewTypeAdapter);

public:
    /// Each airline once, in the order of its first flight.
    void CreateAirlineViewList(const std::vector<FlightsMonitorFlightModel>& flights);
    void StartListening();
    void StopListening() { _refreshDisposable.Dispose(); }
    void Refresh();
    void SetAirlines(const std::vector<FlightsMonitorAirlineFilterModel>& airlines);
    FlightsMonitorAirlineFilterViewModel GetAirlineFilterViewModel(const FlightsMonitorAirlineFilterModel& model);
    void OnAirlineFilterClicked(const FlightsMonitorAirlineFilterModel& model);

    const ReactiveCollection<FlightsMonitorAirlineFilterModel>& AirlineViewList() const { return *_airlineViewList; }

private:
    bool HasStableIds() const override { return true; }

    Ref<SelectedAirline> _selectedAirline;
    Subscription _refreshDisposable;
    Ptr<ReactiveCollection<FlightsMonitorAirlineFilterModel>> _airlineViewList =
        Make<ReactiveCollection<FlightsMonitorAirlineFilterModel>>();
};

/// One airline's toggle: its logo, pressed while its airline is the chosen one.
class FlightsMonitorAirlineFilterView final : public Behaviour {
    REFLECTED(FlightsMonitorAirlineFilterView, Behaviour);

    void OnEnable() override;

    Ref<Image> _icon;
    Ref<Toggle> _toggle;
};

/// The toggle of every airline: on exactly while no airline is chosen; turning it on clears the choice.
class FlightsMonitorAirlineFilterAll final : public Behaviour {
    REFLECTED(FlightsMonitorAirlineFilterAll, Behaviour);

public:
    void OnSelect(bool isOn);
    void OnAirlineSelected(const Ref<Airline>& airline);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<SelectedAirline> _selectedAirline;
};

}  // namespace paxhaven
