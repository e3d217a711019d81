#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft_generator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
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
    if (_aircraft.empty()) co_return;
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
        if (index % perFrame == 0) co_await LightSimulation::NextStep();
    }
    // The light traffic is estimated from the first set-aside approach or, with none set aside, from the latest
    // approach of a light aircraft; never from before the stretch, which is paid already.
    std::optional<std::int64_t> firstFlightStartTime;
    for (const Ptr<IEngineAircraft>& aircraft : _aircraft) {
        if (!aircraft.Is<GeneralAviationEngineAircraft>()) continue;
        const std::int64_t approach = aircraft->GetFlight()->TheoreticalFinalApproachStartTime;
        firstFlightStartTime = std::max(firstFlightStartTime.value_or(approach), approach);
    }
    if (!setAside.empty()) {
        firstFlightStartTime = std::ranges::min(setAside, {},
                                                [](const auto& aircraft) {
                                                    return aircraft->GetFlight()->TheoreticalFinalApproachStartTime;
                                                })
                                   ->GetFlight()
                                   ->TheoreticalFinalApproachStartTime;
    }
    const std::int64_t start = std::max(firstFlightStartTime.value_or(_start), _start);
    if (start < _end)
        SimulateRemainingGeneralAviationFlights(start, std::move(setAside));
    else
        ScheduleAfterReplayedDepartures();
}

void SubSimulation::ScheduleAfterReplayedDepartures() const {
    // With no time left to estimate, a light aircraft that this replay sent off, as one waiting for a tap at the
    // start, still calls its ramp's next one, as a live departure does.
    std::int64_t nextSchedule = _end;
    for (const Ptr<IEngineAircraft>& aircraft : _aircraft) {
        if (!aircraft.Is<GeneralAviationEngineAircraft>() || aircraft->Status().Value() < AircraftStatus::TaxiwayOut)
            continue;
        const auto& ramp = aircraft->GetEngineRamp().As<EngineGeneralAviationRamp>();
        if (ramp->Closed.Value() || ramp->HasActiveOrScheduledFlightsPastTime(_end)) continue;
        ramp->ScheduleFlightIfNeeded(nextSchedule, false);
        nextSchedule += GameEngine::SimulationEngineConfig().LightGASimulationIntervalBetweenSchedules;
    }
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

void SubSimulation::SimulateRemainingGeneralAviationFlights(std::int64_t firstFlightStartTime, Aircraft setAside) {
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    const std::int64_t estimateEnd = std::max(_end - config.LightGASimulationEndTimeDelta, _start);
    auto ramps = SimulationEngine::Data().EngineGeneralAviationRamps.ToList();
    std::erase_if(ramps, [](const auto& ramp) { return ramp->Closed.Value(); });
    GeneralAviationEstimate::Apply(ramps, firstFlightStartTime, estimateEnd);

    // Only the last stretch has real flights, and none comes while the one before it is still on its ramp.
    for (const Ptr<IEngineAircraft>& aircraft : setAside) {
        IFlight& flight = *aircraft->GetFlight();
        const auto& ramp = aircraft->GetEngineRamp().As<EngineGeneralAviationRamp>();
        const std::int64_t approach = std::max({estimateEnd, ramp->ActivationDate, FreeSince(*ramp)});
        if (approach != flight.TheoreticalFinalApproachStartTime)
            flight.UpdateStartTime(approach + flight.FinalApproachDuration());
    }
    auto vacant = ramps;
    std::erase_if(vacant, [&](const auto& ramp) {
        return ramp->HasActiveOrScheduledFlightsPastTime(_end) ||
               std::ranges::any_of(ramp->Flights(), [&](const auto& flight) {
                   return flight->TheoreticalLandingStartTime == estimateEnd;
               });
    });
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
