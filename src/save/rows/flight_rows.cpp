/*
 * Ties a flight's plan and the state of its aircraft to columns. The two rows are joined by
 * flight_id.
 */
#include "save/rows/flight_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

// The planned time goes to start_datetime and the actual one to real_start_time, so the two are
// easily mixed up in a query. RampId is the ramp's UID, not its visible number.
REFLECT(FlightRow, COLUMN(FlightId, "flight_id"), COLUMN(RampId, "ramp_uid"), COLUMN(ContractId, "contract_id"),
        COLUMN(LandingStartTime, "start_datetime"), COLUMN(RealStartTime, "real_start_time"),
        COLUMN(RealEndTime, "real_end_time"), COLUMN(LandingAirPathId, "landing_air_path"),
        COLUMN(IsCancelled, "cancelled"), COLUMN(RunwayWear, "runway_wear"), COLUMN(TaxiwayWear, "taxiway_wear"),
        COLUMN(RampWear, "ramp_wear"), COLUMN(LiveryId, "livery_id"));
// The amounts let the catch-up supply only what is still missing.
REFLECT(CurrentFlightStateRow, COLUMN(FlightId, "flight_id"), COLUMN(FuelProcessStartTime, "fuel_process_start_time"),
        COLUMN(CateringProcessStartTime, "catering_process_start_time"),
        COLUMN(ChristmasServiceProcessStartTime, "christmas_service_process_start_time"),
        COLUMN(FuelWithdrawn, "withdrawn_fuel"), COLUMN(MealsWithdrawn, "withdrawn_meals"),
        COLUMN(GiftsWithdrawn, "withdrawn_gifts"), COLUMN(GarbageGivenToBuilding, "garbage_given"));

}  // namespace paxhaven
