/*
 * Holds the logic of the planning's value types: comparing and moving flights, testing whether a
 * stay fits on a ramp, and mapping times to day parts. The ramp's overlap tests all rest on
 * FlightModel::IsOverlapping and differ in what they leave out: a regular contract ignores all of
 * its own flights, a charter only the flight with the given id. They see just the flights copied
 * into the model, so an answer is as fresh as that copy.
 */
#include "planning/screen/models/planning_models.h"

#include "airlines/contracts/contract_info.h"
#include "app/config/airlines/contract_type.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/date_time.h"
#include "foundation/constants/service_ids.h"
#include "foundation/helpers/numbers/numbers.h"
#include "planning/autoplanning/auto_planning_utils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace paxhaven {

namespace {

// ToSlotTime and GetSlotBounds convert through the enum's number, so the day parts must be
// numbered from 0 in the order of the day.
constexpr int kHoursInSlot = 6;

/// A day part read from a damaged record must not pass for another one.
void CheckSlot(SlotTime slot) {
    // EAM and ALL serve as the lowest and highest values, so a new day part has to be numbered
    // between them.
    const int value = static_cast<int>(slot);
    if (value < static_cast<int>(SlotTime::EAM) || value > static_cast<int>(SlotTime::ALL))
        throw std::out_of_range(fmt::format("slot: {}", value));
}

int MinutesRounded(DateTime time, int step) {
    // The integer division drops the remainder: 10:44 is minute 644, and with a step of 15 it
    // gives 42 * 15 = 630, which is 10:30. The step must not be 0.
    return Numbers::ReallyRoundToInt(static_cast<float>(time.TimeOfDay().TotalMinutes())) / step * step;
}

}  // namespace

REGISTER_TYPE("FlightModelReactiveVariable", FlightModelReactiveVariable);
REGISTER_TYPE("SignedContractsAvailableReactiveVariable", SignedContractsAvailableReactiveVariable);

FlightServiceModel FlightServiceModel::FromIds(const std::vector<std::string>& serviceIds) {
    const auto has = [&](const char* id) { return std::ranges::count(serviceIds, id) > 0; };
    // Filled by position, so the order must follow the fields of FlightServiceModel. Either
    // Christmas id sets the one shared flag, and ids not asked for here are ignored.
    return {has(ServiceIds::InspectionServiceId),
            has(ServiceIds::FuelServiceId),
            has(ServiceIds::CateringServiceId),
            has(ServiceIds::LuggageServiceId),
            has(ServiceIds::ChristmasServiceElvishId) || has(ServiceIds::ChristmasServiceSantaId),
            has(ServiceIds::CabinCleaningServiceId)};
}

bool FlightModel::operator==(const FlightModel& other) const {
    return Id == other.Id && ContractType == other.ContractType && IsEquivalent(other);
}

bool FlightModel::IsEquivalent(const FlightModel& other) const {
    // The take-off is not compared, so flights that differ only in the length of their stay count
    // as equivalent.
    return LandingTime == other.LandingTime && ContractId == other.ContractId && RampUid == other.RampUid;
}

FlightModel FlightModel::LandingAt(DateTime landing) const {
    FlightModel moved = *this;
    moved.LandingTime = landing;
    // Recomputed from the stay, so it may fall on the next day: a 50-minute stay landing at 23:30
    // takes off at 00:20. All other fields, the ramp and LandingTimeFirstFlight among them, are
    // kept.
    moved.TakeOffTime = landing + StayDuration;
    return moved;
}

bool FlightModel::IsOverTwoDays() const {
    // A default DateTime means the time is not set yet, and such a flight is not over two days.
    return LandingTime != DateTime() && TakeOffTime != DateTime() && !IsLandingAndTakingOffWithinSameDay(LandingTime);
}

bool FlightModel::IsLandingAndTakingOffWithinSameDay(DateTime date) const {
    // The minute taken off lets a stay from 22:00 to 00:00 end at 23:59 and count as one day,
    // while a take-off at 00:01 falls on the next.
    return LandingTime.Date() == date.Date() && TakeOffTime.AddMinutes(-1).Date() == date.Date();
}

bool FlightModel::IsShownOn(DateTime day, bool allowDayOverlapping) const {
    if (!allowDayOverlapping) return IsLandingAndTakingOffWithinSameDay(day);
    // The take-off is not shifted here, so a stay from 22:00 to 00:00 also matches the following
    // day.
    return LandingTime.Date() == day.Date() || TakeOffTime.Date() == day.Date();
}

int FlightModel::GetLandingTimeMinutesRounded(int stepInMinutes) const {
    return MinutesRounded(LandingTime, stepInMinutes);
}

