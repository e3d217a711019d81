#pragma once

#include "airlines/liveries/livery_directory.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class Airline;
class CurrencyOperationInfo;
class LiveryObjective;
class LiveryObjectiveData;
class PlayerAirline;
class PlayerInventory;

/// Which livery an aircraft wears, and the unlocking of liveries. It asks one directory or the other, by the pair's
/// random mode.
class PlayerLiveryManager final : public Singleton<PlayerLiveryManager> {
public:
    /// For a new game, and for a saved one. Both also make the objectives anew.
    void Initialize();
    void Restore(DatabaseUserSave& userSave);
    /// The two halves of Restore, for a loading that times them apart.
    void RestoreLiveries(DatabaseUserSave& userSave);
    void RestoreObjectives(DatabaseUserSave& userSave);
    void Dispose();

    /// A flight keeps the livery that it was planned with. It may be empty.
    static Ref<Livery> GetLiveryByFlight(const std::string& flightId, const std::string& airlineId,
                                         const std::string& aircraftId);
    /// The livery for a new flight; it changes nothing. The hangar livery is the last resort.
    Ref<Livery> SetLiveryByAirlineAndAircraft(const FleetPair& pair) const;
    /// What screens show for the pair. It may be empty.
    Ref<Livery> GetLiveryWithoutFlight(const FleetPair& pair) const;

    /// In random mode it toggles the livery in the pair's list.
    bool TrySetLivery(const FleetPair& pair, const std::string& liveryId) const;
    bool IsLiveryAssignedInAirline(const std::string& liveryId, const FleetPair& pair) const;
    static bool IsLiveryAssignedInAirline(const std::string& liveryId, const std::string& airlineId, bool randomMode);
    /// The copies that are left for the pair. It logs an error for a livery that is not owned.
    int GetLiveryCount(const FleetPair& pair, const std::string& liveryId) const;
    static bool IsLiveryAvailable(const std::string& liveryId);

    /// The pair's key: "A320+AF".
    static std::string GetAircraftByAirlineId(const FleetPair& pair);
    bool IsAircraftAirlineRandom(const FleetPair& pair) const;
    void UpdateRandomModeAircraftByAirline(const FleetPair& pair, bool isRandom);
    /// For each pair that is known now: at once, and at each change.
    Observable<Unit> ObserveRandomMode() const;
    /// False when the pair has a mode already.
    bool TryAddToRandomLivery(const PlayerAircraftLiveryByAirlineRow& row);

    void UnlockLivery(const Ref<Livery>& livery, PlayerInventory& inventory);
    const ReadOnlyReactiveProperty<Ref<Livery>>& LastLiveryUnlocked() const { return _lastLiveryUnlocked; }
    /// These three tell the analytics.
    static void EventOnUnlockLivery(const Livery& livery, const std::string& origin);
    static void EventOnBuyLivery(const Livery& livery, const std::string& origin, const std::string& bundleId);
    static void EventOnUnlockLiverySkipObjective(const Livery& livery, const std::string& origin,
                                                 const CurrencyOperationInfo& price);

    /// Gives the airline the default liveries of the models for which the save has none.
    static void UpdateAircraftNewAirline(const Airline& airline);
    /// The same for each, in their order.
    static void UpdateAircraftNewAirlineList(const std::vector<Ptr<PlayerAirline>>& additionalAirlines);
    /// These two repair a save, before it is restored.
    static void AddNewAircraftToDirectory();
    static void RemoveDuplicatedLiveryFromDirectory();

    /// One for each id.
    const ReactiveCollection<Ptr<LiveryObjective>>& AvailableLiveryObjectives() const {
        return _availableLiveryObjectives;
    }
    /// After each Initialize or Restore.
    static void StartListeningLiveryObjectives();

    Subject<Ref<AircraftModel>> OnUnlockAircraft;
    /// What the hangar is to show.
    Subject<Ref<Livery>> OnSetLivery;
    Subject<> OnAssign, OnDeselect, OnUnlock;
    /// Since the game was started.
    ReactiveCollection<Ref<Livery>> UnlockedLiveryList;

private:
    static const LiveryDirectory& Directory(bool randomMode);
    void InitializeLiveryObjectives();
    void CreateLiveryObjective(const Ref<LiveryObjectiveData>& data, const Ref<Livery>& livery);
    /// Gives the save a row for each objective that it lacks.
    void CreateNewLiveryObjectives() const;
    /// Saves each objective's row at each of its changes.
    void RegisterLiveryObjectiveListeners();
    void RestoreLiveryObjectives(const std::vector<LiveryObjectiveRow>& rows) const;

    ReactiveCollection<Ptr<LiveryObjective>> _availableLiveryObjectives;
    std::map<std::string, ReactiveProperty<bool>> _randomModeByAircraftAirline;
    ReactiveProperty<Ref<Livery>> _lastLiveryUnlocked;
    Subscription _savingObjectives;
};

}  // namespace paxhaven
