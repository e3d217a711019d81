#include "airlines/partnerships/airline_objective.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/timers.h"
#include "save/tables/objective_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

void AirlineObjective::Initialize(const Ref<const ObjectiveData>& data, float progress) {
    Objective::Initialize(data, progress);
    // In a running game it leaves its owner the rest of the frame to restore it.
    const auto& loaded = GameInitializationStatus::GameStateLoaded();
    const Observable<bool> states = loaded.Value() ? EndOfFrame().ContinueWith(loaded) : loaded.AsObservable();
    _loading = states.Subscribe([this](bool isLoaded) { OnGameStateLoaded(isLoaded); });
}

void AirlineObjective::OnGameStateLoaded(bool isLoaded) {
    UnregisterListeners();
    _whileLoaded.Clear();
    if (!isLoaded || !NeedToListen()) return;

    // One that is completed by its first value goes on following that value.
    RegisterListeners();
    IsCompleted().Skip(1).WhereTrue().Subscribe([this] { UnregisterListeners(); }).AddTo(_whileLoaded);
}

void AirlineObjective::Dispose() {
    _loading.Dispose();
    OnGameStateLoaded(false);
}

void AirlineObjective::Follow(const Observable<float>& values) {
    values.Subscribe([this](float value) { SetProgress(value); }).AddTo(_compositeDisposable);
}

void AirlineObjective::Count(const Observable<Unit>& events) {
    events.Subscribe([this] { IncrementProgress(1); }).AddTo(_compositeDisposable);
}

AirlineObjectiveRow AirlineObjective::Save() const {
    return {{Data().Id(), Progress().Value(), IsCompleted().Value()}, _airlineId, Airport::Current()->DatabaseId()};
}

void AirlineObjective::SaveProgressChange() {
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        // One row a condition: a later change of the same replay replaces the earlier one.
        AirlineObjectiveRow row = Save();
        std::vector<AirlineObjectiveRow>& rows = result->AirlineObjectivesToUpdate;
        const auto same = std::ranges::find_if(rows, [&row](const AirlineObjectiveRow& each) {
            return each.AirlineId == row.AirlineId && each.ObjectiveId == row.ObjectiveId;
        });
        if (same != rows.end())
            *same = std::move(row);
        else
            rows.push_back(std::move(row));
        return;
    }
    Saved<ObjectiveTables>().UpdateAirlineObjectiveProgress(Save());
}

}  // namespace paxhaven
