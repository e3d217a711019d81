/*
 * Feeds the planning with ramps and contracts set on its components, and with flights made up from
 * the two. The ramps have to be loaded first, as flights are generated for each of them, and the
 * contracts ask the flight holder how many of their flights are placed. Placing is split in two: a
 * check of the flight against a ramp, and a write that passes copies to the holders, which then
 * tell their listeners. The time shown comes from the wall clock.
 */
#include "planning/screen/holders/debug_model_holders.h"

#include <algorithm>

#include <fmt/format.h>
#include "airlines/contracts/contract_info.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/passengers/passenger_info.h"
#include "app/config/settings/planning_settings.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/strings.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "foundation/logging/logs.h"
#include "planning/screen/holders/planning_binder.h"

namespace paxhaven {

REFLECT(RampModel, Id, RampUid, OPTIONAL(Name), OPTIONAL(BoardDeskAmount), OPTIONAL(Closed), OPTIONAL(Haul));
REFLECT(DebugRampModelHolder, _debugRamps);
REFLECT(DebugFlightModelHolder, _mockedContractsForFlights, OPTIONAL(_fakeFlightAmount), _rampModelHolder);
REFLECT(DebugContractModelHolder, _mockedContracts, _currencyBuySlot, _debugFlightModelHolder, _cancelContractFeeDebug,
        OPTIONAL(_slotAmount));
REFLECT(DebugFlightToRampApplier, _config, _planningModelHolder);
REFLECT(DebugTimelineModelHolder, OPTIONAL(_secondIntervalRefresh));

namespace {

constexpr int kNewSlotCost = 50;

std::string Describe(const ContractModel& contract) {
    return fmt::format("{} ({} of {} flights left)", contract.Id, contract.RemainingFlights, contract.FlightCount);
}

/// Where a ramp set in the scene lacks what the planning tells ramps apart by, or has a haul it shows no row for.
RampModel Validated(const RampModel& ramp, std::size_t position) {
    if (ramp.Haul != HaulType::GeneralAviation && !ramp.RampUid.empty() && ramp.Id != 0) return ramp;
    RampModel valid = ramp;
    // A ramp with a single flaw gets a new Id as well. At position 2 that is 3, whatever stood
    // there before, and never 0, which counts as not set; its RampUid becomes "2" only if it was
    // empty.
    valid.Id = static_cast<int>(position) + 1;
    if (valid.RampUid.empty()) valid.RampUid = std::to_string(position);
    if (valid.Haul == HaulType::GeneralAviation) valid.Haul = HaulType::ShortHaul;
    return valid;
}

}  // namespace

// The ramps.

void DebugRampModelHolder::OnCreate() {
    // Mends the list in place, so that each later Reload copies ramps that already pass.
    for (std::size_t i = 0; i < _debugRamps.size(); ++i) _debugRamps[i] = Validated(_debugRamps[i], i);
}

void DebugRampModelHolder::Reload() {
    _rampModels.clear();
    // The shown ramps are copies: flights added to them are gone after the next Reload, and the
    // ramps set on the component keep their state.
    for (const RampModel& ramp : _debugRamps) _rampModels.push_back(Make<RampModel>(ramp));
    _rampUpdated.Trigger();
}

// Applies the change to a copy, which then takes the old ramp's place, so that whoever still holds
// the old pointer sees a ramp that does not change under them. A ramp that is not shown is left
// alone, and no event is raised for it.
void DebugRampModelHolder::Replace(const RampModel& ramp, const std::function<void(RampModel&)>& change) {
    const auto found =
        std::ranges::find_if(_rampModels, [&](const Ptr<RampModel>& shown) { return shown->RampUid == ramp.RampUid; });
    if (found == _rampModels.end()) return;
    auto changed = Make<RampModel>(**found);
    change(*changed);
    *found = changed;
    _rampUpdated.Trigger();
}

void DebugRampModelHolder::AddFlightToRamp(const FlightModel& flight, const RampModel& ramp) {
    Replace(ramp, [&](RampModel& shown) { shown.AddFlight(flight); });
}

void DebugRampModelHolder::RemoveFlightsFromRamp(const FlightModel& flight, const RampModel& ramp) {
    // Passes the contract's id and not the flight's, so this call does not single out one flight
    // among several of the same contract.
    Replace(ramp, [&](RampModel& shown) { shown.RemoveFlights(flight.ContractId); });
}

// The flights.

void DebugFlightModelHolder::ForceRefresh() {
    // Leaves before anything is cleared, so the earlier flights stay and no event is raised. The
    // test for contracts also keeps the remainder taken below from dividing by zero.
    if (_mockedContractsForFlights.empty() || !_rampModelHolder || _rampModelHolder->AllRamps().empty()) return;
    _flightListModels.clear();
    _flightModelByRampCollection.clear();
    const DateTime now = WallClock::Now();
    // Starting at midnight two days ago gives flights that are already over, provided that enough
    // are asked for.
    const DateTime base = WallClock::Today().AddDays(-2);
    for (const RampModel& ramp : _rampModelHolder->AllRamps()) {
        std::vector<FlightModel>& onRamp = _flightModelByRampCollection[ramp.RampUid];
        for (int i = 0; i < _fakeFlightAmount; ++i) {
            // The contracts take turns: with 3 of them, flights 0 to 4 use contracts 0, 1, 2, 0
            // and 1.
            const ContractInfo& contract = *_mockedContractsForFlights[i % _mockedContractsForFlights.size()];
            const auto type = contract.GetAircraftModel()->AircraftType();
            const int stay = type->TotalStayDuration();
            // Leaves 600 seconds between flights of equal stay. With a stay of 3000, flight 1
            // lands 3600 seconds after the base and takes off at 6600, and flight 2 lands at 7200.
            const DateTime landing = base.AddSeconds(static_cast<double>(i) * (stay + 600));
            const DateTime takeOff = landing.AddSeconds(stay);
            // A flight that has landed but not yet taken off is locked and still incomplete; one
            // that has taken off as well counts as good.
            FlightModel flight{
                .Id = std::to_string(i),
                .RampUid = ramp.RampUid,
                .Locked = landing < now,
                .ModelType = FlightModelType::Normal,
                .ContractType = contract.GetContractType(),
                .SlotTime = contract.GetSlotTime(),
                .LandingTime = landing,
                .LandingTimeFirstFlight = landing,
                .TakeOffTime = takeOff,
                .StayDuration = TimeSpan::FromSeconds(stay),
                .MinimumDelayPlacementBeforeLanding =
                    TimeSpan::FromSeconds(type->GetPaxDensityInfo()->StartToArriveBeforeLanding()),
                .FlightCounter = 3,
                .TotalFlight = contract.FlightCount(),
                .ContractId = contract.Id(),
                .GameId = contract.GameId,
                .PaymentAtTakeOff = contract.PaymentPerTakeOff(),
                .Pax = contract.GetAircraftModel()->Pax(),
                .Airline = contract.GetAirline(),
                .HaulTypeInfo = type->GetHaulTypeInfo(),
                .Services = {.InspectionRequired = true, .CabinCleaningRequired = true},
                .CompletionStatus = takeOff < now ? FlightCompletionStatus::Good : FlightCompletionStatus::Incomplete,
                .RemoveFlight = [this, id = std::to_string(i), contractId = contract.Id(), rampUid = ramp.RampUid] {
                    // Works on its own copies of the ids, since the loop's variables are gone by
                    // the time the action is used.
                    TryRemoveFlightsFromRamp(id, contractId, rampUid);
                }};
            _flightListModels.push_back(flight);
            // The move has to come after the copy made for the flat list, as it leaves the local
            // flight without its contents.
            onRamp.push_back(std::move(flight));
        }
    }
    _flightUpdated.Trigger();
}

// Describes a flight that has no place yet: its times are the lowest there are and its counter is
// -1. Its Id and RampUid are left out, as AddOrUpdateFlightToRamp sets them on the copy that it
// places.
FlightModel DebugFlightModelHolder::GetFromContract(const ContractModel& contract) const {
    const auto type = contract.AircraftModel->AircraftType();
    return {.Locked = false,
            .ModelType = FlightModelType::Normal,
            .ContractType = contract.ContractType,
            .SlotTime = contract.SlotTime,
            .LandingTime = DateTime::MinValue(),
            .LandingTimeFirstFlight = DateTime::MinValue(),
            .TakeOffTime = DateTime::MinValue(),
            .StayDuration = TimeSpan::FromSeconds(type->TotalStayDuration()),
            .MinimumDelayPlacementBeforeLanding =
                TimeSpan::FromSeconds(type->GetPaxDensityInfo()->StartToArriveBeforeLanding()),
            .FlightCounter = -1,
            .TotalFlight = contract.FlightCount,
            .ContractId = contract.Id,
            .GameId = contract.GameId,
            .PaymentAtTakeOff = contract.PaymentPerTakeOff,
            .Pax = contract.AircraftModel->Pax(),
            .Airline = contract.Airline,
            .HaulTypeInfo = type->GetHaulTypeInfo(),
            .Services = {.FuelRequired = true, .CabinCleaningRequired = true},
            .CompletionStatus = FlightCompletionStatus::Incomplete};
}

const std::vector<FlightModel>& DebugFlightModelHolder::FlightsByRamp(const std::string& rampUid) const {
    // The result is a reference, so a ramp without flights needs a list that outlives the call. A
    // reference to a ramp's own list holds no longer than until the next ForceRefresh, which
    // clears the map.
    static const std::vector<FlightModel> none;
    const auto found = _flightModelByRampCollection.find(rampUid);
    return found == _flightModelByRampCollection.end() ? none : found->second;
}

// The events and the result do not depend on what was found: a contract that is not among the
// mocked ones changes no list, and the answer is still true.
bool DebugFlightModelHolder::TryRemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                                      const std::string& rampUid) {
    RemoveFlightsFromRamp(flightId, contractId, rampUid);
    _flightCancellationSuccess.Trigger();
    _flightUpdated.Trigger();
    return true;
}

