/*
 * Builds the result record of one commercial flight, keeps it up to date and answers questions
 * about it. A flown flight passes through the helpers below, each filling one group of fields from
 * the flight and its report, while a cancelled flight gets only its identity, status and reason.
 * The order of the helpers matters: earnings are computed from counts and deliveries already in
 * the row, and the needs step asks which satisfaction tags were stored. Later changes of status or
 * contract break go to the record first and then, unless it is held back, to the saved table.
 */
#include "airlines/contracts/flight_performance_row.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/scoring/flight_report.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "foundation/constants/service_ids.h"
#include "save/tables/flight_performance_tables.h"

namespace paxhaven {

// Ties fields to column names, which do not always follow the member: CompletionStatus is stored
// as "flight_completion_status" and AveragePaxSatisfactionTotal as "pax_satisfaction_total". The
// lists and the map at the end of the struct are left out because they are not columns of this
// row.
REFLECT(FlightPerformanceRow, COLUMN(FlightId, "flight_id"), COLUMN(ContractId, "contract_id"),
        COLUMN(FlightNumber, "flight_number"), COLUMN(RampName, "ramp_name"), COLUMN(ArrivalDelay, "arrival_delay"),
        COLUMN(GroundDelay, "ground_delay"), COLUMN(DepartureDelay, "departure_delay"),
        COLUMN(DeliveredFuel, "delivered_fuel"), COLUMN(DeliveredCatering, "delivered_catering"),
        COLUMN(DeliveredInspection, "delivered_inspection"), COLUMN(DeliveredLuggageUnload, "delivered_luggage_unload"),
        COLUMN(DeliveredLuggageLoad, "delivered_luggage_load"), COLUMN(DeliveredGifts, "delivered_gifts"),
        COLUMN(DeliveredCabinCleaning, "delivered_cabin_cleaning"), COLUMN(FuelPercentage, "fuel_percentage"),
        COLUMN(CateringPercentage, "catering_percentage"), COLUMN(InspectionPercentage, "inspection_percentage"),
        COLUMN(LuggageUnloadPercentage, "luggage_unload_percentage"),
        COLUMN(LuggageLoadPercentage, "luggage_load_percentage"), COLUMN(GiftsPercentage, "gifts_percentage"),
        COLUMN(CabinCleaningPercentage, "cabin_cleaning_percentage"), COLUMN(TaxiwayWear, "taxiway_wear"),
        COLUMN(RunwayWear, "runway_wear"), COLUMN(RampWear, "ramp_wear"), COLUMN(DebarkedPAX, "debarked_pax"),
        COLUMN(PoliceControlledPAX, "police_controlled_pax"), COLUMN(EmbarkedPAX, "embarked_pax"),
        COLUMN(SecurityGatedPAX, "security_gated_pax"), COLUMN(BoardingDeskedPAX, "boarding_desked_pax"),
        COLUMN(CheckInDeskedPAX, "check_in_desked_pax"), COLUMN(AircraftFuelCapacity, "aircraft_fuel_capacity"),
        COLUMN(AircraftCateringCapacity, "aircraft_catering_capacity"), COLUMN(AircraftLuggages, "aircraft_luggages"),
        COLUMN(AircraftGifts, "aircraft_gifts"), COLUMN(AircraftGarbage, "aircraft_garbage"),
        COLUMN(CompletionStatus, "flight_completion_status"), COLUMN(CancelReason, "cancel_reason"),
        COLUMN(ContractBreakCancelledFlights, "contract_break_cancelled_flights"),
        COLUMN(ContractBreakPenalty, "contract_break_penalty"), COLUMN(TotalEarnings, "total_earnings"),
        COLUMN(TheoreticalLandingStartTime, "theoretical_landing_start_time"),
        COLUMN(TheoreticalTakeOffEndTime, "theoretical_takeoff_end_time"),
        COLUMN(TheoreticalDisembarkingStartTime, "theoretical_disembarking_start_time"),
        COLUMN(TheoreticalDisembarkingEndTime, "theoretical_disembarking_end_time"),
        COLUMN(DisembarkingStartTime, "disembarking_start_time"), COLUMN(DisembarkingEndTime, "disembarking_end_time"),
        COLUMN(AveragePaxSatisfactionPathfinding, "pax_satisfaction_pathfinding"),
        COLUMN(AveragePaxSatisfactionSpeed, "pax_satisfaction_speed"),
        COLUMN(AveragePaxSatisfactionDensity, "pax_satisfaction_density"),
        COLUMN(AveragePaxSatisfactionTotal, "pax_satisfaction_total"));

// Merges by ObjectiveId, and objectives that the input does not mention stay as they are. With a
// at 0.2 stored, an input of a at 0.5, b at 1 and b at 0.7 leaves a at 0.5 and b at 0.7.
void FlightPerformanceRow::SetObjectiveCompletions(
    const std::vector<FlightPerformanceObjectiveCompletionRow>& completions) {
    for (const auto& completion : completions) {
        // Searched afresh for each entry, so an objective added a moment ago is found if the input
        // repeats it, and the last one wins. It also means no iterator is kept across the
        // push_back, which may move the elements.
        const auto known = std::ranges::find(ObjectiveCompletions, completion.ObjectiveId,
                                             &FlightPerformanceObjectiveCompletionRow::ObjectiveId);
        if (known == ObjectiveCompletions.end()) {
            ObjectiveCompletions.push_back(completion);
        } else {
            *known = completion;
        }
    }
}

namespace {

// The identity that both kinds of record share. Everything else keeps its default, so
// CompletionStatus is Incomplete until someone sets it.
Ptr<FlightPerformanceRow> NewRecord(const CommercialFlight& flight) {
    const auto row = Make<FlightPerformanceRow>();
    row->FlightId = flight.FlightId();
    row->ContractId = flight.GetContractId();
    row->FlightNumber = flight.GetFlightNumberInContract();
    return row;
}

// Each delay is measured against its own planned time, so lateness that carries through the stay
// is counted again at each stage: 60 seconds late at landing, disembarking and take-off makes
// GetTotalDelay 180.
void SetFlightTimesAndDelays(FlightPerformanceRow& row, const CommercialFlight& flight) {
    // Being early counts as 0 and cannot offset another delay. A plan of 1000 gives 90 for a real
    // time of 1090, and 0 for 940.
    const auto delay = [](std::int64_t real, std::int64_t planned) {
        return std::max<std::int64_t>(0, real - planned);
    };
    row.TheoreticalLandingStartTime = flight.TheoreticalLandingStartTime;
    row.TheoreticalTakeOffEndTime = flight.TheoreticalTakeOffEndTime;
    row.TheoreticalDisembarkingStartTime = flight.TheoreticalDisembarkationStartTime;
    // Disembarking has no end time of its own here; the start of the inspection stands for it, in
    // the plan as in the real times.
    row.TheoreticalDisembarkingEndTime = flight.TheoreticalInspectionStartTime;
    row.DisembarkingStartTime = flight.RealDisembarkationStartTime;
    row.DisembarkingEndTime = flight.RealInspectionStartTime;
    row.ArrivalDelay = delay(flight.RealLandingStartTime, flight.TheoreticalLandingStartTime);
    row.GroundDelay = delay(flight.RealDisembarkationStartTime, flight.TheoreticalDisembarkationStartTime);
    row.DepartureDelay = delay(flight.RealTakeOffEndTime, flight.TheoreticalTakeOffEndTime);
}

// The numbers come from three sources: the aircraft model's passenger figure for those who got
// off, the flight's own counter for those who boarded, and the report's passenger flags for the
// desks and security.
void SetPAXCounts(FlightPerformanceRow& row, const CommercialFlight& flight, const FlightReport& report) {
    // Takes a pointer to one of the report's bool members and uses it as the projection, so the
    // count is of passengers whose flag is true.
    const auto count = [&](bool PassengerReport::* passed) {
        return static_cast<int>(std::ranges::count(report.Passengers, true, passed));
    };
    row.DebarkedPAX = row.PoliceControlledPAX = flight.GetAircraftModel()->Pax();
    row.EmbarkedPAX = flight.BoardedPassengersCount.Value();
    row.CheckInDeskedPAX = count(&PassengerReport::PassedCheckIn);
    row.SecurityGatedPAX = count(&PassengerReport::PassedSecurity);
    row.BoardingDeskedPAX = count(&PassengerReport::PassedBoardingDesk);
}

// The averages run over all passengers in the report, not just those who got through. Three
// passengers at 0.8 and one who missed the boarding desk give 2.4 / 4 = 0.6.
void SetPAXSatisfaction(FlightPerformanceRow& row, const Airline& airline, const FlightReport& report) {
    // A passenger who never reached the boarding desk counts as 0.
    const auto mean = [&](auto satisfaction) {
        double sum = 0;
        // std::invoke lets the same loop take a pointer to a member, as in the four calls below,
        // or the lambda used for the tags.
        for (const PassengerReport& passenger : report.Passengers)
            sum += passenger.PassedBoardingDesk ? std::invoke(satisfaction, passenger) : 0;
        // Without passengers the mean is 0, which avoids a division by zero.
        return report.Passengers.empty() ? 0 : static_cast<float>(sum / static_cast<double>(report.Passengers.size()));
    };
    row.AveragePaxSatisfactionDensity = mean(&PassengerReport::DensitySatisfaction);
    row.AveragePaxSatisfactionSpeed = mean(&PassengerReport::SpeedSatisfaction);
    row.AveragePaxSatisfactionPathfinding = mean(&PassengerReport::PathfindingSatisfaction);
    row.AveragePaxSatisfactionTotal = mean(&PassengerReport::TotalSatisfaction);
    // Each service the airline has expectations for gets an entry, even when its mean is 0. The
    // presence of a key thus tells that the airline cares about that service, and OfFlownFlight
    // relies on this for hygiene.
    for (const auto& expectation : airline.PaxSatisfaction()->Expectations()) {
        const std::string& id = expectation.PaxService()->Id();
        row.AverageSatisfactionByTag[id] = mean([&](const PassengerReport& passenger) {
            // A passenger with no value for this service adds 0 but still counts in the divisor,
            // which pulls the mean down.
            return passenger.SatisfactionByService.contains(id) ? passenger.SatisfactionByService.at(id) : 0;
        });
    }
}

// The needs must be stored first, because the delivered amounts are worked out from them.
void SetServiceValues(FlightPerformanceRow& row, const CommercialFlight& flight, const FlightReport& report) {
    row.AircraftFuelCapacity = flight.GetServiceRequirement(ServiceIds::FuelServiceId);
    row.AircraftCateringCapacity = flight.GetServiceRequirement(ServiceIds::CateringServiceId);
    row.AircraftLuggages = flight.GetServiceRequirement(ServiceIds::LuggageServiceId);
    row.AircraftGifts = flight.GetServiceRequirement(ServiceIds::ChristmasServiceElvishId);
    row.AircraftGarbage = flight.Model().GarbageCapacity();

    // Turns a share into a whole amount: 0.75 of a need of 40 is 30. The exact shares are stored
    // separately below, so rounding here does not affect them.
    const auto delivered = [](float share, int need) { return RoundToInt(share * static_cast<float>(need)); };
    row.DeliveredFuel = static_cast<float>(delivered(report.Fuel, row.AircraftFuelCapacity));
    row.DeliveredCatering = delivered(report.Catering, row.AircraftCateringCapacity);
    // The need for inspection is read straight from the model, as the row has no field that keeps
    // it.
    row.DeliveredInspection = delivered(report.Inspection, flight.Model().DataCapacity());
    // Unloading and loading are both measured against the same luggage figure.
    row.DeliveredLuggageUnload = delivered(report.LuggageUnload, row.AircraftLuggages);
    row.DeliveredLuggageLoad = delivered(report.LuggageLoad, row.AircraftLuggages);
    row.DeliveredGifts = delivered(report.Gifts, row.AircraftGifts);
    row.DeliveredCabinCleaning = delivered(report.CabinCleaning, row.AircraftGarbage);

    row.FuelPercentage = report.Fuel;
    row.CateringPercentage = report.Catering;
    row.InspectionPercentage = report.Inspection;
    row.LuggageUnloadPercentage = report.LuggageUnload;
    row.LuggageLoadPercentage = report.LuggageLoad;
    row.GiftsPercentage = report.Gifts;
    row.CabinCleaningPercentage = report.CabinCleaning;
}

// Needs SetPAXCounts and SetServiceValues to have run, or meals, fuel and passengers would all
// count as 0. For example, 30 meals at 5, 100 fuel at 2, 1000 per take-off and 120 boarded
// passengers at 3 make 150 + 200 + 1000 + 360 = 1710. A contract break penalty is not deducted; it
// has its own field.
void SetEarnings(FlightPerformanceRow& row, const ContractInfo& contract) {
    row.TotalEarnings = row.DeliveredCatering * ContractGeneration::Config().MealSellPrice() +
                        FloorToInt(row.DeliveredFuel * static_cast<float>(FuelService::FuelPricePerDrop())) +
                        contract.PaymentPerTakeOff() +
                        FloorToInt(static_cast<float>(contract.PaymentPerPax() * row.EmbarkedPAX));
}

}  // namespace

// Leaves CompletionStatus at Incomplete, so the caller has to set the outcome afterwards.
Ptr<FlightPerformanceRow> FlightPerformanceRow::OfFlownFlight(const CommercialFlight& flight,
                                                              const FlightReport& report) {
    const Ptr<FlightPerformanceRow> row = NewRecord(flight);
    row->RampName = report.RampName;
    row->TaxiwayWear = flight.TaxiwayWear;
    row->RunwayWear = flight.RunwayWear;
    row->RampWear = flight.RampWear;
    SetFlightTimesAndDelays(*row, flight);
    SetPAXCounts(*row, flight, report);
    SetPAXSatisfaction(*row, *flight.GetAirline(), report);
    SetServiceValues(*row, flight, report);
    SetEarnings(*row, *flight.GetContractInfo());
    report.AggregatePaxThoughts(*row);
    report.AggregatePaxSpendings(*row);
    // The flag is true when the airline has an expectation for hygiene. It reads the tags that
    // SetPAXSatisfaction stored, so this must stay after that call.
    report.AggregatePaxNeeds(*row, row->AverageSatisfactionByTag.contains(ServiceIds::HygienePaxServiceId));
    return row;
}

// Times, deliveries, satisfaction and earnings stay at their empty defaults. The status is
// assigned directly, without SetCompletionStatus, so nothing is written to the table here.
Ptr<FlightPerformanceRow> FlightPerformanceRow::OfCancelledFlight(const CommercialFlight& flight,
                                                                  FlightCancelReason reason) {
    const Ptr<FlightPerformanceRow> row = NewRecord(flight);
    row->CompletionStatus = FlightCompletionStatus::Cancelled;
    row->CancelReason = reason;
    return row;
}

// The field changes even when the table holds back, so IsCancelled and IsBreak answer by the new
// status at once.
void FlightPerformanceRow::SetCompletionStatus(FlightCompletionStatus status) {
    CompletionStatus = status;
    FlightPerformanceTables& table = Saved<FlightPerformanceTables>();
    if (!table.HoldsBack()) table.SetFlightCompletionStatus(status, FlightId);
}

// Both fields must be set before the table call, which receives the whole record. The status is
// not touched, so IsBreak does not turn true through this call alone.
void FlightPerformanceRow::SetContractBreakInfo(int penalty, int cancelledFlights) {
    ContractBreakPenalty = penalty;
    ContractBreakCancelledFlights = cancelledFlights;
    FlightPerformanceTables& table = Saved<FlightPerformanceTables>();
    if (!table.HoldsBack()) table.SetContractBreakInfo(*this);
}

// CancelledAndBreak satisfies both this test and IsBreak, so the two do not exclude each other.
bool FlightPerformanceRow::IsCancelled() const {
    const FlightCompletionStatus status = CompletionStatus.Value();
    return status == FlightCompletionStatus::Cancelled || status == FlightCompletionStatus::CancelledAndBreak;
}

bool FlightPerformanceRow::IsBreak() const {
    const FlightCompletionStatus status = CompletionStatus.Value();
    return status == FlightCompletionStatus::Break || status == FlightCompletionStatus::CancelledAndBreak;
}

// An empty result keeps an unknown id apart from a service of which 0 was delivered. Luggage is
// the mean of its two halves, so 1.0 unloaded and 0.5 loaded give 0.75, and both Christmas ids
// share the gifts value.
std::optional<float> FlightPerformanceRow::ServicePercentage(const std::string& serviceId) const {
    if (serviceId == ServiceIds::FuelServiceId) return FuelPercentage;
    if (serviceId == ServiceIds::CateringServiceId) return CateringPercentage;
    if (serviceId == ServiceIds::InspectionServiceId) return InspectionPercentage;
    if (serviceId == ServiceIds::LuggageServiceId) return LuggagePercentage();
    if (serviceId == ServiceIds::CabinCleaningServiceId) return CabinCleaningPercentage;
    if (serviceId == ServiceIds::ChristmasServiceElvishId || serviceId == ServiceIds::ChristmasServiceSantaId)
        return GiftsPercentage;
    return std::nullopt;
}

}  // namespace paxhaven
