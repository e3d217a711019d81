/*
 * Represents one planned flight of a contract, from its id and timetable through boarding to
 * payment and result. The constructors take the contract and a landing time, or a saved row, and
 * end in Plan, which derives the timetable and the destination. Aircraft, airline and prices are
 * read from the contract on demand, not copied. While the simulation runs, passengers and luggage
 * are counted here; Reset and ClearValues wipe those counts. Questions about the flight's place in
 * the contract or its result are answered from the save.
 */
#include "airlines/flights/commercial_flight.h"

#include "airlines/contracts/airline_standing.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/constants/service_ids.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_tables.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

CommercialFlight::CommercialFlight(std::string rampUid, Ptr<ContractInfo> contract, std::int64_t landingStartTime)
    : IFlight(std::move(rampUid), landingStartTime), _contractInfo(std::move(contract)) {
    // Needs the ramp and the contract, which the initializers have set by now.
    InitFlightId();
    Plan();
}

CommercialFlight::CommercialFlight(std::string rampUid, Ptr<ContractInfo> contract, std::int64_t landingStartTime,
                                   std::string_view wantedId)
    : IFlight(std::move(rampUid), landingStartTime), _contractInfo(std::move(contract)) {
    InitFlightId(wantedId);
    Plan();
}

CommercialFlight::CommercialFlight(const FlightRow& row)
    : IFlight(row), _contractInfo(ContractManager::GetContract(row.ContractId)) {
    // A saved flight gets no new id here, since other rows refer to it by the one it has.
    Plan();
}

void CommercialFlight::InitFlightId(std::string_view wantedId) {
    // A flight that was moved still has the id of its old time.
    std::vector<std::string> taken = Saved<FlightTable>().FetchFlightIdsFromSave({.ContractIds = {GetContractId()}});
    // Flights in the simulation at the same ramp are checked as well as the saved ones of this
    // contract, so the id is free in both places.
    for (const Ptr<IFlight>& flight : SimulationEngineData::Instance().FlightList) {
        if (flight->RampUID() == RampUID()) taken.push_back(flight->FlightId());
    }
    // The wanted id is a wish: if it is empty or taken, the flight gets a composed one without any
    // error.
    if (!wantedId.empty() && std::ranges::count(taken, wantedId) == 0) {
        _flightId = wantedId;
        return;
    }
    _flightId = ComposeFlightId();
    // Tries the plain id first, then counters from 1 up. If the plain id and the one with 1 are
    // taken, the flight gets the one with 2.
    for (int counter = 1; std::ranges::count(taken, _flightId) != 0; ++counter) _flightId = ComposeFlightId(counter);
}

void CommercialFlight::Plan() {
    UpdateTimes();
    // Must run before the next line reads From and To, or DestinationData would keep the
    // destination from before the refresh.
    _contractInfo->RefreshDestinationIfNeeded();
    DestinationData.emplace(_contractInfo->From, _contractInfo->To);
}

// Lays the phases end to end from the landing time, so each line needs the one above it. A landing
// at 1000 that lasts 60 and a taxi of 120 put the taxiway at 1060 and the disembarkation at 1180.
// Run it again whenever the landing time changes.
void CommercialFlight::UpdateTimes() {
    const CommercialAircraftTypeInfo& type = *GetAircraftModel()->AircraftType();
    TheoreticalTaxiwayInStartTime = TheoreticalLandingStartTime + type.LandingDuration();
    TheoreticalDisembarkationStartTime = TheoreticalTaxiwayInStartTime + type.TaxiwayInDuration();
    TheoreticalInspectionStartTime = TheoreticalDisembarkationStartTime + type.DisembarkationDuration();
    TheoreticalWaitingStartTime = TheoreticalInspectionStartTime + type.ServiceDuration();
    TheoreticalBoardingTime = TheoreticalWaitingStartTime + type.WaitDuration();
    TheoreticalTaxiwayOutStartTime = TheoreticalBoardingTime + type.BoardingDuration();
    TheoreticalTakeOffStartTime = TheoreticalTaxiwayOutStartTime + type.TaxiwayOutDuration();
    // Taken from the type's total stay and not from the chain above, so a phase added to the chain
    // must be part of that total too.
    TheoreticalTakeOffEndTime = TheoreticalLandingStartTime + type.TotalStayDuration();
}