void DebugFlightModelHolder::RemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                                   const std::string& rampUid) {
    const auto contract = std::ranges::find_if(_mockedContractsForFlights,
                                               [&](const Ptr<ContractInfo>& each) { return each->Id() == contractId; });
    if (contract == _mockedContractsForFlights.end()) return;
    // A regular contract goes as a whole, so removing one of its daily flights takes the others
    // along. For another contract the flight's own id decides.
    const auto goes = [&, regular = (*contract)->ContractIsRegular()](const FlightModel& flight) {
        return regular ? flight.ContractId == contractId : flight.Id == flightId;
    };
    // Asking for a ramp that has no entry adds an empty list, which FlightsByRamp returns just as
    // it would the shared one.
    std::erase_if(_flightModelByRampCollection[rampUid], goes);
    std::erase_if(_flightListModels, goes);
}

// Counts in the flat list, over all ramps together. The remaining flights of the contracts depend
// on this number, so whatever adds or removes a flight has to change the flat list along with the
// one by ramp.
int DebugFlightModelHolder::GetFlightsInPlanning(const std::string& contractId) const {
    return static_cast<int>(std::ranges::count_if(
        _flightListModels, [&](const FlightModel& flight) { return flight.ContractId == contractId; }));
}

void DebugFlightModelHolder::AddFlightToRamp(const FlightModel& flight, const RampModel& ramp) {
    _flightListModels.push_back(flight);
    _flightModelByRampCollection[ramp.RampUid].push_back(flight);
    _flightUpdated.Trigger();
}

