/*
 * Lists the flights of the day chosen on the timeline, with their progress and services. Refresh
 * merges saved performance records with the live flights of the simulation and keeps the result.
 * SetFlights turns that kept list into rows under past, current and future separators, applying
 * the airline filter and the folding. A change of day or airline reloads the data and restarts the
 * ten-second refresh, while a change of category or folding only redraws. Two small binders at the
 * end pass row models on to their widgets.
 */
#include "planning/flightsmonitor/flights_monitor_adapter.h"

#include <unordered_map>
#include <unordered_set>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "airport/buildables/airside/buildings.h"
#include "airport/buildables/airside/ramp.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "engine/art/sprite.h"
#include "engine/reactive/timers.h"
#include "foundation/helpers/time/timestamps.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/flightsmonitor/flights_monitor_view_model_factory.h"
#include "planning/flightsmonitor/ui_flights_monitor.h"
#include "save/gateway/database_utils.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "ui/widgets/fold_button.h"

namespace paxhaven {

REGISTER_TYPE("SelectedAirline", SelectedAirline);
REFLECT(FlightsMonitorAdapter, _flightViewHolder, _separatorViewHolder, _contractStateSuccess, _contractStateWarning,
        _iconArrival, _iconParking, _iconDeparture, _iconPaxDeboarding, _iconPaxBoarding, _iconLuggageService,
        _iconInspectionService, _iconFuelService, _iconCateringService, _iconCabinCleaningService, _timelineModel,
        _selectedAirlineFilter, _warningOverlay);
REFLECT(FlightsMonitorFoldButtonApplier);
REFLECT(FlightInformationStateBinder, _flightInformationStatesModelHolder);

namespace {

using SeparatorType = FlightsMonitorSeparatorModel::SeparatorType;
constexpr double kAutorefreshSeconds = 10;

int RampNumberOf(const std::string& rampUid) {
    // The ramp of an older flight may no longer be active, and a record without a flight row
    // passes an empty id. When no ramp is found, the number is 0.
    const Ref<Ramp> ramp = GameEngine::BuildableManager().GetActiveBuildable(rampUid).As<Ramp>();
    return ramp ? ramp->RampID().Value() : 0;
}

/// What every flight of a contract shares.
FlightsMonitorFlightModel ContractPart(const std::string& flightId, const PlayerContractRow& contract,
                                       const std::string& rampUid) {
    FlightsMonitorFlightModel model;
    model.FlightId = flightId;
    model.ContractShortId = contract.Info ? contract.Info->GameId : std::string();
    model.AircraftLivery = contract.GetLivery();
    model.AircraftModel = contract.GetAircraftModel();
    model.Airline = contract.GetAirline();
    model.RampID = RampNumberOf(rampUid);
    model.PaxTotal = model.AircraftModel ? model.AircraftModel->Pax() : 0;
    return model;
}

/// Only the services that the contract asks for get a share.
void FillServices(FlightsMonitorFlightModel& model, const ContractInfo* contract, float fuel, float catering,
                  float inspection, float luggage, float cabinCleaning) {
    // Without contract information the shares are not filled in.
    if (!contract) return;
    const auto share = [contract](ServiceType service, float value) {
        // An empty share means that the contract does not ask for the service, while 0 means that
        // it does but nothing is done yet.
        return contract->HasService(service) ? std::optional(value) : std::nullopt;
    };
    model.PercentageFuel = share(ServiceType::Fuel, fuel);
    model.PercentageCatering = share(ServiceType::Catering, catering);
    model.PercentageInspection = share(ServiceType::Inspection, inspection);
    model.PercentageLuggage = share(ServiceType::Luggage, luggage);
    model.PercentageCabinCleaning = share(ServiceType::CabinCleaning, cabinCleaning);
}

// The aircraft's state decides, not the clock, so a late flight stays in the future section until
// its aircraft exists. States other than Gone and None count as current, which puts each flight in
// exactly one section.
bool IsInSection(const FlightsMonitorFlightModel& flight, SeparatorType type) {
    switch (flight.InAirportState) {
        case AircraftStatus::Gone: return type == SeparatorType::PastFlights;
        case AircraftStatus::None: return type == SeparatorType::FutureFlights;
        default: return type == SeparatorType::CurrentFlights;
    }
}

}  // namespace

// Goes through the aircraft one by one and gives an empty reference while the flight has none. A
// result is sure to have an engine aircraft, which the caller relies on.
Ref<Aircraft> FindAircraftOfFlight(std::string_view flightId) {
    for (const Ref<Aircraft>& aircraft : GameEngine::Instance()->AircraftList) {
        const auto& twin = aircraft->EngineAircraft();
        if (twin && twin->GetFlight() && twin->GetFlight()->FlightId() == flightId) return aircraft;
    }
    return {};
}

bool HasUsableControlTower() {
    const auto& towers = GameEngine::BuildableManager().All<ATC>();
    return std::ranges::any_of(towers, [](const Ref<ATC>& tower) { return !tower->IsStashed(); });
}

void FlightsMonitorAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    // Has to run before SetFlights asks the factory for rows. The values are passed by position,
    // so their order must match the factory's structure.
    FlightsMonitorFlightViewModelFactory::Init({_contractStateSuccess, _contractStateWarning, _iconArrival,
                                                _iconParking, _iconDeparture, _iconPaxDeboarding, _iconPaxBoarding,
                                                _iconLuggageService, _iconInspectionService, _iconFuelService,
                                                _iconCateringService, _iconCabinCleaningService});
}

