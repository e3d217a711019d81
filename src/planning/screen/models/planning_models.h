#pragma once

#include "airlines/flights/flight_completion_status.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/contract_type.h"
#include "engine/core/date_time.h"
#include "engine/core/function.h"
#include "engine/core/ptr.h"
#include "engine/core/ref.h"
#include "engine/core/time_span.h"
#include "engine/reflect/reflected.h"
#include "foundation/reactive/variables/reactive_collection_variable.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "planning/screen/models/contract_state.h"

namespace paxhaven {

class ContractInfo;
class CurrencyInfo;

ENUM(FlightModelType, Normal = 1, Past, Ghost, EmptySlot);

struct FlightServiceModel {
    static FlightServiceModel FromIds(const std::vector<std::string>& serviceIds);
    bool operator==(const FlightServiceModel&) const = default;

    bool InspectionRequired = false, FuelRequired = false, CateringRequired = false, LuggageRequired = false;
    bool ChristmasRequired = false, CabinCleaningRequired = false;
};

/// A planned flight, or one about to be placed, which has no id, ramp or times yet.
struct FlightModel {
    /// The same flight in the same place, whatever its present state.
    bool operator==(const FlightModel& other) const;
    /// The same without the id, which a flight only gets once it is written.
    bool IsEquivalent(const FlightModel& other) const;
    FlightModel LandingAt(DateTime landing) const;
    bool IsRegular() const { return ContractType == paxhaven::ContractType::Regular; }
    /// A regular contract is dragged as a whole.
    bool MovesWith(const FlightModel& dragged) const {
        return IsRegular() ? ContractId == dragged.ContractId : Id == dragged.Id;
    }

    /// For these two, a stay that ends at midnight lies within one day.
    bool IsOverTwoDays() const;
    bool IsLandingAndTakingOffWithinSameDay(DateTime date) const;
    /// Whether the row of that day shows it: only within the day, or also on the day it lands or takes off when stays
    /// may run over midnight.
    bool IsShownOn(DateTime day, bool allowDayOverlapping) const;
    /// The minute of the day, down to a step.
    int GetLandingTimeMinutesRounded(int stepInMinutes) const;
    int GetTakingOffTimeMinutesRounded(int stepInMinutes) const;
    /// Stays that only touch do not overlap.
    bool IsOverlapping(DateTime landingTime, DateTime takeOffTime) const {
        return landingTime < TakeOffTime && LandingTime < takeOffTime;
    }

    std::string Id, RampUid;
    /// It can no longer be moved or removed.
    bool Locked = false;
    FlightModelType ModelType = FlightModelType::Normal;
    paxhaven::ContractType ContractType{};
    paxhaven::SlotTime SlotTime{};
    DateTime LandingTime, LandingTimeFirstFlight, TakeOffTime;
    TimeSpan StayDuration, MinimumDelayPlacementBeforeLanding;
    /// Its contract's flights on the ramp, from this one to the last.
    int FlightCounter = 0;
    int TotalFlight = 0;
    std::string ContractId, GameId;
    int PaymentAtTakeOff = 0;
    int Pax = 0;
    Ref<class Airline> Airline;
    Ref<class HaulTypeInfo> HaulTypeInfo;
    FlightServiceModel Services;
    FlightCompletionStatus CompletionStatus{};
    Action RemoveFlight;
};

/// A signed contract, as the side panel sees it.
struct ContractModel {
    /// Only its terms, with every flight remaining.
    static ContractModel Of(const ContractInfo& contract);
    bool operator==(const ContractModel&) const = default;
    bool IsRegular() const { return ContractType == paxhaven::ContractType::Regular; }

    std::string Id, GameId;
    paxhaven::ContractType ContractType{};
    paxhaven::ContractState ContractState{};
    paxhaven::SlotTime SlotTime{};
    Ref<class AircraftModel> AircraftModel;
    Ref<class Airline> Airline;
    int PaymentPerTakeOff = 0;
    int TotalProfitRounded = 0;
    /// Those that are not placed yet.
    int RemainingFlights = 0;
    int FlightCount = 0;
    int RegularContractDurationInDays = 0;
    std::vector<std::string> NecessaryServicesIds;
    Action CancelContract;
    bool DeleteContractEnabled = false;
};

struct EmptySlotModel {
    Action OpenContractShop;
};

/// The offer of one more contract slot.
struct NewSlotModel {
    int Cost = 0;
    Ref<CurrencyInfo> Currency;
    Action CreateAction;
};

/// A ramp with a copy of its flights. It is rebuilt at every change, so tell ramps apart by their uid. A scene may
/// describe one, without its flights, for a planning that shows no airport.
struct RampModel {
    REFLECTED(RampModel);

    void AddFlight(FlightModel flight) { Flights.push_back(std::move(flight)); }
    void RemoveFlights(const std::string& contractId);
    bool IsInactive() const { return Closed || BoardDeskAmount == 0; }
    bool CanHoldFlight(HaulType aircraft) const { return Haul >= aircraft; }

    bool IsFlightOverlapping(const FlightModel& flight, const ContractModel& contract) const;
    /// On any day of the contract. Its own flights never count.
    bool IsRegularFlightOverlapping(DateTime landingTime, DateTime takeOffTime, const ContractModel& contract) const;
    bool IsSingleRegularFlightOverlapping(DateTime landingTime, DateTime takeOffTime,
                                          const ContractModel& contract) const;
    bool IsCharterFlightOverlapping(DateTime landingTime, DateTime takeOffTime,
                                    const std::string& flightIdToIgnore) const;
    /// No stay fits between its flights on the whole calendar day of `day`, or up to the end of next week.
    bool IsFullForDay(DateTime day, TimeSpan stayDuration, TimeSpan minimumIntervalBetweenFlights) const;
    bool IsFullUntilTheEndOfNextWeek(DateTime day, TimeSpan stayDuration, TimeSpan minimumIntervalBetweenFlights) const;

    int Id = 0;
    std::string RampUid, Name;
    /// Those that are open.
    int BoardDeskAmount = 0;
    bool Closed = false;
    HaulType Haul{};
    std::vector<FlightModel> Flights;
    /// Desks that will open it: still being built, or built and waiting for the player's tap.
    int DesksBeingBuilt = 0, DesksAwaitingTap = 0;
};

struct RunwaySaturationModel {
    TimeSpan Time;
    int FlightsOnRunway = 0;
};

using OptionalFlight = std::optional<FlightModel>;
using FlightModelReactiveVariable = ReactiveVariable<OptionalFlight>;
/// The side panel's contracts, for readers outside the planning.
using SignedContractsAvailableReactiveVariable = ReactiveCollectionVariable<ContractModel>;

namespace TimeSlotUtils {

SlotTime ToSlotTime(DateTime time);
bool IsSlotTimeMatching(DateTime time, SlotTime slot);
/// On the day of `day`; the end is exclusive.
std::pair<DateTime, DateTime> GetSlotBounds(SlotTime slot, DateTime day);

}  // namespace TimeSlotUtils

}  // namespace paxhaven
