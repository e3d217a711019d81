/*
 * Moves the progress of a contract's objectives as game events arrive, each of them first matched
 * against the contract's id. Some kinds add a share for each passenger or flight, others replace
 * the progress with a new average. The base class saves, restores and decides whether to listen,
 * while the kinds supply their listeners and the text of their progress. During a catch-up,
 * changed rows gather in its pending result instead of going to the save one by one.
 */
#include "airlines/objectives/contract_objective.h"

#include <numeric>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/locale/format.h"
#include "foundation/events/messenger_events.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/objective_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/passengers/engine_passenger.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

constexpr int kSeatSprite = 6;

}  // namespace

const std::string& ContractObjective::ContractId() const {
    return _contract->Id();
}

bool ContractObjective::ContainsFlight(const IFlight& flight) const {
    return flight.GetContractId() == ContractId();
}

// The row carries both ids, and Restore and SaveProgressChange match on both.
ContractObjectiveRow ContractObjective::Save() const {
    return {{Data().Id(), Progress().Value(), IsCompleted().Value()}, ContractId()};
}

// A row of another contract or objective is ignored. The old listeners go before new ones are
// added, as a second Restore would otherwise count each event twice.
void ContractObjective::Restore(const ContractObjectiveRow& row) {
    if (row.ContractId != ContractId() || row.ObjectiveId != Data().Id()) return;
    RestoreProgress(row);
    UnregisterListeners();
    if (NeedToListen()) RegisterListeners();
}

// A contract that has no saved signature, or is in another state than InProgress, gets no
// listeners.
bool ContractObjective::NeedToListen() const {
    const Ptr<PlayerContractRow> signature = PlayerContractManager::Instance().GetContractSaveById(ContractId());
    return signature && signature->GetState() == contracts::ContractState::InProgress;
}

void ContractObjective::SaveProgressChange() {
    SimulationResult* result = LightSimulation::PendingResult();
    if (!result) return Saved<ObjectiveTables>().UpdateContractObjectiveProgress(Save());
    // A catch-up moves a rate objective once for each passenger: only the last value is written at its end.
    auto& pending = result->ContractObjectivesToUpdate;
    // If 150 passengers move the same objective, the first adds a row and the other 149 overwrite
    // it.
    const auto same = std::ranges::find_if(pending, [this](const ContractObjectiveRow& row) {
        return row.ContractId == ContractId() && row.ObjectiveId == Data().Id();
    });
    if (same == pending.end()) return pending.push_back(Save());
    *same = Save();
}

// The filter holds on to this objective, so a subscription to it belongs in _compositeDisposable.
Observable<Ptr<FlightPerformanceRow>> ContractObjective::OnOwnFlightPerformance() const {
    return PlayerContractManager::Instance().OnNewFlightPerformance.Where(
        [this](const Ptr<FlightPerformanceRow>& flight) { return flight->ContractId == ContractId(); });
}

// A float, so that 1 / TotalFlights() is not cut to zero: 8 flights give steps of 0.125.
float ContractObjective::TotalFlights() const {
    return static_cast<float>(_contract->GetTotalFlightCount());
}

// Shows the rate as seats of one aircraft, rounded down: 0.75 of 180 seats reads 135.
std::string PassengerRateObjective::ProgressToString() const {
    const auto seats = static_cast<float>(_contract->GetAircraftModel()->Pax());
    return std::to_string(FloorToInt(Progress().Value() * seats)) + TextIconSheetExtensions::ToSpriteTag(kSeatSprite);
}

// Passengers without a flight are passed over. With a potential of 600 passengers, 450 counted
// ones bring the progress to 0.75.
void PassengerRateObjective::Count(const EnginePassenger& passenger) {
    if (passenger.Flight && ContainsFlight(*passenger.Flight))
        IncrementProgress(1 / static_cast<float>(_contract->GetTotalPotentialPax()));
}

void BoardingRateObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::PaxBoarded, [this](EnginePassenger& passenger) {
        Count(passenger);
    }).AddTo(_compositeDisposable);
}

void CheckInRateObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::PaxCheckedIn, [this](EnginePassenger& passenger) {
        Count(passenger);
    }).AddTo(_compositeDisposable);
}

// A flight counts once it has taken off, not when it lands: 3 of 12 give 0.25.
void FlightCompletionObjective::RegisterListeners() {
    GameEvents::FlightTookOff()
        .Where([this](const Ptr<IFlight>& flight) { return ContainsFlight(*flight); })
        .Subscribe([this] { IncrementProgress(1 / TotalFlights()); })
        .AddTo(_compositeDisposable);
}

void GeneralPAXSatisfactionObjective::RegisterListeners() {
    OnOwnFlightPerformance()
        .Subscribe([this](const Ptr<FlightPerformanceRow>& flight) {
            IncrementProgress(Data().GetCompletionForFlight(*flight) / TotalFlights());
        })
        .AddTo(_compositeDisposable);
}