MultipleViewTypeAdapter::TemplateMap FlightsMonitorAdapter::GetViewHolderByType() const {
    return {{static_cast<std::uint32_t>(FlightsMonitorViewType::Flight), _flightViewHolder},
            {static_cast<std::uint32_t>(FlightsMonitorViewType::Separator), _separatorViewHolder}};
}

// A new day also resets the folding, through OnDayChanged. A new airline only reloads, so sections
// the player opened stay open.
void FlightsMonitorAdapter::ListenToAutoRefresh() {
    _timelineModelDisposable = ObserveTimeline(*_timelineModel).Subscribe([this] { OnDayChanged(); });
    _airlineFilterDisposable =
        _selectedAirlineFilter->GetObservable().Subscribe([this] { RefreshAndResetAutorefresh(); });
}

void FlightsMonitorAdapter::DisableAutorefresh() {
    // The two observers go as well as the timer, since either of them would start a new interval
    // at its next event.
    _timelineModelDisposable.Dispose();
    _airlineFilterDisposable.Dispose();
    _autorefreshDisposable.Dispose();
}

void FlightsMonitorAdapter::SetCategory(FlightsMonitorCategory category) {
    _currentCategory = category;
    // The category changes only how flights are shown, so the kept list is enough and the save is
    // not read again.
    SetFlights(_flightsViewList);
}

DateTime FlightsMonitorAdapter::SelectedDay() const {
    const auto& timeline = _timelineModel->Value();
    // Without a timeline value the current game day is used. The time of day is cut off because
    // the query bounds are built from this midnight.
    return (timeline ? timeline->CurrentDay.Value : GameDate::Current().Date().Value()).Date();
}

void FlightsMonitorAdapter::OnDayChanged() {
    const DateTime day = SelectedDay(), today = GameDate::Current().Date().Value().Date();
    // Opens only the section that suits the day: past for an earlier day, current for today,
    // future for a later one. This overrides what the player had folded on the previous day.
    _separatorPast = {SeparatorType::PastFlights, !(day < today)};
    _separatorCurrent = {SeparatorType::CurrentFlights, day != today};
    _separatorFuture = {SeparatorType::FutureFlights, !(day > today)};
    RefreshAndResetAutorefresh();
}

void FlightsMonitorAdapter::RefreshAndResetAutorefresh() {
    Refresh();
    // The timer calls Refresh and not this method, which would otherwise set up a new interval at
    // each tick.
    _autorefreshDisposable = Interval(TimeSpan::FromSeconds(kAutorefreshSeconds)).Subscribe([this] { Refresh(); });
}

