/*
 * Keeps the list of aircraft on one chunk and logs changes to it with the chunk's position and the
 * flight's id. Aircraft are held by address, so registering and unregistering must be given the
 * same object. A call that does not fit the list is logged and leaves it as it was.
 */
#include "simulation/apron/aircraft_tracker.h"

#include "airlines/flights/flight.h"
#include "app/config/aircraft/aircraft_model.h"
#include "engine/reflect/reflect.h"
#include "foundation/helpers/geometry/vectors.h"
#include "foundation/logging/logs.h"
#include "simulation/aircraft/engine_aircraft.h"

namespace paxhaven {

REFLECT(ApronChunkAircraftTrackerHolder);

void ApronChunkAircraftTracker::ClearOn(const ApronChunkNavigation& chunk) {
    // A chunk without a tracker is passed over.
    if (const auto tracker = chunk.GetComponent<ApronChunkAircraftTracker>()) tracker->Clear();
}

Vector3 ApronChunkAircraftTracker::ChunkPosition() const {
    // Without a place, the log shows the origin.
    return _chunk ? _chunk->Position() : Vector3(0);
}

void ApronChunkAircraftTracker::RegisterAircraft(const IEngineAircraft& aircraft) {
    const std::string& flightId = aircraft.GetFlight()->FlightId();
    Logs::AircraftNavigation.Write("Register aircraft on chunk {} for aircraft {} - {}.", ChunkPosition(),
                                   aircraft.Model().Name(), flightId);
    if (!Holds(aircraft)) return _aircraft.Add(&aircraft);
    Logs::AircraftNavigation.Error().Write(
        "Trying to register an aircraft (FlightId={}) twice on the same ApronChunkAircraftTracker at position {}. This "
        "is not allowed!",
        flightId, ChunkPosition());
}

void ApronChunkAircraftTracker::UnregisterAircraft(const IEngineAircraft& aircraft) {
    const std::string& flightId = aircraft.GetFlight()->FlightId();
    Logs::AircraftNavigation.Write("Unregister aircraft on chunk {} for aircraft {}- {}.", ChunkPosition(),
                                   aircraft.Model().Name(), flightId);
    // Removing an aircraft that is not held changes nothing and gives only a warning, unlike a
    // double registration, which is logged as an error.
    if (_aircraft.Remove(&aircraft)) return;
    Logs::AircraftNavigation.Warning().Write(
        "Trying to unregister an aircraft (FlightId={}) which is not present in the ApronChunkAircraftTracker at "
        "position {}.",
        flightId, ChunkPosition());
}

void ApronChunkAircraftTracker::Clear() {
    Logs::AircraftNavigation.Write("Clear aircraft tracker for chunk {}.", ChunkPosition());
    // An aircraft still on the chunk is forgotten as well, so unregistering it later ends in the
    // warning above.
    _aircraft.Clear();
}

}  // namespace paxhaven