void SavedAverageObjective::RegisterListeners() {
    // A catch-up takes the saved averages once, at its end.
    OnOwnFlightPerformance()
        .Subscribe([this](const Ptr<FlightPerformanceRow>& flight) {
            if (LightSimulation::SimulationIsRunning().Value()) return;
            // A flight without a completion for this objective cannot move its average, so the
            // query is spared.
            if (std::ranges::count(flight->ObjectiveCompletions, Data().Id(),
                                   &FlightPerformanceObjectiveCompletionRow::ObjectiveId) > 0)
                TakeSavedAverage();
        })
        .AddTo(_compositeDisposable);
}

// Replaces the progress instead of adding to it, so calling it again does no harm.
void SavedAverageObjective::TakeSavedAverage() {
    SetProgress(Saved<FlightPerformanceQueries>().GetAverageForFlightPerformanceObjective(ContractId(), Data().Id()));
}

std::string AverageTimeObjective::ProgressToString() const {
    return fmt::format("+{} min", RoundToInt(AverageMinutes()));
}

// An early flight counts as on time and cannot make up for a late one: -300 and 600 seconds
// average 5 minutes, not 2.5.
void AverageTimeObjective::Record(const std::string& contractId, float seconds) {
    if (contractId != ContractId()) return;
    _seconds.push_back(std::max(seconds, 0.0F));
    SetProgress(ProgressOfAverage());
}

// The objective's variable is the target in minutes. With a target of 10, an average of 20 gives
// 0.5, and one of 5 is capped at 1. An average of zero counts as full and avoids the division.
float AverageTimeObjective::ProgressOfAverage() const {
    const float minutes = AverageMinutes();
    return minutes <= 0 ? 1 : std::min(Data().Variable() / minutes, 1.0F);
}

// No flights also give 0, which ProgressOfAverage would take as full progress. FetchRelatedData
// therefore checks for an empty list first.
float AverageTimeObjective::AverageMinutes() const {
    if (_seconds.empty()) return 0;
    const double sum = std::accumulate(_seconds.begin(), _seconds.end(), 0.0);
    return static_cast<float>(sum / static_cast<double>(_seconds.size())) / 60;
}

// Rebuilds the list from the saved flights, with the same floor of zero as Record. Clearing it
// first keeps flights from being counted twice.
void AverageTimeObjective::FetchRelatedData() {
    _seconds.clear();
    for (const FlightPerformanceRow& flight : PlayerContractManager::GetContractFlightSaves(ContractId()))
        _seconds.push_back(std::max(SecondsOf(flight), 0.0F));
    // The flights saved hold the truth: a catch-up may have written another measure over the saved progress. Before
    // the first flight the saved progress stands.
    if (!_seconds.empty()) SetProgress(ProgressOfAverage());
}

void DisembarkationDurationObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::DisembarkationDurationUpdated, [this](CommercialFlight& flight,
                                                                                  float seconds) {
        Record(flight.GetContractId(), seconds);
    }).AddTo(_compositeDisposable);
}

// A duration, not a delay, so it goes without the plus sign.
std::string DisembarkationDurationObjective::ProgressToString() const {
    return fmt::format("{} min", RoundToInt(AverageMinutes()));
}

// Must be in the same unit as the seconds that the listener records, as both end up in one list.
float DisembarkationDurationObjective::SecondsOf(const FlightPerformanceRow& flight) const {
    return flight.DisembarkationDuration();
}

void LandingDelayObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::LandingDelayUpdated, [this](const std::string& id, std::int64_t delay) {
        Record(id, static_cast<float>(delay));
    }).AddTo(_compositeDisposable);
}

float LandingDelayObjective::SecondsOf(const FlightPerformanceRow& flight) const {
    return static_cast<float>(flight.ArrivalDelay);
}

void TakeOffDelayObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::TakeOffDelayUpdated, [this](const std::string& id, std::int64_t delay) {
        Record(id, static_cast<float>(delay));
    }).AddTo(_compositeDisposable);
}

float TakeOffDelayObjective::SecondsOf(const FlightPerformanceRow& flight) const {
    return static_cast<float>(flight.DepartureDelay);
}

// The message brings the contract's wear as it stands, not a change to it: a wear of 0.2 sets the
// progress to 0.8.
void WearObjective::RegisterListeners() {
    Messenger::AddListener(MessengerEvents::ContractWearChanged, [this](const std::string& id, float wear) {
        if (id == ContractId()) SetProgress(1 - wear);
    }).AddTo(_compositeDisposable);
}

// Takes the average over the contract's saved flights in place of what the messages had set.
void WearObjective::OnSimulationDone() {
    SetProgress(1 - Saved<FlightPerformanceQueries>().GetAverageWearForFlightPerformanceByContractId(ContractId()));
}

// A progress of 0.125 is 12.5 and reads "13 %".
std::string WearObjective::ProgressToString() const {
    // Halves round away from zero, as the game's number formats do.
    return Format("{0:F0} %", Progress().Value() * 100);
}

}  // namespace paxhaven
