/*
 * Replays the time from _start to _end and leaves the outcome in the save and in the shared
 * SimulationResult. Run sets the order: aircraft are made and flown first, which yields the
 * passengers; their stages, the luggage and the shopping follow, then the money, the daily costs
 * and the refills. The steps pass their work on through members such as _aircraft, _onDeparture
 * and _stillInPlay, so a step moved ahead of its source finds them empty. Figures and hand-over
 * come last, just before the reset.
 */
#include "simulation/catch_up/sub_simulation.h"

#include "airlines/flights/flight.h"
#include "airport/aircraft/aircraft_generator.h"
#include "engine/locale/translations.h"
#include "foundation/device/device_info.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/color_log.h"
#include "foundation/logging/logs.h"
#include "save/tables/flight_tables.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/apron/taxiway_traffic_computer.h"
#include "simulation/catch_up/request_computers.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/runway/runway_reservation_manager.h"

namespace paxhaven {
namespace {

// Serves the steps that suspend, whose exceptions surface at the co_await and not at the call.
// Only types derived from std::exception are held back here.
Task<> Guarded(Task<> step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        Logs::Simulation.Error().Write("A step of the simulation failed: {}", error.what());
    }
}

std::string InAllUnits(std::int64_t seconds) {
    const auto value = static_cast<float>(seconds);
    return fmt::format("{}s => {}min => {}h => {}j", seconds, value / 60, value / 3600, value / 86400);
}

}  // namespace

// The bound is inclusive: an approach planned for 1000 is in play at 1000 and not yet at 999. A
// RealTakeOffEndTime of 0 means that the flight has not finished its take-off.
bool SubSimulation::IsInPlay(const IFlight& flight, std::int64_t now) {
    return !flight.IsCancelled && flight.TheoreticalFinalApproachStartTime <= now && flight.RealTakeOffEndTime == 0;
}

// Key and work are taken by value, because both are used again after the wait.
Task<> SubSimulation::Step(std::string key, Action work) {
    LightSimulation::UpdateSimulationState(Translations::Translate(key), true);
    co_await LightSimulation::NextStep();
    RunGuarded(work, key);
}

Task<> SubSimulation::Run(std::int64_t maximumDateForDailyChanges) {
    const std::int64_t realStart = Times::GetCurrentIrlTimestamp();
    Logs::Simulation.Write("Used memory at start of simulation: {}", MemoryUtils::UsedMemory());
    RunGuarded([this] { InitSimulation(); });
    co_await Guarded(SimulateAircraft());
    RunGuarded([this] { SimulateAlmostArrivingFlights(); });
    co_await Guarded(SimulateOnDeparturePassengers());
    co_await Guarded(SimulateOnArrivalPassengers());
    RunGuarded([this] { SimulateLuggageService(); });
    co_await Guarded(SimulateOnDeparturePassengersShopping());
    co_await Step("Loading/Simulation/PreparingPax", [this] { InitCurrentlyBoardingPassengers(); });
    co_await Step("Loading/Simulation/EarningPaxFlightMoney", [this] { EarnFlightPaxMoney(); });
    co_await Step("Loading/Simulation/EarningPaxShoppingMoney", [] { EarnShopMoney(); });
    co_await Step("Loading/Simulation/DailyCosts",
                  [=, this] { PayEquipmentsDailyCostsAndGetRentEarnings(maximumDateForDailyChanges); });
    co_await Step("Loading/Simulation/CateringRefill", [this] { MealsRequestComputer::ProduceUntil(_end); });
    co_await Step("Loading/Simulation/CabinCleaningAutoClean",
                  [this] { CabinCleaningRequestComputer::AutoCleanUntil(_end); });
    LogSimulationDuration(Times::GetCurrentIrlTimestamp() - realStart);
    // This and HandOver read the state of the aircraft, so both must come before
    // ResetSimulationData.
    FillSimulationResultData();
    RunGuarded([this] { HandOver(); });
    ResetSimulationData();
    Logs::Simulation.Write("Used memory at end of simulation: {}", MemoryUtils::UsedMemory());
}