// The contracts.

void DebugContractModelHolder::Refresh() {
    RefreshContracts();
    // The amount is taken as the number of empty slots itself, with no contracts deducted; a
    // negative one gives none.
    _emptySlots.assign(std::max(0, _slotAmount),
                       EmptySlotModel{[] { Logs::Planning.Write("Action to go contract screen (DEBUG)"); }});
    _newSlot = NewSlotModel{kNewSlotCost, _currencyBuySlot, [this] {
                                Logs::Planning.Write("Buy a new slot (DEBUG)");
                                // Raises the amount alone: the list of empty slots grows at the
                                // next Refresh.
                                ++_slotAmount;
                            }};
    _contractsUpdated.Trigger();
}

// Rebuilds the contracts and leaves the slots as the last Refresh made them.
void DebugContractModelHolder::ForceRefresh() {
    RefreshContracts();
    _contractsUpdated.Trigger();
}

int DebugContractModelHolder::FlightsOf(const ContractInfo& contract) const {
    // With no flight holder set, each contract counts as having nothing placed.
    return _debugFlightModelHolder ? _debugFlightModelHolder->GetFlightsInPlanning(contract.Id()) : 0;
}

void DebugContractModelHolder::RefreshContracts() {
    Logs::Planning.Write("RefreshContracts OK");
    _contracts.clear();
    for (const Ptr<ContractInfo>& contract : _mockedContracts) {
        const int placed = FlightsOf(*contract);
        // A regular contract leaves the list with its first placed flight, another one with its
        // last. Of 5 flights with 3 placed, the regular contract is gone, while the other stays
        // with 2 remaining.
        if (contract->ContractIsRegular() ? placed > 0 : placed == contract->GetTotalFlightCount()) continue;
        _contracts.push_back(ModelOf(*contract));
    }
}