void FlightsMonitorAdapter::Refresh() {
    // Kept so that folding and category changes can redraw without collecting the flights again.
    _flightsViewList = GetAllModelsForSelectedDay();
    SetFlights(_flightsViewList);
}

// Saved records come first and their ids are remembered, so a flight that is both recorded and
// still in the simulation appears once, as a past flight.
std::vector<FlightsMonitorFlightModel> FlightsMonitorAdapter::GetAllModelsForSelectedDay() const {
    const DateTime day = SelectedDay();
    const std::int64_t startDate = Utils::DateTimeToTimestamp(day);
    const std::int64_t endDate = Utils::DateTimeToTimestamp(day.AddDays(1));
    const auto& signedContracts = PlayerContractManager::Instance().SignedContracts();

    // Indexed by flight id, to give each performance record its ramp and real times without a
    // search through the rows. If an id came twice, the first row would stay.
    std::unordered_map<std::string, FlightRow> savedFlights;
    for (FlightRow& row : Saved<FlightTable>().FetchFlightsFromSave(
             {.Type = FetchFlightsType::PAXFlights, .MinDate = startDate, .MaxDate = endDate}))
        savedFlights.emplace(row.FlightId, std::move(row));

    std::vector<FlightsMonitorFlightModel> models;
    std::unordered_set<std::string> pastIds;
    for (const FlightPerformanceRow& performance :
         Saved<FlightPerformanceQueries>().ListFlightPerformancesForDateInterval(startDate, endDate, true)) {
        // The save's bounds include the next midnight, which belongs to the next day as it does for live flights.
        if (performance.TheoreticalLandingStartTime == endDate) continue;
        pastIds.insert(performance.FlightId);
        const Ptr<PlayerContractRow> contract = signedContracts.GetValueOrDefault(performance.ContractId);
        // Livery, airline and aircraft model come from the contract, so a flight whose contract is
        // not among the signed ones cannot be shown.
        if (!contract) continue;
        const auto saved = savedFlights.find(performance.FlightId);
        const FlightRow* flight = saved == savedFlights.end() ? nullptr : &saved->second;

        FlightsMonitorFlightModel model = ContractPart(performance.FlightId, *contract, flight ? flight->RampId : "");
        model.CompletionStatus = performance.CompletionStatus.Value();
        model.StartTimestampPlanned = performance.TheoreticalLandingStartTime;
        // A record whose flight row is gone shows its planned times.
        if (flight) {
            model.StartTimestampReal = flight->RealStartTime;
            model.EndTimestampReal = flight->RealEndTime;
        }
        // A performance record puts the flight among the past ones, even when the selected day is
        // today.
        model.InAirportState = AircraftStatus::Gone;
        model.ParkingTimestamp = performance.DisembarkingStartTime;
        model.PaxArrivedCount = performance.DebarkedPAX;
        model.PaxBoardedCount = performance.EmbarkedPAX;
        FillServices(model, contract->Info.get(), performance.FuelPercentage, performance.CateringPercentage,
                     performance.InspectionPercentage, performance.LuggagePercentage(),
                     performance.CabinCleaningPercentage);
        models.push_back(std::move(model));
    }

    for (const Ptr<IFlight>& each : SimulationEngine::FlightList()) {
        const auto flight = each.As<CommercialFlight>();
        if (!flight || pastIds.contains(flight->FlightId())) continue;
        // The end is exclusive: a landing planned for exactly the next midnight belongs to the
        // next day, so no flight shows on two days.
        if (flight->TheoreticalLandingStartTime < startDate || flight->TheoreticalLandingStartTime >= endDate) continue;
        const Ptr<PlayerContractRow> contract = signedContracts.GetValueOrDefault(flight->GetContractId());
        if (!contract) continue;
        const Ref<Aircraft> aircraft = FindAircraftOfFlight(flight->FlightId());
        // Empty when the flight has no aircraft yet or when its engine aircraft is of another
        // kind; the shares below then read as 0.
        const auto twin =
            aircraft ? aircraft->EngineAircraft().As<CommercialEngineAircraft>() : Ptr<CommercialEngineAircraft>();

        FlightsMonitorFlightModel model = ContractPart(flight->FlightId(), *contract, flight->RampUID());
        model.CompletionStatus = FlightCompletionStatus::Incomplete;
        model.StartTimestampPlanned = flight->TheoreticalLandingStartTime;
        // A real time of 0 means that the event has not happened yet, so the planned time stands
        // in. A flight planned for 10:00 shows 10:00 until its approach begins, then the actual
        // time. Take-off and parking below work the same way.
        model.StartTimestampReal = flight->RealFinalApproachStartTime != 0 ? flight->RealFinalApproachStartTime
                                                                           : flight->TheoreticalLandingStartTime;
        model.EndTimestampReal =
            flight->RealTakeOffEndTime != 0 ? flight->RealTakeOffEndTime : flight->TheoreticalTakeOffEndTime;
        // The engine aircraft needs no check here, as FindAircraftOfFlight returns only aircraft
        // that have one. No aircraft gives None, which places the flight in the future section.
        model.InAirportState = aircraft ? aircraft->EngineAircraft()->Status().Value() : AircraftStatus::None;
        // A cancelled flight stays in the list until its planned take-off, but it will not come any more: it has
        // ended. Its record holds no planned landing, so the saved rows never list it in its place.
        if (flight->IsCancelled) {
            model.InAirportState = AircraftStatus::Gone;
            model.CompletionStatus = FlightCompletionStatus::Cancelled;
        }
        model.ParkingTimestamp = flight->RealDisembarkationStartTime != 0 ? flight->RealDisembarkationStartTime
                                                                          : flight->TheoreticalDisembarkationStartTime;
        model.PaxArrivedCount = flight->ArrivedPassengersCount();
        model.PaxBoardedCount = flight->BoardedPassengersCount.Value();
        // Reads one share through a pointer to member, so the check for a missing aircraft is
        // written once.
        const auto value = [&twin](const ReactiveProperty<float> CommercialEngineAircraft::* share) {
            return twin ? ((*twin).*share).Value() : 0.F;
        };
        // Luggage has two halves, unloading and loading, shown as their average: 80 and 40 give
        // 60. Finished unloading alone therefore brings it only halfway.
        FillServices(model, flight->GetContractInfo().get(), twin ? twin->RefuelPercentage.Value() : 0.F,
                     value(&CommercialEngineAircraft::CateringPercentage),
                     value(&CommercialEngineAircraft::InspectionPercentage),
                     (value(&CommercialEngineAircraft::LuggageUnloadPercentage) +
                      value(&CommercialEngineAircraft::LuggageLoadPercentage)) *
                         0.5F,
                     value(&CommercialEngineAircraft::CabinCleaningPercentage));
        models.push_back(std::move(model));
    }

    // Stable, so flights planned for the same moment keep the order in which they were collected,
    // saved ones before live ones, and do not swap places between refreshes for want of a
    // tie-break.
    std::ranges::stable_sort(models, {}, &FlightsMonitorFlightModel::StartTimestampPlanned);
    return models;
}

