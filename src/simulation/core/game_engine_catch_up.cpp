#include "airport/passengers/luggage_manager.h"
#include "app/content/game_focus.h"
#include "economy/wallet/currency_manager.h"
#include "engine/reactive/timers.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/date_table.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_actions_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/passengers/pax_density_manager.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

void GameEngine::ResetGame(std::int64_t simulationEndTime) {
    SimulationEngine::ResetPassengers();
    Instance()->ResetAircraftList();
    PAXDensityManager().ResetPaxDensities();
    SimulationEngine::ResetGame(simulationEndTime);
    LuggageManager& luggage = *LuggageManager::Instance();
    for (const Ref<LuggageObject>& bag : std::vector(luggage.Bags())) {
        if (!bag->IsOnCarousel()) luggage.DestroyLuggage(bag);
    }
}

void GameEngine::RunSimulation(std::int64_t end, Action onCompleted, bool stopDailyChangesIfNoFlightPlanned) {
    const auto complete = [onCompleted] {
        ActionsManager().ClearAlreadyDoneGameEngineActions();
        CurrencyManager::ForceUpdateCurrencies();
        GameFocusManager::SetGameIsPaused(false);
        if (onCompleted) onCompleted();
    };
    ResetGame(end);
    LightSimulation::RunSimulations(Saved<DateTable>().GameSavedDate(), end, complete,
                                    stopDailyChangesIfNoFlightPlanned);
    // Last, so that whoever follows the clock finds the replay running: no landing is authorised, and nothing is saved.
    GameDate::Current().Set(end);
}

void GameEngine::RunGameCatchUp(std::int64_t realSecondsAway) {
    GameCatchUp::RunGameCatchUp(realSecondsAway, SimulationEngineConfig().CatchUpSpeedMultiplier);
}

void GameEngine::CatchUpDateAndRunSimulation(Action onCompleted) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    GameCatchUp::Stop();
    if (UIManager::Instance()) UIManager::Instance()->CloseAllUiPopups(false, false);
    // The game's clock goes on from the airport played last. One whose clock stood still meanwhile, as the first
    // airport's does while its lessons wait, would bring this one less far than the time it spent alone, which is
    // replayed all the same; the time away from the game, that the summary tells of, is still the last airport's.
    DateTable& dates = Saved<DateTable>();
    const std::int64_t end = std::max(GameEngineTimeManager::GetNewDateForAirport(dates.GetAirportWithHighestIrlDate()),
                                      GameEngineTimeManager::DateReachedAlone(DatabaseUtils::CurrentAirportId()));
    RunSimulation(std::max(end, dates.GameSavedDate()), std::move(onCompleted), true);
}

void GameEngine::RunSimulationToSavedDate(Action onCompleted) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    GameCatchUp::Stop();
    // None of the time that a replay may cover is used: nothing to sum up.
    LightSimulation::SetResult(Make<SimulationResult>(SimulationEngineConfig().SimulationDurationLimit()));
    RunSimulation(Saved<DateTable>().GameSavedDate(), std::move(onCompleted), true);
}

void GameEngine::SkipTime(std::int64_t secondsToSkip) {
    ReactiveProperty<bool>& skipping = TimeManager().SkippingTime;
    if (skipping.Value() || LightSimulation::SimulationIsRunning().Value()) return;
    GameCatchUp::Stop();
    UserSaveManager::ManualSave();
    skipping.SetValue(true);
    LightSimulation::SetResult(Make<SimulationResult>(0));
    const auto complete = [] {
        NextFrame().Subscribe([] { TimeManager().SkippingTime.SetValue(false); }).AddTo(Instance());
    };
    RunSimulation(Saved<DateTable>().GameSavedDate() + secondsToSkip, complete, false);
}

}  // namespace paxhaven
