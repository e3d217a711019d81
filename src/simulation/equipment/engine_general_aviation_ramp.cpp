/*
 * Gives each general aviation ramp its flights, one after another, and brings unfinished ones back
 * from the save. A new flight is made only when neither the ramp's own list nor the flight table
 * holds one that is still due. Both new and restored flights pass through AddFlight, which enters
 * them in the ramp's list and the simulation's. New ones are also recorded, in the pending
 * catch-up result if there is one and otherwise in the table.
 */
#include "airlines/flights/flight.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/core/random.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

namespace {

// Without `from` the date is left open, which is what the numbering of flights and the restoring
// need.
FlightFilter FlightsOf(const EngineGeneralAviationRamp& ramp, std::optional<std::int64_t> from = {}) {
    return {.Type = FetchFlightsType::GeneralAviationFlights, .RampUid = ramp.UID(), .MinDate = from};
}

}  // namespace

Ptr<GeneralAviationFlight> EngineGeneralAviationRamp::ScheduleFlightIfNeeded(std::int64_t currentTime,
                                                                             bool instantGeneration) {
    if (Closed.Value()) return nullptr;
    // A ramp that is closed and opened again while an aircraft stands on it gets its next flight when that one leaves.
    if (!HasActiveOrScheduledFlightsPastTime(currentTime) &&
        Saved<FlightTable>().CountFlightsFromSave(FlightsOf(*this, currentTime)) == 0) {
        return ScheduleFlight(currentTime, instantGeneration);
    }
    Logs::Simulation.Write("Trying to schedule a GA flight on ramp {} but a flight is already scheduled", UID());
    return nullptr;
}

// Does not check that the ramp is open or free; ScheduleFlightIfNeeded does that before calling
// it.
Ptr<GeneralAviationFlight> EngineGeneralAviationRamp::ScheduleFlight(std::int64_t currentTime, bool instantGeneration) {
    const Ref<GeneralAviationInfo> info = AircraftConfigData::GetGeneralAviationInfo();
    // Flights in a pending result are not in the table yet, so they are counted too: 12 saved and
    // 2 pending give index 14. Otherwise several flights of one catch-up would share an index and
    // a seed.
    int index = Saved<FlightTable>().CountFlightsFromSave(FlightsOf(*this));
    if (const SimulationResult* result = LightSimulation::PendingResult())
        index += static_cast<int>(std::ranges::count(result->FlightsToAdd, UID(), &IFlight::RampUID));
    // Seeding must come before the draws below, so that they depend on the ramp and the flight's
    // index.
    SimulationUtils::UpdateRandomSeed(UID(), std::to_string(index));
    const int delay = instantGeneration ? 0 : Random::Range(info->MinDelta(), info->MaxDelta());
    const auto flight = Make<GeneralAviationFlight>(
        UID(), index, AircraftConfigData::GetRandomGeneralAviationAircraftModel(), info, currentTime + delay);
    AddFlight(flight);
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        result->FlightsToAdd.push_back(flight);
        return flight;
    }
    Saved<FlightTable>().AddFlight(flight->CreateFlightSave());
    return flight;
}

void EngineGeneralAviationRamp::AddFlight(const Ptr<GeneralAviationFlight>& flight) {
    _flights.Add(flight);
    // No landing is reserved while the light simulation runs.
    if (!LightSimulation::SimulationIsRunning().Value()) RunwayReservationManager::Instance().ReserveLanding(flight);
    SimulationEngine::FlightList().Add(flight);
}

void EngineGeneralAviationRamp::RestoreFromSave() {
    for (const FlightRow& row : Saved<FlightTable>().FetchFlightsFromSave(FlightsOf(*this))) {
        // A real end time other than 0 marks a flight that is over.
        if (row.RealEndTime != 0) continue;
        // The count is read before the flight is added, so on an empty list the first one gets 0
        // and the next 1.
        AddFlight(Make<GeneralAviationFlight>(row, _flights.Count(), SavedModel(row),
                                              AircraftConfigData::GetGeneralAviationInfo()));
    }
}

Ref<GeneralAviationAircraftModel> EngineGeneralAviationRamp::SavedModel(const FlightRow& row) {
    // Its row keeps its model's name where an airliner's keeps its contract; its stay's length follows from the model.
    for (const auto& entry : AircraftConfigData::GetGeneralAviationInfo()->GeneralAviationAircraftModels()) {
        const Ref<GeneralAviationAircraftModel>& model = entry.GetAircraftModel();
        if (model && (model->Name() == row.ContractId || model->SavedName() == row.ContractId)) return model;
    }
    // One that the game no longer flies is replaced.
    return AircraftConfigData::GetRandomGeneralAviationAircraftModel();
}

bool EngineGeneralAviationRamp::HasActiveOrScheduledFlightsPastTime(std::int64_t time) const {
    return std::ranges::any_of(_flights, [&](const Ptr<GeneralAviationFlight>& flight) {
        // A flight holds the ramp until it starts to taxi out. One with its approach at 500 that
        // taxied out at 900 no longer counts at time 1000.
        return flight->RealTaxiwayOutStartTime == 0 || flight->TheoreticalFinalApproachStartTime >= time;
    });
}

}  // namespace paxhaven
