#include "simulation/apron/aircraft_tracker.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ApronChunkAircraftTrackerHolder);

void ApronChunkAircraftTracker::ClearOn(const ApronChunkNavigation& chunk) {
    if (const auto tracker = chunk.GetComponent<ApronChunkAircraftTracker>()) tracker->Clear();
}

void ApronChunkAircraftTracker::RegisterAircraft(const IEngineAircraft& aircraft) {
    if (!_aircraft.Contains(&aircraft)) _aircraft.Add(&aircraft);
}

}  // namespace paxhaven
