/*
 * Holds work that is due at a game time and runs it as the game date changes. New actions pass one
 * gate, which drops those whose time is past. A change of date then collects the due ones, sorts
 * them and runs them, after which an action either leaves the list or stays with a new time. The
 * arrival of a flight's passengers is such an action, found again by its type and the flight's id
 * together. Nothing is run from here during a replay, and what fell due meanwhile can be cleared
 * without running.
 */
#include "simulation/core/game_engine_actions_manager.h"

#include "airlines/flights/commercial_flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/core/log.h"
#include "foundation/helpers/time/times.h"
#include "foundation/logging/logs.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/passengers/pax_density_manager.h"
#include "simulation/utils/flight_extensions.h"
#include "simulation/utils/simulation_utils.h"

namespace paxhaven {

namespace {

/// The clock is read once for the whole list.
auto DueAt(std::int64_t now) {
    // An action due at this very second counts as due, and AddGameEngineAction still accepts it,
    // so work added for the present moment runs at the next change of the date.
    return [now](const Ptr<GameEngineAction>& action) { return action->TimeToExecute <= now; };
}

auto IsArrivalOf(const CommercialFlight& flight) {
    return [&flight](const Ptr<GameEngineAction>& action) {
        return action->Type == ActionType::TriggerPassengerArrival && action->ActionTypeId == flight.FlightId();
    };
}

/// The time of day of each, as the log shows it.
std::string Describe(const PassengerFlow& flow) {
    std::string text;
    for (const auto& element : flow) {
        if (!text.empty()) text += ", ";
        text += Times::DisplayTimeFromSeconds(element.Time);
    }
    return text;
}

}  // namespace

REFLECT(GameEngineActionsManager);

void GameEngineActionsManager::AddGameEngineAction(GameEngineAction action) {
    if (action.TimeToExecute >= GameDate::Now()) _actions.push_back(Make<GameEngineAction>(std::move(action)));
}

bool GameEngineActionsManager::RemoveAction(std::string_view actionTypeId) {
    // The type is not looked at: when two actions of different types carry the same id, the one
    // added first goes.
    const auto found = std::ranges::find(_actions, actionTypeId, &GameEngineAction::ActionTypeId);
    if (found == _actions.end()) return false;
    _actions.erase(found);
    return true;
}

void GameEngineActionsManager::RemoveActions(ActionType type, std::string_view idPrefix) {
    // An empty prefix matches every id, and so removes all the actions of that type.
    std::erase_if(_actions, [&](const auto& action) {
        return action->Type == type && action->ActionTypeId.starts_with(idPrefix);
    });
}

void GameEngineActionsManager::ClearAlreadyDoneGameEngineActions() {
    std::erase_if(_actions, DueAt(GameDate::Now()));
}

void GameEngineActionsManager::AddStartPassengersArrivalAction(const Ptr<CommercialFlight>& flight) {
    // A flight planned again keeps one arrival, or its passengers would come twice.
    std::erase_if(_actions, IsArrivalOf(*flight));
    const int lead = flight->GetAircraftModel()->AircraftType()->GetPaxDensityInfo()->StartToArriveBeforeLanding();
    // The flight's times and its cancellation are read when the action runs, but the lead is fixed
    // when it is planned. With a final approach at 10000 and a lead of 600, the action is due at
    // 9400; planned at 9401, it is dropped, and the earlier arrival is already gone by then.
    const auto startPassengersArrival = [flight, lead]() -> std::optional<std::int64_t> {
        if (flight->IsCancelled) return std::nullopt;
        PassengerFlow flow = SimulationUtils::GetPassengerFlowOnDeparture(
            *flight, flight->TheoreticalLandingStartTime - lead, flight->TheoreticalTakeOffEndTime);
        // Stays at -1 when the flight has no event passenger.
        int eventPassenger = -1;
        if (FlightExtensions::HasEventPassenger(*flight)) {
            eventPassenger = EventPassengerManager::Instance().DrawEventPassengerIndex(*flight);
            Logs::EventPassenger.Write("The flight {} has an event passenger at the index {}", flight->FlightId(),
                                       eventPassenger);
        }
        // Comes before the next call, which moves the flow away.
        Log::Info("Start Passengers Arrival\n" + Describe(flow));
        GameEngine::PAXDensityManager().CreatePaxDensityProgress(flight, std::move(flow), eventPassenger);
        return std::nullopt;
    };
    AddGameEngineAction({ActionType::TriggerPassengerArrival, flight->FlightId(),
                         flight->TheoreticalFinalApproachStartTime - lead, startPassengersArrival});
}

bool GameEngineActionsManager::HasStartPassengersArrivalAction(const CommercialFlight& flight) const {
    return std::ranges::any_of(_actions, IsArrivalOf(flight));
}

void GameEngineActionsManager::RemoveStartPassengersArrivalAction(const CommercialFlight& flight) {
    const auto found = std::ranges::find_if(_actions, IsArrivalOf(flight));
    // An arrival that has already run, or was dropped as too late, is not in the list any more;
    // this is logged as an error and changes nothing.
    if (found == _actions.end())
        return Log::Error("Couldn't find the associated Action to 'Remove Passenger Arrival' for flight : " +
                          flight.FlightId());
    Log::Info("Remove Passengers Arrival for flight : " + flight.FlightId());
    _actions.erase(found);
}

void GameEngineActionsManager::SubscribeToGameDate() {
    // The first date is skipped so that subscribing does not itself run the due actions.
    _clock = GameDate::Current().Date().SkipFirst().Subscribe([this] { ExecuteNextActionIfNeeded(); });
}

void GameEngineActionsManager::ExecuteNextActionIfNeeded() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    // The work may add or remove actions, so the loop goes over its own list and not over
    // _actions. What is added meanwhile waits for the next change of the date.
    std::vector<Ptr<GameEngineAction>> due;
    std::ranges::copy_if(_actions, std::back_inserter(due), DueAt(GameDate::Now()));
    // At one moment, an airliner lands before a light aircraft.
    std::ranges::stable_sort(due, {},
                             [](const auto& action) { return std::pair(action->TimeToExecute, action->Type); });
    for (const Ptr<GameEngineAction>& action : due) {
        if (const std::optional<std::int64_t> retry = action->ActionToExecute()) {
            // Takes effect at a later change of the date, even if that time is already past. When
            // the clock jumps from 100 to 160, an action due at 110 that answers 120 runs once now
            // and again at the next change.
            action->TimeToExecute = *retry;
        } else {
            // Looked up by pointer and not by position, since the work may have changed the list;
            // if it is already gone, nothing happens.
            std::erase(_actions, action);
        }
    }
}

}  // namespace paxhaven
