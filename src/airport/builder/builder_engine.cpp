/*
 * Keeps the buildables under construction in four lists, runs their timers about twice a second
 * and weighs the workers they hold against the workers there are. Everything sits in one shared
 * state, and InitializeBuilderEngine has to run before a buildable is added or removed. A removal
 * is only queued, and the next check carries it out before it walks the lists. The workers of a
 * side are the configured start count, the permanent additions kept in the save, and the temporary
 * ones, which a one-second interval dismisses after their time.
 */
#include "airport/builder/builder_engine.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/builder_config.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reactive/timers.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/database_utils.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/vehicle_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/light_simulation.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {
namespace {

using Constructions = BuilderEngine::Constructions;

struct State {
    Constructions interior, exterior, decorations;
    /// Those begun with more workers busy than there are. Their timers run, and they hold nobody.
    Constructions unstaffed;
    /// Removals wait for the next check, because a timer that runs out asks for one in the middle of a walk.
    std::vector<Ref<Buildable>> toRemove;
    // Copies of the permanent counts in the save. Drop sets them to zero and leaves the save as it
    // is.
    int additionalInside = 0, additionalOutside = 0;
    ReactiveCollection<Worker> temporaryWorkers;
    Subject<> workerAdded;
    Subject<bool> sufficientWorkers;
    float sinceLastCheck = 0;
    bool initialized = false;

    std::array<Constructions*, 4> Lists() { return {&interior, &exterior, &decorations, &unstaffed}; }
};

Static<State> state;

// An entry whose buildable is gone counts as zero, so it holds no workers while it is still
// listed.
int WorkersOn(const Constructions& constructions) {
    int workers = 0;
    for (const Ref<Buildable>& buildable : constructions) workers += buildable ? buildable->WorkersNeeded() : 0;
    return workers;
}

int CountTemporary(WorkerType type) {
    return static_cast<int>(std::ranges::count(state->temporaryWorkers, type, &Worker::Type));
}

void DismissExpiredWorkers() {
    // A worker whose time ran out while the game was away leaves once the replay is over: the replay writes the save
    // in one batch, at its end.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    auto& workers = state->temporaryWorkers;
    // Walks from the end, so that RemoveAt shifts only entries already looked at.
    for (int index = workers.Count() - 1; index >= 0; --index) {
        // A worker still counts in the very second of the expiration date and leaves after it.
        if (DateTime::FromUnixSeconds(workers[index].ExpirationDate) >= WallClock::UtcNow()) continue;
        // The date is read from the entry, so the save has to be told before RemoveAt takes the
        // entry away.
        Saved<WorkerTables>().RemoveTemporaryWorker(workers[index].ExpirationDate);
        workers.RemoveAt(index);
    }
}

// Starts from an empty collection, so running it again does not count the saved workers twice. A
// row with an unknown type is logged and not counted. Those that expired in the meantime go at the
// end, or at a later tick if the replay is still running.
void RestoreTemporaryWorkers() {
    state->temporaryWorkers.Clear();
    for (const TemporaryWorkerRow& row : Saved<WorkerTables>().FetchTemporaryWorkersFromSave()) {
        if (const auto type = ParseEnum<WorkerType>(row.TemporaryWorkerType)) {
            state->temporaryWorkers.Add({*type, row.ExpirationDate});
        } else {
            Log::Error(fmt::format("Couldn't parse value {} for enum WorkerType", row.TemporaryWorkerType));
        }
    }
    DismissExpiredWorkers();
}

WorkersRow SavedWorkers() {
    return Saved<WorkerTables>().FetchWorkersFromSave().value_or(WorkersRow());
}

}  // namespace

// Empties the lists and the removal queue but leaves the worker counts alone. The temporary
// workers are read only when the game is ready, and the interval that dismisses them starts after
// that.
Subscription BuilderEngine::InitializeBuilderEngine() {
    for (Constructions* list : state->Lists()) list->Clear();
    state->toRemove.clear();
    state->initialized = true;
    return GameInitializationStatus::ObserveGameReady()
        .Do(&RestoreTemporaryWorkers)
        .SelectMany([] { return Interval(TimeSpan::FromSeconds(1)); })
        .Subscribe(&DismissExpiredWorkers);
}

