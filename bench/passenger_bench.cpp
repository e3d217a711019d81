/*
 * Measures a frame of the running game with 500 or 2,000 departing passengers. It boots the game
 * in a temporary data folder, books one flight, adds passengers who all hold tickets for it, lets
 * them spread out, and then times frames.
 */
#include <benchmark/benchmark.h>

#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/passenger_generator.h"
#include "departing_passengers.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "running_game.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_equipment_with_queue.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {
namespace {

/// A frame in which half of the passengers queue for check-in, and half are at the gates.
/// With 2,000 it may cost 4.5 times what it does with 500, and 4 ms.
void FrameWithPassengers(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    // Twenty game hours ahead, so the flight is still far off while the passengers are being
    // measured.
    const auto flight =
        Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                               ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 20 * 3600);
    for (int index = 0; index < state.range(0); ++index) {
        const bool isAtGates = index % 2 == 0;
        // Even indices go to the gates, at 60 places from x = -70 to 48 in steps of 2, which
        // several passengers share. Odd ones all start at one point before check-in.
        const Vector3 position = isAtGates ? Vector3(index % 120 - 70, 0, 17) : Vector3(-30, 0, 71);
        AddDepartingPassenger({.Flight = flight,
                               .SpawnTime = GameDate::Now(),
                               .OnDeparture = true,
                               .PassengerIndex = index,
                               .Position = position},
                              isAtGates);
    }
    // Ten seconds of frames, off the clock, for queues to form.
    for (int frame = 0; frame < 600; ++frame) Engine::RunFrame(1.0 / 60);
    for (auto _ : state) Engine::RunFrame(1.0 / 60);
    flight->ClearValues();
    Engine::Quit();
}
// The fixed count times the same 1,200 frames, 20 s of play, for both crowds.
BENCHMARK(FrameWithPassengers)->Arg(500)->Arg(2000)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace paxhaven