const Ref<AircraftModel>& CommercialFlight::GetAircraftModel() const {
    return _contractInfo->GetAircraftModel();
}

const Ref<Airline>& CommercialFlight::GetAirline() const {
    return _contractInfo->GetAirline();
}

Ref<Livery> CommercialFlight::GetLivery() const {
    // The flight keeps the livery that its row is saved with: every objective that hears of a take-off asks for it.
    if (const Ref<Livery> livery = GameData::GetAircraftLivery(LiveryId)) return livery;
    // Reached while no livery is fixed on the flight, or when its id isn't found; the player's
    // present choice then decides.
    return PlayerLiveryManager::GetLiveryByFlight(FlightId(), GetAirline()->Id(), GetAircraftModel()->Id());
}

// An id that is already fixed is returned as it is, without a lookup. Otherwise the livery of the
// moment is saved, or an empty text if there is none.
std::string CommercialFlight::LiveryIdToSave() const {
    if (!LiveryId.empty()) return LiveryId;
    const Ref<Livery> livery = GetLivery();
    return livery ? livery->Id() : std::string();
}

HaulType CommercialFlight::GetHaulType() const {
    return _contractInfo->GetHaulType();
}

int CommercialFlight::MaxDelayBeforeFlightCancellation() const {
    return GetAircraftModel()->AircraftType()->MaxDelayBeforeLandingCancellation();
}

// The result follows the airline's relationship at the time of the call, so it can change between
// two calls for the same flight. An unknown service requires nothing.
int CommercialFlight::GetServiceRequirement(std::string_view serviceId) const {
    const Ref<Service> service = ServiceManager::Instance()->Get(serviceId);
    return service
               ? service->GetServiceRequirement(*GetAircraftModel(), AirlineStanding::Of(*GetAirline()).Relationship)
               : 0;
}

const IAircraftModel& CommercialFlight::Model() const {
    return *GetAircraftModel();
}

std::string CommercialFlight::GetContractId() const {
    return _contractInfo->Id();
}

std::string CommercialFlight::ContractorName() const {
    return GetAirline()->ToString();
}

int CommercialFlight::GetTakeOffPayment() const {
    return _contractInfo->PaymentPerTakeOff();
}

int CommercialFlight::GetPaxChargesPayment() const {
    return RoundToInt(_contractInfo->PaymentPerPax() * BoardedPassengersCount.Value());
}

int CommercialFlight::GetFlightPayment() const {
    return GetTakeOffPayment() + ToInt(_contractInfo->PaymentPerPax() * BoardedPassengersCount.Value());
}

std::string CommercialFlight::GetFlightPaymentDescription() const {
    std::string text = Translations::Translate("Logs/FinancialOperations/FlightPayment");
    // No placeholder is the beginning of another, so the order of these replacements is free; a
    // new one that begins with #PAX would have to be replaced before it.
    text = ReplaceAll(text, "#AIRLINE", ContractorName());
    text = ReplaceAll(text, "#TIME", Times::DisplayTimeFromSecondsWithoutSeconds(TheoreticalFinalApproachStartTime));
    text = ReplaceAll(text, "#PAYMENTPAX", ToText(_contractInfo->PaymentPerPax() * BoardedPassengersCount.Value()));
    text = ReplaceAll(text, "#PAX", ToText(BoardedPassengersCount.Value()));
    return ReplaceAll(text, "#PAYMENTBASE", ToText(GetTakeOffPayment()));
}