// Takes the permanent counts from the save it is given, with a default row where there is none.
// Temporary workers are not read here.
void BuilderEngine::Restore(DatabaseUserSave& save) {
    const WorkersRow row = save.Table<WorkerTables>().FetchWorkersFromSave().value_or(WorkersRow());
    state->additionalInside = row.AdditionalInteriorWorkerCount;
    state->additionalOutside = row.AdditionalExteriorWorkerCount;
}

void BuilderEngine::Drop() {
    state->additionalInside = state->additionalOutside = 0;
    state->temporaryWorkers.Clear();
}

void BuilderEngine::CheckBuildingTimers() {
    // A building finished while the game was away is told so once the replay is over: the replay writes the save in
    // one batch, at its end.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    constexpr float kUpdateEvery = 0.5F;
    // The time beyond the half second is dropped, not carried over: with frames of 0.2 s the sum
    // reaches 0.6 on the third frame, the check runs, and counting starts again from 0.
    if ((state->sinceLastCheck += Time::DeltaTime()) < kUpdateEvery) return;
    state->sinceLastCheck = 0;
    // The queue is emptied before the timers run, so a buildable that finishes below is queued
    // afresh and leaves its list at the next check. The queue does not note which list a buildable
    // is in, so all four are tried.
    for (const Ref<Buildable>& buildable : std::exchange(state->toRemove, {})) {
        for (Constructions* list : state->Lists()) list->Remove(buildable);
    }
    for (const Constructions* list : state->Lists()) {
        for (const Ref<Buildable>& buildable : list->ToList()) {
            if (buildable) buildable->UpdateBuildableConstructionTimer();
        }
    }
}

bool BuilderEngine::CanAddBuildableInConstruction(const Buildable& buildable) {
    const BuildableConfiguration& kind = *buildable.Configuration();
    // A kind held in the inventory passes without a count, and SufficientWorkers then reports
    // nothing.
    if (BuildableExtensions::ExistInInventory(kind)) return true;
    const int busy = buildable.IsInterior() ? TotalInteriorWorkersBusy() : TotalExteriorWorkersBusy();
    const int total = buildable.IsInterior() ? TotalInsideWorkers() : TotalOutsideWorkers();
    // With 5 workers and 3 busy, a buildable that needs 2 passes, as 5 >= 3 + 2, and one that
    // needs 3 is refused.
    const bool sufficient = total >= busy + buildable.WorkersNeeded();
    state->sufficientWorkers.OnNext(sufficient);
    if (sufficient) return true;
    // Two refusals: needing 6 of 5 workers can't be met even when all are idle, while needing 3
    // with 3 of 5 busy only has to wait.
    total < buildable.WorkersNeeded()
        ? MicroMessageOpener::OpenInsufficientWorkersFeedbackMicroMessage(kind, total)
        : MicroMessageOpener::OpenUnavailableWorkersFeedbackMicroMessage(kind, busy, total);
    return false;
}

void BuilderEngine::AddBuildableInConstruction(const Ref<Buildable>& buildable, bool fromSave) {
    if (!state->initialized)
        return Log::Error("[BUILDER_ENGINE] Trying to add buildable but the class is not initialized!");
    // Cancels a removal still in the queue, or the next check would take out the buildable being
    // added now.
    std::erase(state->toRemove, buildable);
    // Decorations are sorted out first, whatever their side and with no count. For the rest, the
    // busy count is taken before the buildable joins: with 4 workers, 4 busy still leads to the
    // staffed list and 5 busy to the unstaffed one. Those from the save skip this test.
    if (buildable->IsDecoration()) {
        state->decorations.Add(buildable);
    } else if (buildable->IsInterior()) {
        (fromSave || TotalInteriorWorkersBusy() <= TotalInsideWorkers() ? state->interior : state->unstaffed)
            .Add(buildable);
    } else {
        (fromSave || TotalExteriorWorkersBusy() <= TotalOutsideWorkers() ? state->exterior : state->unstaffed)
            .Add(buildable);
    }
    // Updates the timer at once, without waiting for the next check.
    buildable->UpdateBuildableConstructionTimer();
}

