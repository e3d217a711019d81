#include "airlines/contracts/flight_performance_row.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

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

void FlightPerformanceRow::SetObjectiveCompletions(
    const std::vector<FlightPerformanceObjectiveCompletionRow>& completions) {
    for (const auto& completion : completions) {
        const auto known = std::ranges::find(ObjectiveCompletions, completion.ObjectiveId,
                                             &FlightPerformanceObjectiveCompletionRow::ObjectiveId);
        if (known == ObjectiveCompletions.end()) {
            ObjectiveCompletions.push_back(completion);
        } else {
            *known = completion;
        }
    }
}

}  // namespace paxhaven
