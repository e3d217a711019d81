#pragma once

#include "engine/reactive/reactive_collection.h"
#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

class IEngineAircraft;

/// Knows which aircraft are on a chunk. Every chunk that aircraft drive on has one.
class ApronChunkAircraftTracker final : public IApronChunkComponent {
public:
    static void ClearOn(const ApronChunkNavigation& chunk);

    /// An aircraft counts once, however often it registers. It must unregister before it is destroyed.
    void RegisterAircraft(const IEngineAircraft& aircraft);
    void UnregisterAircraft(const IEngineAircraft& aircraft) { _aircraft.Remove(&aircraft); }
    void Clear() { _aircraft.Clear(); }

    int AircraftCount() const { return _aircraft.Count(); }
    bool IsOccupied() const { return AircraftCount() > 0; }
    /// The count now, and after each change.
    Observable<int> AircraftCountObservable() const { return _aircraft.ObserveCountChanged(true); }

private:
    ReactiveCollection<const IEngineAircraft*> _aircraft;
};

class ApronChunkAircraftTrackerHolder final : public Component, public IApronChunkComponentHolder {
    REFLECTED(ApronChunkAircraftTrackerHolder, Component);

    Ptr<IApronChunkComponent> Get() override { return Make<ApronChunkAircraftTracker>(); }
};

}  // namespace paxhaven
