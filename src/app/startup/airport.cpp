/*
 * Keeps the loaded airport in one static reactive property, and falls back on the GameMaster's
 * last played airport while that property is empty.
 */
#include "app/startup/airport.h"

#include "app/config/airport_data.h"
#include "app/startup/game_master.h"
#include "engine/core/statics.h"

namespace paxhaven {

namespace {

Static<ReactiveProperty<Ref<AirportData>>> loadedAirport;

}  // namespace

Ref<AirportData> Airport::Current() {
    if (Ref<AirportData> loaded = Loaded()) return loaded;
    const Ref<GameMaster>& master = GameMaster::Instance();
    // Null as well while there is no GameMaster.
    return master ? master->GetLastPlayedAirport() : nullptr;
}

ReactiveProperty<Ref<AirportData>>& Airport::Property() {
    return *loadedAirport;
}

}  // namespace paxhaven
