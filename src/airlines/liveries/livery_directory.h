#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_dictionary.h"
#include "foundation/core/singleton.h"
#include "save/rows/livery_rows.h"

namespace paxhaven {

class AircraftModel;
class DatabaseUserSave;
class Livery;

/// One model of aircraft in one airline's fleet. A livery is chosen for each such pair, in all airports at once.
struct FleetPair {
    static FleetPair Of(const Livery& livery);
    template <class Row>
    bool Matches(const Row& row) const {
        return row.AirlineId == AirlineId && row.AircraftId == AircraftId;
    }

    std::string AirlineId, AircraftId;
};

/// What the two directories share: each counts for itself the copies of the owned liveries that are not in use. A
/// livery that is not owned, such as a default one, has no count and no limit. Every change is saved at once.
class LiveryDirectory {
public:
    const ReactiveDictionary<std::string, int>& AvailableLiveries() const { return _availableLiveries; }
    const ReactiveDictionary<std::string, std::vector<std::string>>& AirlineAssignedByLivery() const {
        return _airlineAssignedByLivery;
    }
    /// Whether it is owned, even if every copy is in use.
    bool IsLiveryAvailable(const std::string& liveryId) const { return _availableLiveries.ContainsKey(liveryId); }
    bool IsAssigned(const std::string& liveryId, const std::string& airlineId) const;
    void UnlockLivery(const Livery& livery);

protected:
    /// The model's, for each model in turn.
    static std::vector<Ref<Livery>> AllDefaultLiveries();
    /// The livery, if the pair may wear it; else the reason is logged.
    static Ref<Livery> FindWearable(const FleetPair& pair, const std::string& liveryId);
    /// The three checks of FindWearable, in its order; each logs its refusal.
    static Ref<Livery> HasLiveryInGame(const FleetPair& pair, const std::string& liveryId);
    static bool IsAircraftUnlockedInAirline(const std::string& airlineId, const Livery& livery);
    static bool HasLiveryInAirlineAndAircraft(const FleetPair& pair, const Livery& livery);
    /// Logs its absence.
    static Ref<Livery> DefaultOf(const FleetPair& pair);

    /// From the inventory, with no livery in use.
    void InitializeAvailableLiveries(DatabaseUserSave& userSave);
    /// Counts an entry that exists already.
    void RestoreLiveryRow(const std::string& liveryId, const std::string& airlineId);
    /// Takes a copy of an owned livery, and tells the player when none is left.
    bool UpdateSpecialLiveryCount(const Livery& livery);
    void ReturnCopy(const std::string& liveryId, const std::string& airlineId);
    void AddAirlineToAssignedInLivery(const std::string& liveryId, const std::string& airlineId);

private:
    /// Refuses to go below none, with an error.
    void RemoveAvailableLiveryCount(const std::string& liveryId);

    ReactiveDictionary<std::string, int> _availableLiveries;
    ReactiveDictionary<std::string, std::vector<std::string>> _airlineAssignedByLivery;
};

/// The one livery that each pair wears while its random mode is off.
class LiveryManager final : public LiveryDirectory, public Singleton<LiveryManager> {
public:
    using Row = PlayerAircraftLiveryByAirlineRow;

    void Initialize();
    void Restore(DatabaseUserSave& userSave);

    const ReactiveCollection<Row>& LiveriesAssignedInAircraftByAirline() const { return _entries; }
    /// Empty when the pair has no entry, or the game no longer has its livery. It changes nothing.
    Ref<Livery> SetLiveryByAirlineAndAircraft(const FleetPair& pair) const;
    /// A pair without an entry is given its default livery.
    Ref<Livery> GetLiveryByAirlineAndAircraft(const FleetPair& pair);
    /// Whether the pair's entry is the one in the save.
    bool IsLiveryValid(const FleetPair& pair) const;

    void AddNewAircraftInDirectory(const Livery& livery);
    /// False also when the pair wears it already.
    bool TrySetAirlineLivery(const FleetPair& pair, const std::string& liveryId);
    /// Takes a universal livery off; any other stays.
    bool ResetLiveryToDefault(const FleetPair& pair);

private:
    std::optional<int> IndexOf(const FleetPair& pair) const;

    ReactiveCollection<Row> _entries;
};

/// The liveries among which each new flight of a pair draws while its random mode is on.
class MultipleLiveryManager final : public LiveryDirectory, public Singleton<MultipleLiveryManager> {
public:
    using Row = PlayerAircraftMultipleLiveryByAirlineRow;

    void Initialize();
    void RestoreMultiple(DatabaseUserSave& userSave);
    void InitializeAvailableMultipleLiveries(DatabaseUserSave& userSave) { InitializeAvailableLiveries(userSave); }

    const ReactiveCollection<Row>& LiveriesAssignedInAircraftByAirline() const { return _entries; }
    std::vector<Ref<Livery>> GetLiveriesByAirlineAndAircraft(const FleetPair& pair) const;
    /// The last special one, else the first. A pair without any is given its default livery.
    Ref<Livery> GetHighestPriorityLivery(const FleetPair& pair);
    /// One of the pair's, drawn; empty when the pair has none. It changes nothing.
    Ref<Livery> SetLiveryByAirlineAndAircraft(const FleetPair& pair) const;

    void AddNewAircraftInDirectory(const Livery& livery);
    /// Adds it to the pair's list, or takes it off. The last one stays.
    bool TryUpdateAirlineLivery(const FleetPair& pair, const std::string& liveryId);
    /// Makes sure of the default livery, and takes the universal ones off.
    bool ResetLiveryToDefault(const FleetPair& pair);

private:
    bool RemoveLiveryFromDirectory(const FleetPair& pair, const std::string& liveryId);
    bool AddLiveryToMultipleLiveryDirectory(const FleetPair& pair, const Livery& livery);

    ReactiveCollection<Row> _entries;
};

}  // namespace paxhaven
