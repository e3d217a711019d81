#include "app/startup/airport.h"

#include "app/config/airport_data.h"
#include "engine/core/statics.h"

namespace paxhaven {

namespace {

Static<ReactiveProperty<Ref<AirportData>>> loadedAirport;

}  // namespace

Ref<AirportData> Airport::Current() {
    // TODO(app): fall back on the GameMaster's GetLastPlayedAirport.
    return Loaded();
}

ReactiveProperty<Ref<AirportData>>& Airport::Property() {
    return *loadedAirport;
}

}  // namespace paxhaven