ContractModel DebugContractModelHolder::ModelOf(const ContractInfo& contract) const {
    ContractModel model = ContractModel::Of(contract);
    model.ContractState = ContractState::ReadyToPlan;
    model.TotalProfitRounded = contract.GetTotalProfitRounded();
    model.RemainingFlights = contract.GetTotalFlightCount() - FlightsOf(contract);
    // The action changes the holder later, as the side panel's own does, whoever asked for the model.
    model.CancelContract = [holder = const_cast<DebugContractModelHolder*>(this), id = contract.Id()] {
        holder->CancelContract(id);
    };
    return model;
}

void DebugContractModelHolder::ExtractFlightFromContract(const ContractModel& contract) {
    // A regular contract is not counted down flight by flight, so for it there is neither a log
    // entry nor an event.
    if (contract.IsRegular()) return;
    const auto listed =
        std::ranges::find_if(_contracts, [&](const ContractModel& each) { return each.Id == contract.Id; });
    if (listed != _contracts.end()) {
        ContractModel fewer = *listed;
        // Stops at 0. The card stays listed even then, until a refresh compares the placed flights
        // with the total.
        fewer.RemainingFlights = std::max(0, fewer.RemainingFlights - 1);
        *listed = fewer;
        Logs::Planning.Write("Decreasing remaining flights: {0}", Describe(fewer));
    }
    std::vector<std::string> counters;
    for (const ContractModel& each : _contracts) counters.push_back(std::to_string(each.RemainingFlights));
    // Contracts with 3, 0 and 5 flights remaining are logged as 3-0-5.
    Logs::Planning.Write("ExtractFlightFromContract All contract counter: " + Join(counters, "-"));
    _contractsUpdated.Trigger();
}

void DebugContractModelHolder::CancelContract(const std::string& contractId) {
    const auto listed =
        std::ranges::find_if(_contracts, [&](const ContractModel& each) { return each.Id == contractId; });
    // Takes away the listed model alone. The contract stays among the mocked ones, so GetModel
    // still finds it and a later refresh can list it again.
    if (listed != _contracts.end()) _contracts.erase(listed);
    // The fee set for debugging goes out with the event; nothing is paid here.
    _cancellationSucceeded.OnNext(
        FinancialOperation(_cancelContractFeeDebug, FinancialOperationCategory::Default, false));
    _contractsUpdated.Trigger();
}

bool DebugContractModelHolder::IsSlotAvailableForFlightRemoval(const std::string& contractId) const {
    // The contract's own card is enough even when no slot is empty, because the flight can go back
    // to it.
    return !_emptySlots.empty() ||
           std::ranges::any_of(_contracts, [&](const ContractModel& each) { return each.Id == contractId; });
}

std::optional<ContractModel> DebugContractModelHolder::GetModel(const std::string& contractId) const {
    const Ptr<ContractInfo> contract = RetrieveContractInfoFromContractModel(contractId);
    if (!contract) return std::nullopt;
    // Built afresh from the mocked contract and not taken from the list, so a contract whose
    // flights are all placed is found too, with its present count.
    return ModelOf(*contract);
}