void FlightsMonitorAdapter::SetFlights(const std::optional<std::vector<FlightsMonitorFlightModel>>& flights) {
    _viewModels.clear();
    if (!flights) return;
    // These pointers lead into the given list, which must not change during this call. They are
    // not kept after it.
    std::vector<const FlightsMonitorFlightModel*> shown;
    const Ref<Airline>& airline = _selectedAirlineFilter->Value();
    for (const FlightsMonitorFlightModel& flight : *flights) {
        // No airline means no filter. Airlines are compared by id, and a flight without an airline
        // is hidden as soon as a filter is set.
        if (!airline || (flight.Airline && flight.Airline->Id() == airline->Id())) shown.push_back(&flight);
    }

    if (!shown.empty()) {
        _warningOverlay->GetSceneObject().SetActive(false);
        // Each section gets its separator even with no flights in it, showing a count of 0. The
        // callback keeps a pointer to the section, which stays valid after the loop because the
        // sections are members of the adapter.
        for (FlightsMonitorSeparatorModel* section : {&_separatorPast, &_separatorCurrent, &_separatorFuture}) {
            std::vector<const FlightsMonitorFlightModel*> members;
            for (const FlightsMonitorFlightModel* flight : shown)
                if (IsInSection(*flight, section->Type)) members.push_back(flight);
            _viewModels.emplace_back(FlightsMonitorFlightViewModelFactory::GetSeparatorViewModel(
                *section, static_cast<int>(members.size()), [this, section] { ToggleSeparatorFolding(*section); }));
            // A folded section keeps its separator and its full count, and only its rows are left
            // out.
            if (section->Folded) continue;
            for (const FlightsMonitorFlightModel* flight : members)
                _viewModels.emplace_back(
                    FlightsMonitorFlightViewModelFactory::GetFlightViewModel(*flight, _currentCategory));
        }
    } else if (HasUsableControlTower()) {
        // Reached only with a control tower that is not stashed. Without one, this method leaves
        // the overlay as it is.
        _warningOverlay->GetSceneObject().SetActive(true);
        // With a filter set, the day may well have flights of other airlines, so the text blames
        // the filter and no link to planning is given.
        if (airline) {
            _warningOverlay->Init(
                LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoFlightForFilter/Title"),
                LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoFlightForFilter/Description"));
        } else {
            _warningOverlay->Init(LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoFlight/Title"),
                                  LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoFlight/Description"),
                                  FlightsMonitorRedirectionAction::Planning);
        }
    }
    // Also runs with no rows, which clears those of the previous day or filter.
    Replace(_viewModels, ReplacingMode::Override);
}

void FlightsMonitorAdapter::ToggleSeparatorFolding(FlightsMonitorSeparatorModel& section) {
    // The flag lives in the section itself, so it survives the periodic refreshes until
    // OnDayChanged sets it anew.
    section.Folded = !section.Folded;
    SetFlights(_flightsViewList);
}

const FlightsMonitorSeparatorModel& FlightsMonitorAdapter::Section(SeparatorType type) const {
    return type == SeparatorType::PastFlights      ? _separatorPast
           : type == SeparatorType::CurrentFlights ? _separatorCurrent
                                                   : _separatorFuture;
}

void FlightsMonitorFoldButtonApplier::OnCreate() {
    _foldButton = GetComponent<FoldButton>();
}

void FlightsMonitorFoldButtonApplier::OnEnable() {
    // Subscribes at each enabling and ends with the disabling, so repeated cycles do not pile up
    // subscriptions.
    GetModelObservableNotNull<FlightsMonitorSeparatorViewModel>(this)
        .Subscribe([this](const auto& separator) {
            // Rows are rebuilt at each refresh, mostly with the same folding; the comparison
            // avoids setting the button again for nothing.
            if (separator->Folded != _foldButton->Folded().Value()) _foldButton->SetFolded(separator->Folded);
        })
        .AddToOnDisable(this);
}

void FlightInformationStateBinder::OnCreate() {
    GetModelObservableNotNull<FlightsMonitorFlightViewModel>(this)
        .Subscribe([this](const auto& row) {
            const auto& cells = *row->FlightInformationStates;
            // Surplus cells are logged and left out: with 5 cells and 4 holders, the first 4 are
            // shown.
            if (_flightInformationStatesModelHolder.size() < cells.size())
                Logs::FlightMonitor.Error().Write("FlightInformationStateBinder: Not enough model holder.");
            // Runs over the holders and not the cells, so that holders left over from a row with
            // more cells are hidden. With 6 holders and 4 cells, the last 2 are switched off.
            for (std::size_t i = 0; i < _flightInformationStatesModelHolder.size(); ++i) {
                const Ref<ModelHolder>& holder = _flightInformationStatesModelHolder[i];
                holder->GetSceneObject().SetActive(i < cells.size());
                if (i < cells.size()) holder->SetModel(cells[i]);
            }
        })
        .AddTo(this);
}

}  // namespace paxhaven
