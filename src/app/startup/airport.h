#pragma once

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class AirportData;

/// The airport in play.
class Airport {
public:
    /// The loaded airport or, between two loads, the one played last.
    static Ref<AirportData> Current();
    /// Empty between two loads.
    static Ref<AirportData> Loaded() { return Property().Value(); }
    /// Only the GameMaster sets it.
    static ReactiveProperty<Ref<AirportData>>& Property();
};

}  // namespace paxhaven