int FlightModel::GetTakingOffTimeMinutesRounded(int stepInMinutes) const {
    return MinutesRounded(TakeOffTime, stepInMinutes);
}

ContractModel ContractModel::Of(const ContractInfo& contract) {
    // ContractState, TotalProfitRounded and the cancel fields keep their defaults, so a caller
    // that shows them must fill them in.
    return {.Id = contract.Id(),
            .GameId = contract.GameId,
            .ContractType = contract.GetContractType(),
            .SlotTime = contract.GetSlotTime(),
            .AircraftModel = contract.GetAircraftModel(),
            .Airline = contract.GetAirline(),
            .PaymentPerTakeOff = contract.PaymentPerTakeOff(),
            .RemainingFlights = contract.GetTotalFlightCount(),
            .FlightCount = contract.GetTotalFlightCount(),
            .RegularContractDurationInDays = contract.RegularContractDurationInDays(),
            .NecessaryServicesIds = contract.NecessaryServicesIds()};
}

void RampModel::RemoveFlights(const std::string& contractId) {
    // Changes only this model's copy of the flights.
    std::erase_if(Flights, [&](const FlightModel& flight) { return flight.ContractId == contractId; });
}

bool RampModel::IsFlightOverlapping(const FlightModel& flight, const ContractModel& contract) const {
    // For a regular contract this tests the one given stay; IsRegularFlightOverlapping covers its
    // whole run.
    return contract.IsRegular() ? IsSingleRegularFlightOverlapping(flight.LandingTime, flight.TakeOffTime, contract)
                                : IsCharterFlightOverlapping(flight.LandingTime, flight.TakeOffTime, flight.Id);
}

bool RampModel::IsRegularFlightOverlapping(DateTime landingTime, DateTime takeOffTime,
                                           const ContractModel& contract) const {
    // One flight a day: with FlightCount 3 and a landing on Monday at 10:00, it tests Monday,
    // Tuesday and Wednesday. A count of 0 never overlaps.
    for (int day = 0; day < contract.FlightCount; ++day) {
        if (IsSingleRegularFlightOverlapping(landingTime.AddDays(day), takeOffTime.AddDays(day), contract)) return true;
    }
    return false;
}

bool RampModel::IsSingleRegularFlightOverlapping(DateTime landingTime, DateTime takeOffTime,
                                                 const ContractModel& contract) const {
    return std::ranges::any_of(Flights, [&](const FlightModel& other) {
        return other.IsOverlapping(landingTime, takeOffTime) && other.ContractId != contract.Id;
    });
}

bool RampModel::IsCharterFlightOverlapping(DateTime landingTime, DateTime takeOffTime,
                                           const std::string& flightIdToIgnore) const {
    return std::ranges::any_of(Flights, [&](const FlightModel& other) {
        // Other flights of the same charter do block, since only the one id is skipped.
        return other.IsOverlapping(landingTime, takeOffTime) && other.Id != flightIdToIgnore;
    });
}

bool RampModel::IsFullForDay(DateTime day, TimeSpan stayDuration, TimeSpan minimumIntervalBetweenFlights) const {
    return AutoPlanningUtils::GetRampEmptySlotsLandingTimesOfDay(*this, day.Date(), stayDuration,
                                                                 minimumIntervalBetweenFlights)
        .empty();
}

bool RampModel::IsFullUntilTheEndOfNextWeek(DateTime day, TimeSpan stayDuration,
                                            TimeSpan minimumIntervalBetweenFlights) const {
    return AutoPlanningUtils::GetRampEmptySlotsLandingTimesUntilSundayNextWeek(*this, day.Date(), stayDuration,
                                                                               minimumIntervalBetweenFlights)
        .empty();
}

SlotTime TimeSlotUtils::ToSlotTime(DateTime time) {
    // Hours 0 to 23 give 0 to 3: 13:45 gives 13 / 6 = 2.
    return static_cast<SlotTime>(time.Hour() / kHoursInSlot);
}

bool TimeSlotUtils::IsSlotTimeMatching(DateTime time, SlotTime slot) {
    CheckSlot(slot);
    return slot == SlotTime::ALL || slot == ToSlotTime(time);
}

std::pair<DateTime, DateTime> TimeSlotUtils::GetSlotBounds(SlotTime slot, DateTime day) {
    CheckSlot(slot);
    // ALL is no six-hour part, so it must be handled before the multiplication below. A slot
    // numbered 2 runs from 12:00 to 18:00.
    if (slot == SlotTime::ALL) return {day.Date(), day.Date().AddDays(1)};
    const DateTime start = day.Date().AddHours(static_cast<int>(slot) * kHoursInSlot);
    return {start, start.AddHours(kHoursInSlot)};
}

}  // namespace paxhaven