void CommercialFlight::AddBoardingPassenger(const Ptr<EnginePassenger>& passenger) {
    // A passenger can be on the list just once; a second attempt is logged and dropped. The list
    // is separate from BoardedPassengersCount, which this method leaves alone.
    if (std::ranges::count(_boardingPassengers, passenger) != 0)
        return Log::Error("Trying to add a boarding passenger that is already added!");
    _boardingPassengers.push_back(passenger);
}

bool CommercialFlight::FullyBoarded() const {
    return BoardedPassengersCount.Value() == GetAircraftModel()->Pax();
}

// Spreads the required luggage at random over the seats still to fill. With 60 pieces required,
// 100 seats, 40 passengers so far and 30 of them with luggage, the chance is (60 - 30) / (100 -
// 40) = 0.5. It falls to 0 once the requirement is met. Ask before PassengerAdded counts the same
// passenger, since the seats left must include theirs.
bool CommercialFlight::ShouldGiveLuggageToPassenger(bool onDeparture) const {
    const Passengers& soFar = onDeparture ? _departure : _arrival;
    const auto luggageLeft =
        static_cast<float>(GetServiceRequirement(ServiceIds::LuggageServiceId) - soFar.withLuggage);
    return Random::Value() < luggageLeft / static_cast<float>(GetAircraftModel()->Pax() - soFar.spawned);
}

void CommercialFlight::PassengerAdded(bool onDeparture, bool hasLuggage) {
    // Arrival and departure are counted apart, so the luggage given on the way in doesn't use up
    // the share of the way out.
    Passengers& soFar = onDeparture ? _departure : _arrival;
    ++soFar.spawned;
    if (hasLuggage) ++soFar.withLuggage;
}

bool CommercialFlight::IsLastFlightInContract() const {
    // True when the contract is fully planned, wasn't cancelled, and has a performance record for
    // each saved flight. With 20 flights in all, 20 saved and 19 records give false; the twentieth
    // record makes it true. So this flight's own record must be saved before asking.
    const int planned = Saved<FlightTable>().CountFlightsFromSave({.ContractIds = {GetContractId()}});
    return planned >= _contractInfo->GetTotalFlightCount() &&
           !PlayerContractManager::Instance().CancelledContracts().ContainsKey(GetContractId()) &&
           planned == Saved<FlightPerformanceQueries>().CountFlightPerformances(GetContractId());
}

int CommercialFlight::GetFlightNumberInContract() const {
    const std::vector<std::string> ids =
        Saved<FlightTable>().FetchFlightIdsFromSave({.ContractIds = {GetContractId()}});
    const auto found = std::ranges::find(ids, _flightId);
    // Counts from 1, in the order in which the save returns the ids. 0 means that the flight isn't
    // saved.
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
}

FlightCompletionStatus CommercialFlight::GetFlightCompletionStatus() const {
    if (_completionStatus) return *_completionStatus;
    const auto record = Saved<FlightPerformanceQueries>().GetFlightPerformanceByFlightId(_flightId, false);
    // Kept after the first successful read, so later calls skip the query. The fallback below is
    // not kept, and the next call looks in the save again.
    if (record) return _completionStatus.emplace(record->CompletionStatus.Value());
    Logs::Livery.Error().Write("Flight {} cannot retrieve performance! Returning Incomplete status!", _flightId);
    return FlightCompletionStatus::Incomplete;
}

void CommercialFlight::Reset() {
    // A flight that has already taken off keeps its real boarding time as part of its history; one
    // that hasn't will board anew.
    if (RealTakeOffEndTime == 0) RealBoardingTime = 0;
    ClearValues();
    SetLuggageUnloadState(LuggageUnloadStatus::Waiting);
}

void CommercialFlight::ClearValues() {
    // A departed flight stays in the planning for a while: its list's room goes with the passengers.
    std::vector<Ptr<EnginePassenger>>().swap(_boardingPassengers);
    BoardedPassengersCount.SetValue(0);
    // Clearing both counts also starts the luggage odds over, as if no passenger had appeared yet.
    _arrival = _departure = {};
}

}  // namespace paxhaven
