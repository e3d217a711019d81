#pragma once

#include "engine/reactive/reactive_collection.h"
#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

class IEngineAircraft;

/// Knows which aircraft are on a chunk. Every chunk that aircraft drive on has one.
class ApronChunkAircraftTracker final : public IApronChunkComponent {
public:
    /// `chunk` is the place of the chunk, which it names in the log.
    explicit ApronChunkAircraftTracker(Ref<Transform> chunk = nullptr) : _chunk(std::move(chunk)) {}

    static void ClearOn(const ApronChunkNavigation& chunk);

    /// An aircraft counts once: a second registration is refused, and logged as the fault it is. It must unregister
    /// before it is destroyed.
    void RegisterAircraft(const IEngineAircraft& aircraft);
    void UnregisterAircraft(const IEngineAircraft& aircraft);
    void Clear();
    bool Holds(const IEngineAircraft& aircraft) const { return _aircraft.Contains(&aircraft); }

    int AircraftCount() const { return _aircraft.Count(); }
    bool IsOccupied() const { return AircraftCount() > 0; }
    /// The count now, and after each change.
    Observable<int> AircraftCountObservable() const { return _aircraft.ObserveCountChanged(true); }

private:
    Vector3 ChunkPosition() const;

    Ref<Transform> _chunk;
    ReactiveCollection<const IEngineAircraft*> _aircraft;
};

class ApronChunkAircraftTrackerHolder final : public Component, public IApronChunkComponentHolder {
    REFLECTED(ApronChunkAircraftTrackerHolder, Component);

    Ptr<IApronChunkComponent> Get() override { return Make<ApronChunkAircraftTracker>(&GetTransform()); }
};

}  // namespace paxhaven
