#pragma once

#include "app/config/airlines/airline.h"
#include "foundation/reactive/variables/selected_item.h"
#include "planning/flightsmonitor/flights_monitor_models.h"
#include "planning/screen/timeline/timeline_model.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {

class Aircraft;
class FoldButton;
class ModelHolder;
class UIFlightsMonitorWarningOverlay;

/// The airline that the monitor's filter bar has chosen; none for every airline. It lasts for the whole run.
using SelectedAirline = SelectedItem<Ref<Airline>>;

/// Whether the airport has a control tower that stands, which the monitor needs.
bool HasUsableControlTower();
/// The aircraft in the scene that flies the flight; empty before it comes and after it has gone.
Ref<Aircraft> FindAircraftOfFlight(std::string_view flightId);

/// The commercial flights of the day that the monitor's header selects: those that have been scored, from the save,
/// and those that the simulation still holds. They come in three foldable sections, past, current and future, and
/// are computed again when the day or the airline changes, and every 10 seconds while the list listens.
class FlightsMonitorAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(FlightsMonitorAdapter, MultipleViewTypeAdapter);

public:
    /// The day's flights before the airline filter, in the order shown; empty before the first refresh.
    const std::optional<std::vector<FlightsMonitorFlightModel>>& FlightsViewList() const { return _flightsViewList; }
    FlightsMonitorCategory Category() const { return _currentCategory; }

    /// The current day and airline are delivered at once, so the list is computed before this returns.
    void ListenToAutoRefresh();
    void DisableAutorefresh();
    void SetCategory(FlightsMonitorCategory category);
    /// Forgets the flights of an earlier opening, so that laying them out again shows no row.
    void ClearFlights() { _flightsViewList.emplace(); }

    /// The day and its sections start again, unfolded only where the day lies.
    void OnDayChanged();
    void RefreshAndResetAutorefresh();
    void Refresh();
    /// Planned landings from the selected day's midnight up to the next, which belongs to the next day.
    std::vector<FlightsMonitorFlightModel> GetAllModelsForSelectedDay() const;
    /// Leaves the rows as they are when there is no list.
    void SetFlights(const std::optional<std::vector<FlightsMonitorFlightModel>>& flights);
    void ToggleSeparatorFolding(FlightsMonitorSeparatorModel& section);

    const FlightsMonitorSeparatorModel& Section(FlightsMonitorSeparatorModel::SeparatorType type) const;

private:
    void OnCreate() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override;
    DateTime SelectedDay() const;

    Ref<ViewHolder> _flightViewHolder, _separatorViewHolder;
    AssetReference<Sprite> _contractStateSuccess, _contractStateWarning, _iconArrival, _iconParking, _iconDeparture,
        _iconPaxDeboarding, _iconPaxBoarding, _iconLuggageService, _iconInspectionService, _iconFuelService,
        _iconCateringService, _iconCabinCleaningService;
    Ref<TimelineModelReactiveVariable> _timelineModel;
    Ref<SelectedAirline> _selectedAirlineFilter;
    Ref<UIFlightsMonitorWarningOverlay> _warningOverlay;

    Subscription _timelineModelDisposable, _airlineFilterDisposable, _autorefreshDisposable;
    std::vector<ViewTypeItem> _viewModels;
    FlightsMonitorCategory _currentCategory = FlightsMonitorCategory::Timeliness;
    std::optional<std::vector<FlightsMonitorFlightModel>> _flightsViewList;
    FlightsMonitorSeparatorModel _separatorPast{FlightsMonitorSeparatorModel::SeparatorType::PastFlights},
        _separatorCurrent{FlightsMonitorSeparatorModel::SeparatorType::CurrentFlights},
        _separatorFuture{FlightsMonitorSeparatorModel::SeparatorType::FutureFlights};
};

/// Keeps a separator's fold button in the look of its section.
class FlightsMonitorFoldButtonApplier final : public Behaviour {
    REFLECTED(FlightsMonitorFoldButtonApplier, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    Ref<FoldButton> _foldButton;
};

/// Gives each cell of a flight row its view model, and hides the cells that the row's category does not have.
class FlightInformationStateBinder final : public Behaviour {
    REFLECTED(FlightInformationStateBinder, Behaviour);

    void OnCreate() override;

    std::vector<Ref<ModelHolder>> _flightInformationStatesModelHolder;
};

}  // namespace paxhaven