Ptr<ContractInfo> DebugContractModelHolder::RetrieveContractInfoFromContractModel(const std::string& contractId) const {
    const auto found =
        std::ranges::find_if(_mockedContracts, [&](const Ptr<ContractInfo>& each) { return each->Id() == contractId; });
    return found == _mockedContracts.end() ? nullptr : *found;
}

// Placing.

void DebugFlightToRampApplier::OnCreate() {
    // Both pointers are taken once and own nothing, so the planning holder has to keep the same
    // two objects for as long as they are used here.
    _flightModelHolder = &_planningModelHolder->Flights();
    _rampModelHolder = &_planningModelHolder->Ramps();
}

bool DebugFlightToRampApplier::CanFlightByPlaced(const FlightModel& flight, const Ptr<RampModel>& ramp,
                                                 const ContractModel& contract, TimeModel now) const {
    // Comes first because later checks go through the pointer. Any check that fails refuses the
    // flight, without telling which one it was.
    if (!ramp) return false;
    if (!_config->AllowFlightDayOverlapping() && flight.IsOverTwoDays()) return false;
    if (!TimeSlotUtils::IsSlotTimeMatching(flight.LandingTime, flight.SlotTime)) return false;
    // Landing at this very moment is still allowed; only an earlier time is refused.
    if (flight.LandingTime < now.Value) return false;
    if (!ramp->CanHoldFlight(flight.HaulTypeInfo->GetHaulType()) || ramp->IsFlightOverlapping(flight, contract))
        return false;
    // The second test for overlaps concerns regular contracts alone, whose flight is repeated day
    // after day when it is placed.
    return !contract.IsRegular() || !ramp->IsRegularFlightOverlapping(flight.LandingTime, flight.TakeOffTime, contract);
}

void DebugFlightToRampApplier::AddOrUpdateFlightToRamp(const FlightModel& flight, const RampModel& ramp,
                                                       const ContractModel& contract, const std::string&) {
    // Adding flights takes methods of the debug holders themselves, so with any other kind of
    // holder behind the interfaces the call does nothing.
    auto* flights = dynamic_cast<DebugFlightModelHolder*>(_flightModelHolder);
    auto* ramps = dynamic_cast<DebugRampModelHolder*>(_rampModelHolder);
    if (!flights || !ramps) return;
    FlightModel placed = flight;
    // Ramp "2", contract "c7" and a landing at 1700000000 give "2_c7_1700000000". The daily copies
    // made below keep the Id of the first landing; removal does not need to tell them apart, as it
    // goes by contract for regular ones.
    placed.Id = fmt::format("{}_{}_{}", ramp.RampUid, flight.ContractId, flight.LandingTime.ToUnixSeconds());
    placed.RampUid = ramp.RampUid;
    placed.GameId = contract.GameId;
    if (!contract.IsRegular()) return flights->AddFlightToRamp(placed, ramp);
    for (int day = 0; day < contract.RegularContractDurationInDays; ++day) {
        FlightModel daily = placed;
        daily.LandingTime = placed.LandingTime.AddDays(day);
        // Worked out again from the shifted landing, since the copy still carries the first day's
        // take-off.
        daily.TakeOffTime = daily.LandingTime + daily.StayDuration;
        // With 7 flights over 7 days, the counters run from 7 on the first day down to 1 on the
        // last.
        daily.FlightCounter = contract.FlightCount - day;
        // Each day goes to both holders, and each call may raise its own event: 7 days can bring
        // 14 updates.
        ramps->AddFlightToRamp(daily, ramp);
        flights->AddFlightToRamp(daily, ramp);
    }
}

// The clock.

void DebugTimelineModelHolder::OnEnable() {
    TimelineModelHolder::OnEnable();
    // Unscaled time lets the clock tick at its usual pace while the game is paused or sped up. The
    // subscription ends when the component is disabled, so each time it is enabled starts a single
    // new one.
    Interval(TimeSpan::FromSeconds(_secondIntervalRefresh), TimeBase::Unscaled)
        .Subscribe([this] { _debugTimeProperty.SetValue(WallClock::Now()); })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