void SubSimulation::InitSimulation() {
    // Brings back the states that HandOver stored after the previous stretch, before the aircraft
    // that continue from them are made.
    LightSimulation::CurrentFlightStates() = Saved<CurrentFlightTable>().FetchCurrentFlightsFromSave();
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // Each aircraft has its own guard, so a flight that fails here leaves the others in the
        // replay.
        if (IsInPlay(*flight, _end))
            RunGuarded([&] { _aircraft.push_back(AircraftGenerator::CreateEngineAircraft(flight)); });
    }
    // A stable sort: flights with the same planned landing keep their order from the flight list.
    std::ranges::stable_sort(_aircraft, {},
                             [](const auto& aircraft) { return aircraft->GetFlight()->TheoreticalLandingStartTime; });
    // The light aircraft that the estimate adds later are not counted among them.
    _airlinersToSimulate =
        std::ranges::count_if(_aircraft, [](const auto& each) { return each.template Is<CommercialEngineAircraft>(); });
    _lightAircraftToSimulate = std::ranges::count_if(
        _aircraft, [](const auto& each) { return each.template Is<GeneralAviationEngineAircraft>(); });
    for (const Ptr<EngineBuildable>& buildable : SimulationEngine::Data().EngineBuildables)
        buildable->SetupForSimulation();
}

void SubSimulation::PayEquipmentsDailyCostsAndGetRentEarnings(std::int64_t maximumDate) const {
    // The earlier limit wins: with an _end of 5000 and a maximum of 4000, costs and rents stop at
    // 4000.
    SimulationEngine::PayDailyCostsBetween(_start, std::min(_end, maximumDate), false);
}

void SubSimulation::FillSimulationResultData() const {
    SimulationResult& result = *LightSimulation::Result();
    for (const Ptr<IEngineAircraft>& aircraft : _aircraft) {
        // A landing belongs to the stretch in which it ended, so none counts twice: with a _start
        // of 1000, one that ended at 1000 is left out and one at 1001 counts.
        if (aircraft->Status().Value() <= AircraftStatus::LandingOnRunway || aircraft->LandingEndTime <= _start)
            continue;
        ++(aircraft.Is<CommercialEngineAircraft>() ? result.CommercialFlightsLandingCount
                                                   : result.GAFlightFlightsLandingCount);
    }
    Logs::Simulation.Write("{}", result.ToString());
}

void SubSimulation::LogSimulationDuration(std::int64_t realSeconds) const {
    // Game time divided by the default speed gives real time: 7200 seconds at speed 10 are 720.
    // The speed is taken as at least 1, which rules out a division by zero.
    ColorLog::LogRed(
        fmt::format("Simulation ended\nDuration: {}s => {}min\nIn-game passed time: {}\nIRL passed time: {}\n"
                    "PAX aircraft simulated: {}\nGA aircraft simulated: {}\n"
                    "On departure passengers simulated: {}\nOn arrival passengers simulated: {}",
                    realSeconds, static_cast<float>(realSeconds) / 60, InAllUnits(_end - _start),
                    InAllUnits((_end - _start) / std::max(GameEngine::DefaultSpeed(), 1)), _airlinersToSimulate,
                    _lightAircraftToSimulate, _onDeparture.size(), _onArrival.size()));
}

void SubSimulation::HandOver() const {
    // Whoever flies them again must not draw their fuel and their meals a second time.
    std::vector<CurrentFlightStateRow> states;
    for (const Ptr<IEngineAircraft>& aircraft : _stillInPlay) states.push_back(aircraft->Save());
    Saved<CurrentFlightTable>().UpdateCurrentFlightTable(states);
    // The states above are stored after each stretch, but landings are reserved only after the
    // last.
    if (!_isLast) return;

    RunwayReservationManager& runway = RunwayReservationManager::Instance();
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        // Strictly later than _end, where IsInPlay includes it, so no flight is both under way and
        // still to come.
        const bool isToCome = !flight->IsCancelled && flight->TheoreticalFinalApproachStartTime > _end;
        if (isToCome && !runway.FindReservation(*flight)) runway.ReserveLanding(flight);
    }
}

void SubSimulation::ResetSimulationData() {
    for (const Ptr<IEngineAircraft>& aircraft : _aircraft) {
        // Aircraft that the last stretch added to the engine live on in the frames and must keep
        // their state.
        if (!SimulationEngine::EngineAircraftList().Contains(aircraft)) aircraft->Reset();
    }
    TaxiwayTrafficComputer::Reset();
}

}  // namespace paxhaven
