/*
 * Ties contracts and their side tables to columns, and finds the content that a contract refers
 * to. A contract keeps only the airline's id and the model's saved name, so both getters look in
 * GameData on each call and store nothing in the row. The side tables are joined to their contract
 * by contract_id.
 */
#include "save/rows/contract_rows.h"

#include "app/config/aircraft/aircraft_model.h"
#include "app/content/game_data.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ContractPrerequisiteRow, COLUMN(ContractId, "contract_id"), COLUMN(PrerequisiteId, "prerequisite_id"),
        COLUMN(PrerequisiteValue, "prerequisite_value"));
REFLECT(ContractServiceRow, COLUMN(ContractId, "contract_id"), COLUMN(ServiceId, "service_id"));
// Carries the contract but not the flight, so a saved delay cannot be traced back to a single
// flight.
REFLECT(ContractDelayRow, COLUMN(ContractId, "contract_id"), COLUMN(Delay, "delay"));
// In existing saves the columns aircraft_model and contract_type each hold what the other is named for.
REFLECT(ContractInfoRow, COLUMN(ContractId, "contract_id"), COLUMN(GameId, "game_id"), COLUMN(AirlineId, "airline_id"),
        COLUMN(ContractType, "aircraft_model"), COLUMN(AircraftModelName, "contract_type"),
        COLUMN(SlotTime, "slot_time"), COLUMN(FlightCount, "flight_count"),
        COLUMN(RegularContractDurationInWeeks, "duration"), COLUMN(PaymentPerTakeOff, "payment_per_takeoff"),
        COLUMN(PaymentPerPax, "payment_per_pax"), COLUMN(PaymentSigning, "payment_signing"),
        COLUMN(Difficulty, "difficulty"), COLUMN(IsNewModel, "is_new_model"), COLUMN(ShowTooltip, "show_tooltip"),
        COLUMN(AirportId, "airport_id"));

Ref<Airline> ContractInfoRow::GetAirline() const {
    return GameData::GetAirline(AirlineId);
}

// Goes through the models one by one and returns the first whose saved name matches exactly.
// Callers must be ready for a null result.
Ref<AircraftModel> ContractInfoRow::GetAircraftModel() const {
    for (const Ref<AircraftModel>& model : GameData::Get().AllAircraftModels) {
        if (model->SavedName() == AircraftModelName) return model;
    }
    return nullptr;
}

}  // namespace paxhaven