void BuilderEngine::RemoveBuildableInConstruction(const Ref<Buildable>& buildable) {
    if (!state->initialized)
        return Log::Error("[BUILDER_ENGINE] Trying to remove a buildable but the class is not initialized!");
    // Queued once, however often it is asked for.
    if (std::ranges::count(state->toRemove, buildable) == 0) state->toRemove.push_back(buildable);
}

Observable<bool> BuilderEngine::SufficientWorkers() {
    return state->sufficientWorkers;
}

const Constructions& BuilderEngine::InteriorBuildablesInConstruction() {
    return state->interior;
}

const Constructions& BuilderEngine::ExteriorBuildablesInConstruction() {
    return state->exterior;
}

int BuilderEngine::TotalInsideWorkers() {
    // For example, 3 from the configuration, 2 permanent and 1 temporary make 6. It needs a
    // current airport.
    return Airport::Current()->GetBuilderConfig()->StartingWorkersInterior() + state->additionalInside +
           CountTemporary(WorkerType::TemporaryInterior);
}

int BuilderEngine::TotalOutsideWorkers() {
    return Airport::Current()->GetBuilderConfig()->StartingWorkersExterior() + state->additionalOutside +
           CountTemporary(WorkerType::TemporaryExterior);
}

int BuilderEngine::TotalInteriorWorkersBusy() {
    // Decorations draw on the interior workers. The unstaffed list is left out on both sides.
    return WorkersOn(state->decorations) + WorkersOn(state->interior);
}

int BuilderEngine::TotalExteriorWorkersBusy() {
    return WorkersOn(state->exterior);
}

int BuilderEngine::AdditionalWorkersInside() {
    return state->additionalInside;
}

int BuilderEngine::AdditionalWorkersOutside() {
    return state->additionalOutside;
}

const ReactiveCollection<Worker>& BuilderEngine::TemporaryWorkers() {
    return state->temporaryWorkers;
}

// Both count on from the save, because the counts here are dropped while the player is at the hub.

void BuilderEngine::AddInsideWorkers(int amount) {
    // After Drop the count here is 0, so with 3 in the save, adding 2 has to give 5 and not 2.
    state->additionalInside = SavedWorkers().AdditionalInteriorWorkerCount + amount;
    Saved<WorkerTables>().SetInsideWorkers(state->additionalInside);
    // Comes last, so that a listener that asks for the total gets the new one.
    state->workerAdded.Trigger();
}

void BuilderEngine::AddOutsideWorkers(int amount) {
    state->additionalOutside = SavedWorkers().AdditionalExteriorWorkerCount + amount;
    Saved<WorkerTables>().SetOutsideWorkers(state->additionalOutside);
    state->workerAdded.Trigger();
}

Observable<Unit> BuilderEngine::WorkerAddedEvent() {
    return state->workerAdded;
}

void BuilderEngine::AddTemporaryWorkers(WorkerType type, int amount, std::int64_t durationInSeconds) {
    // Other types are turned away before anything is saved or logged.
    const bool inside = type == WorkerType::TemporaryInterior;
    if (!inside && type != WorkerType::TemporaryExterior)
        throw std::out_of_range(fmt::format("WorkerType : {} has not been implemented", ToString(type)));
    // All workers of one call share this expiration date.
    const std::int64_t expiration = WallClock::UtcNow().ToUnixSeconds() + durationInSeconds;
    const TemporaryWorkerRow row{std::string(ToString(type)), expiration, DatabaseUtils::CurrentAirportId()};
    // A negative amount becomes an empty list here; unclamped, it would turn into an enormous
    // vector size.
    Saved<WorkerTables>().AddTemporaryWorkers(std::vector(std::max(amount, 0), row));
    // Logged before the new workers join, so the total is the one from before: with 5 workers and
    // 2 added, it sends 5 and 2.
    VelkorAnalytics::LogEvent(
        inside ? "temporary_deliverer_add" : "temporary_worker_add", true, false,
        {{inside ? "deliverers_amount" : "workers_amount", inside ? TotalInsideWorkers() : TotalOutsideWorkers()},
         {"add_number", amount},
         {"airport_id", Airport::Current()->Id()}});
    for (int added = 0; added < amount; ++added) state->temporaryWorkers.Add({type, expiration});
}

}  // namespace paxhaven
