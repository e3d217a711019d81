/*
 * Registers a scene marker with the game engine on creation, and makes the simulation's entry from
 * its place and flags.
 */
#include "simulation/core/airport_entry_point.h"

#include "simulation/core/game_engine.h"
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

REFLECT(AirportEntryPoint, isEntryPoint, isExitPoint);

void AirportEntryPoint::OnCreate() {
    // Without a game engine the marker stays unregistered, and the simulation gets no entry for
    // it.
    if (GameEngine::Instance()) GameEngine::Instance()->RegisterAirportEntryPoint(*this);
}

Ptr<EngineEntry> AirportEntryPoint::GetEngineObject() const {
    auto entry = Make<EngineEntry>();
    entry->SetPosition(GetTransform().Position());
    entry->SetRotation(GetTransform().Rotation());
    entry->IsEntryPoint = isEntryPoint;
    entry->IsExitPoint = isExitPoint;
    return entry;
}

}  // namespace paxhaven
