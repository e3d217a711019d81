#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft_generator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "foundation/helpers/numbers/numbers.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/aircraft/general_aviation_engine_aircraft.h"
#include "simulation/catch_up/general_aviation_estimate.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/catch_up/sub_simulation.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {
namespace {

/// The next light aircraft of an open ramp waits for the estimate of those that came in its place.
bool ShouldSetAside(const Ptr<IEngineAircraft>& aircraft, const std::vector<Ptr<IEngineAircraft>>& setAside) {
    return aircraft.Is<GeneralAviationEngineAircraft>() && aircraft->GetFlight()->RealFinalApproachStartTime == 0 &&
           !aircraft->GetEngineRamp()->Closed.Value() &&
           std::ranges::count(setAside, aircraft->GetEngineRamp(), &IEngineAircraft::GetEngineRamp) == 0;
}

/// When its last aircraft left it.
std::int64_t FreeSince(const EngineGeneralAviationRamp& ramp) {
    std::int64_t time = ramp.ActivationDate;
    for (const Ptr<GeneralAviationFlight>& flight : ramp.Flights())
        time = std::max(time, flight->RealTaxiwayOutStartTime);
    return time;
}

}  // namespace

Task<> SubSimulation::SimulateAircraft() {
    const int perFrame = std::max(GameEngine::SimulationEngineConfig().MaxAircraftCountComputedPerFrame, 1);
    const std::string progress = ReplaceAll(Translations::Translate("Loading/Simulation/AircraftsSimulated"), "#TOTAL",
                                            Numbers::FormatNumberWithSeparator(std::ssize(_aircraft)));
    Aircraft setAside;
    for (int index = 0; index < std::ssize(_aircraft); ++index) {
        const Ptr<IEngineAircraft> aircraft = _aircraft[index];
        if (ShouldSetAside(aircraft, setAside)) {
            setAside.push_back(aircraft);
            continue;
        }
        // An earlier flight may have broken its contract.
        if (!aircraft->GetFlight()->IsCancelled) RunGuarded([&] { SimulateAircraft(aircraft); }, aircraft->ToString());
        LightSimulation::CountSimulatedAircraft();
        const std::string done = Numbers::FormatNumberWithSeparator(LightSimulation::AircraftSimulatedCount().Value());
        LightSimulation::UpdateSimulationState(ReplaceAll(progress, "#CURRENT", done), true);
        if (index % perFrame == 0) co_await NextFrame();
    }
    SimulateRemainingGeneralAviationFlights(std::move(setAside));
}

void SubSimulation::SimulateAircraft(const Ptr<IEngineAircraft>& aircraft) {
    LightSimulation::Result()->FlightsToUpdate.push_back(aircraft->GetFlight());
    if (aircraft->RunSimulation(_start, _end)) {
        _stillInPlay.push_back(aircraft);
        if (_isLast) SimulationEngine::AddAircraft(aircraft);
    }
    const auto airliner = aircraft.As<CommercialEngineAircraft>();
    if (!airliner || airliner->Flight()->IsCancelled) return;
    _airliners.push_back(airliner);
    // Also while it waits for the runway.
    AddOnDeparturePassengers(airliner->Flight());
    for (const Ptr<EnginePassenger>& passenger : std::exchange(airliner->DisembarkingPassengersToSimulate, {}))
        _onArrival.push_back(passenger);
}

void SubSimulation::SimulateRemainingGeneralAviationFlights(Aircraft setAside) {
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    const std::int64_t estimateEnd = std::max(_end - config.LightGASimulationEndTimeDelta, _start);
    auto ramps = SimulationEngine::Data().EngineGeneralAviationRamps.ToList();
    std::erase_if(ramps, [](const auto& ramp) { return ramp->Closed.Value(); });

    std::int64_t firstFlightStartTime = _end;
    for (const Ptr<IEngineAircraft>& aircraft : setAside)
        firstFlightStartTime = std::min(firstFlightStartTime, aircraft->GetFlight()->TheoreticalFinalApproachStartTime);
    auto vacant = ramps;
    std::erase_if(vacant, [&](const auto& ramp) { return ramp->HasActiveOrScheduledFlightsPastTime(_end); });
    for (const auto& ramp : vacant) firstFlightStartTime = std::min(firstFlightStartTime, FreeSince(*ramp));
    GeneralAviationEstimate::Apply(ramps, std::max(firstFlightStartTime, _start), estimateEnd);

    // Only the last stretch has real flights.
    for (const Ptr<IEngineAircraft>& aircraft : setAside) {
        IFlight& flight = *aircraft->GetFlight();
        const std::int64_t approach = std::max(estimateEnd, aircraft->GetEngineRamp()->ActivationDate);
        if (approach > flight.TheoreticalFinalApproachStartTime)
            flight.UpdateStartTime(approach + flight.FinalApproachDuration());
    }
    std::int64_t nextSchedule = estimateEnd;
    for (const auto& ramp : vacant) {
        // A ramp that was left only just waits for its next aircraft as long as ever.
        const bool isInstant = FreeSince(*ramp) < estimateEnd;
        const auto flight = ramp->ScheduleFlight(std::max(estimateEnd, FreeSince(*ramp)), isInstant);
        if (!IsInPlay(*flight, _end)) continue;
        setAside.push_back(_aircraft.emplace_back(AircraftGenerator::CreateEngineAircraft(flight)));
        nextSchedule += config.LightGASimulationIntervalBetweenSchedules;
    }
    nextSchedule = std::max(nextSchedule, _end);
    for (const Ptr<IEngineAircraft>& aircraft : setAside) {
        RunGuarded([&] { SimulateAircraft(aircraft); }, aircraft->ToString());
        if (aircraft->Status().Value() < AircraftStatus::TaxiwayOut) continue;
        aircraft->GetEngineRamp().As<EngineGeneralAviationRamp>()->ScheduleFlightIfNeeded(nextSchedule, false);
        nextSchedule += config.LightGASimulationIntervalBetweenSchedules;
    }
}

}  // namespace paxhaven
