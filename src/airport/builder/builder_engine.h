#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class Buildable;
class DatabaseUserSave;

ENUM(WorkerType, Interior, Exterior, AdditionalInterior, AdditionalExterior, TemporaryInterior, TemporaryExterior);

struct Worker {
    WorkerType Type{};
    /// Real time, in Unix seconds.
    std::int64_t ExpirationDate = 0;
};

/// Runs the construction timers of the airport in play, and counts its workers. The player knows those of the
/// terminal as deliverers.
class BuilderEngine {
public:
    using Constructions = ReactiveCollection<Ref<Buildable>>;

    /// It runs until the subscription ends.
    static Subscription InitializeBuilderEngine();
    static void Restore(DatabaseUserSave& save);
    static void Drop();
    /// Once a frame.
    static void CheckBuildingTimers();

    /// Whether enough workers are free. A refusal is told to the player.
    static bool CanAddBuildableInConstruction(const Buildable& buildable);
    static void AddBuildableInConstruction(const Ref<Buildable>& buildable, bool fromSave);
    /// It keeps its workers until the next check of the timers.
    static void RemoveBuildableInConstruction(const Ref<Buildable>& buildable);
    /// The outcome of every count of the free workers.
    static Observable<bool> SufficientWorkers();
    /// Decorations are in neither.
    static const Constructions& InteriorBuildablesInConstruction();
    static const Constructions& ExteriorBuildablesInConstruction();

    static int TotalInsideWorkers();
    static int TotalOutsideWorkers();
    static int TotalInteriorWorkersBusy();
    static int TotalExteriorWorkersBusy();
    static int AdditionalWorkersInside();
    static int AdditionalWorkersOutside();
    static const ReactiveCollection<Worker>& TemporaryWorkers();

    /// These add workers for good, also while no airport is loaded.
    static void AddInsideWorkers(int amount);
    static void AddOutsideWorkers(int amount);
    static Observable<Unit> WorkerAddedEvent();
    /// Throws std::out_of_range for a type that is not temporary.
    static void AddTemporaryWorkers(WorkerType type, int amount, std::int64_t durationInSeconds);
};

}  // namespace paxhaven
