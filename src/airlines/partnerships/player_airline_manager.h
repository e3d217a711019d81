#pragma once

#include <map>

#include "airlines/partnerships/player_airline.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirlineRelationshipInfo;
class AirportData;
class CommercialFlight;
class ContractInfo;
class LiveEvent;

/// Owns the player's airlines in every airport, and what is derived from them. It lasts the whole run, and is filled
/// anew for each airport. An airport is named by its database id.
class PlayerAirlineManager final : public BehaviourSingleton<PlayerAirlineManager> {
    REFLECTED(PlayerAirlineManager, BehaviourSingleton);

public:
    using Airlines = std::vector<Ptr<PlayerAirline>>;

    static constexpr float SatisfactionBaseGain = 0.8F, SatisfactionBaseLoss = -0.5F;

    // Loading: one of the first two, then Initialize once the game state is loaded.

    void CreateDefaultAirlines();
    void Restore(DatabaseUserSave& save);
    void Initialize();
    void Reset();
    void CreateAirportAirlinesOnAirportUnlock(int airportId);
    /// Gives all the rows of each airline the highest pass experience among them.
    static void HarmonizeCommonValues();

    /// All of the current airport's, and those of them that it offers now.
    const ReactiveCollection<Ptr<PlayerAirline>>& AllAirlines() const { return _allAirlines; }
    const ReactiveCollection<Ptr<PlayerAirline>>& CurrentAirportAirlines() const { return _currentAirportAirlines; }
    Airlines GetAllUnlocked() const;
    /// Those that offer contracts.
    Airlines GetAllUnlockedAndActive() const;

    /// These are empty when there is none, which the first two log.
    Ptr<PlayerAirline> GetAirlinePlayerDataInCurrentAirport(const Airline& airline) const;
    Ptr<PlayerAirline> TryGetAirlinePlayerDataInUnlockedAirport(const std::string& airlineId, int airportId) const;
    Ptr<PlayerAirline> GetAirlinePlayerDataInCurrentAirport(std::string_view airlineId) const;
    /// The current airport's, if it has one.
    Ptr<PlayerAirline> FindInAnyAirport(std::string_view airlineId) const;
    /// For an airport that the player does not have, those that can be unlocked there.
    std::vector<Ref<Airline>> GetAvailableAirportAirlineList(int airportId) const;

    /// The conditions are the caller's business. False, with a message, when the player cannot pay.
    bool TryUnlock(const Ptr<PlayerAirline>& airline, std::optional<int> airportId = {});
    /// Does nothing to one that is unlocked.
    void Unlock(const Ptr<PlayerAirline>& airline, std::optional<int> airportId = {});
    Observable<Ptr<PlayerAirline>> OnAirlineUnlock() const { return _onAirlineUnlock; }
    /// The screen that celebrates one takes it out.
    ReactiveCollection<Ref<Airline>> AirlinesUnlockedToShow;

    // These three do nothing for an airline that is not in this airport.

    void UpdateAirlinePassExperience(const Airline& airline, std::int64_t amount) const;
    void GiveAirlinePassRanks(const Airline& airline, int ranks) const;
    void GiveAirlinePassExtraSegments(const Airline& airline, int amount) const;

    // Relationships.

    static const AirlineRelationshipInfo& RelationshipInfo();
    static int ClampRelationship(int relationship);
    int GetAirlineRelationship(const Airline& airline) const;
    /// Outside any contract. Only an unlocked airline takes it.
    static void AddRelationship(const Ptr<PlayerAirline>& airline, int amount, std::string_view message);
    /// Call it once a flight is scored: the last one ends its contract.
    void UpdateRelationshipIfNeeded(const CommercialFlight& flight) const;
    /// Ends a contract, and lets its airline judge it.
    void UpdateRelationshipByContract(const ContractInfo& contract, std::int64_t endDate, bool isBreak,
                                      int cancelledFlightsCount) const;

    /// The sum over all airports that counts for the trust track; -1 until a game is loaded.
    static const ReadOnlyReactiveProperty<int>& CurrentGlobalRelationship() { return Instance()->_globalRelationship; }
    static int ReloadAndGetGlobalRelationship();
    /// Also raises the saved record.
    static void UpdateGlobalRelationship();
    static int GetCurrentDurevAdUzudiRank();

    /// Of the current airport, from 0 to 100.
    const ReadOnlyReactiveProperty<float>& GlobalSatisfaction() const { return _globalSatisfaction; }
    /// The value that the save holds, which is not written again.
    void RestoreGlobalSatisfaction(float satisfaction) { _globalSatisfaction.SetValue(satisfaction); }
    /// These two give the step, before it is held to the range.
    float GainSatisfaction(int relationship);
    float LoseSatisfaction(int relationship);
    void ModifySatisfactionDebug(float amount) { ChangeSatisfaction(amount); }

private:
    void OnDestroy() override { Reset(); }
    void CreateNewPlayerAirlinesInAllUnlockedAirports();
    void Register(int airportId, const Airlines& airlines);
    void OnEventStarted(const LiveEvent& event);
    /// Those of the event's airlines that have their rows in this airport.
    void AddEventAirlines(const LiveEvent& event);
    void OnEventEnded(const LiveEvent& event);
    float ChangeSatisfaction(float delta);

    ReactiveCollection<Ptr<PlayerAirline>> _allAirlines, _currentAirportAirlines;
    std::map<int, Airlines> _airlinesByAirport;
    ReactiveProperty<float> _globalSatisfaction;
    ReactiveProperty<int> _globalRelationship{-1};
    Subject<Ptr<PlayerAirline>> _onAirlineUnlock;
    CompositeDisposable _liveEvents;
};

}  // namespace paxhaven
