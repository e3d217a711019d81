#pragma once

#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirportData;

/// Which airports the player has. From the first GameReady on, each airport is in exactly one of the three sets.
class AirportsHolder final : public BehaviourSingleton<AirportsHolder> {
    REFLECTED(AirportsHolder, BehaviourSingleton);

public:
    using Airports = ReactiveCollection<Ref<AirportData>>;

    const Airports& UnlockedAirports() const { return _unlockedAirports; }
    const Airports& LockedAirports() const { return _lockedAirports; }
    const Airports& HiddenAirports() const { return _hiddenAirports; }

    /// Sorts the airports by the save.
    void Initialize();
    /// The caller has charged the price. `origin` is for the analytics: "hub", "iap" or "debug".
    void UnlockAirport(int databaseId, const std::string& origin);
    /// Logs an unknown id.
    bool IsAirportUnlocked(std::string_view id) const;

private:
    void OnStart() override;

    Airports _hiddenAirports, _lockedAirports, _unlockedAirports;
};

}  // namespace paxhaven
