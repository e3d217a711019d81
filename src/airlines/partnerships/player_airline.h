#pragma once

#include <optional>

#include "app/config/airlines/airline_event_objective_data.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class Airline;
class AirlineObjective;
class AirlinePassData;
struct AirlinePassSegment;
class DatabaseUserSave;
struct FlightPerformanceRow;
struct PlayerAirlineRow;
struct PlayerContractRow;

/// The player's standing with one airline in one airport. Only those of the current airport are initialised, and so
/// have a pass and unlock conditions.
class PlayerAirline {
public:
    static constexpr char PlayerPrefsLastRelationshipKey[] = "AirlineRelationship_";
    static constexpr char AirlineContractCompletionEvent[] = "airlines_contract_completed";

    /// A new one, which its maker saves. A default airline starts unlocked and active.
    PlayerAirline(const Ref<Airline>& airline, int airportId, bool initialize);
    explicit PlayerAirline(const PlayerAirlineRow& row);

    void Initialize();
    void InitializeObjectives();
    void Restore(DatabaseUserSave& save);
    PlayerAirlineRow Save() const;
    void Dispose();

    const std::string& AirlineId() const { return _airlineId; }
    int AirportId() const { return _airportId; }
    const Ref<Airline>& GetAirline() const { return _airline; }
    std::string ToString() const;
    /// Lists show the lightest first.
    int Weight() const;
    int CompareTo(const PlayerAirline& other) const { return Weight() - other.Weight(); }

    // The partnership.

    /// Whether it offers contracts, once it is unlocked.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive, bool refreshEngineDate);
    const ReadOnlyReactiveProperty<bool>& FavoriteAirline() const { return _favoriteAirline; }
    void SetFavorite(bool isFavorite);

    const ReadOnlyReactiveProperty<int>& Relationship() const { return _relationship; }
    int RelationshipAllTimeHigh() const { return _relationshipAllTimeHigh; }
    /// Stops at the bounds. The caller saves.
    void AddRelationship(int change);
    int LastRelationshipSeenInUI() const;
    void UpdateLastRelationshipSeenInUI() const;

    // Unlocking.

    const ReadOnlyReactiveProperty<bool>& IsUnlocked() const { return _isUnlocked; }
    /// Whether the conditions of the final terms are met.
    const ReadOnlyReactiveProperty<bool>& IsUnlockable() const { return _isUnlockable; }
    /// Those of both sets of terms.
    const ReactiveCollection<Ptr<AirlineObjective>>& Objectives() const { return _objectives; }
    Ptr<AirlineObjective> FindObjective(std::string_view id) const;

    /// These two are the running airline event's, or else the airline's own.
    AirlineUnlockTerms FirstAirportTerms() const;
    AirlineUnlockTerms SubsequentAirportsTerms() const;
    /// The first while it is unlocked nowhere, then the second.
    AirlineUnlockTerms FinalTerms() const;
    std::int64_t UnlockPriceFinal() const { return FinalTerms().Price; }
    Ref<CurrencyInfo> UnlockCurrencyFinal() const { return FinalTerms().Currency; }
    AirlineUnlockConditions UnlockConditionsFinal() const { return FinalTerms().Conditions; }
    /// Those of later airports come first.
    AirlineUnlockConditions UnlockConditionsAll() const;

    const std::optional<AirlineEventObjectiveData>& CurrentAirlineEventObjectiveData() const { return _eventTerms; }
    bool IsAirlineEventActive() const { return _eventTerms.has_value(); }
    void SetCurrentAirlineEvent(std::optional<AirlineEventObjectiveData> terms);

    // The pass.

    const Ptr<AirlinePassData>& PassData() const { return _passData; }
    const ReadOnlyReactiveProperty<std::int64_t>& PassExperience() const { return _passExperience; }
    const ReadOnlyReactiveProperty<int>& ExtraSegments() const { return _extraSegments; }
    /// These two do nothing unless it is unlocked and playable here. Experience stops at the current segment's end.
    void UpdatePassExperience(std::int64_t amount);
    void UpdatePassExtraSegments(int amount);

    /// Each airport in which it is unlocked opens a segment.
    int TotalAirlinesUnlockedCountWithoutExtraSegments() const { return _unlockCount; }
    int TotalAirlinesUnlockedCountWithExtraSegments() const { return _unlockCount + _extraSegments.Value(); }
    int AirlinePassSegmentCount() const;
    /// While no segment is open these give -1, null with a logged error, and 0.
    int GetCurrentSegmentIndex() const;
    const AirlinePassSegment* GetCurrentSegment() const;
    int GetMaxCurrentRank() const;
    bool HasReachedMaxSegment() const {
        return TotalAirlinesUnlockedCountWithExtraSegments() >= AirlinePassSegmentCount();
    }
    bool HasOnlyOneSegment() const { return AirlinePassSegmentCount() < 2; }

    // Contracts and flights.

    int ContractCount() const { return _contractCount; }
    int SuccessfulContractCount() const { return _successfulContractCount; }
    int FailedContractCount() const { return _failedContractCount; }
    /// The first one earns experience.
    void LogNewContract();
    /// Grants an ended contract's experience and bonus, each time: ask its CanCollectReward first.
    void CollectReward(PlayerContractRow& contract);
    static std::int64_t CalculateExperienceReward(const PlayerContractRow& contract);

    const ReadOnlyReactiveProperty<std::int64_t>& AirlineTotalPax() const { return _airlineTotalPax; }
    /// In satisfaction points.
    const ReadOnlyReactiveProperty<float>& AveragePaxSatisfaction() const { return _averagePaxSatisfaction; }
    const ReadOnlyReactiveProperty<int>& AirlineTotalFlights() const { return _airlineTotalFlights; }
    /// The caller of these two saves.
    void UpdatePaxInformation(int flightTotalPax, const FlightPerformanceRow& flightPerformance);
    void AddFlightToCount() { _airlineTotalFlights.SetValue(_airlineTotalFlights.Value() + 1); }

private:
    friend class PlayerAirlineManager;

    void OnUnlock();
    void ClearObjectives();
    void RestoreObjectives(DatabaseUserSave& save);
    void RefreshUnlockable();
    bool CanAdvancePass() const;
    void CompleteContract(const Ptr<PlayerContractRow>& contract, int relationshipChange, bool isBroken,
                          const std::vector<FlightPerformanceRow>& flights);

    std::string _airlineId;
    int _airportId = 0;
    Ref<Airline> _airline;
    bool _isActive = false;
    int _relationshipAllTimeHigh = 0;
    int _contractCount = 0, _successfulContractCount = 0, _failedContractCount = 0;
    int _unlockCount = 0;
    ReactiveProperty<int> _relationship, _airlineTotalFlights, _extraSegments;
    ReactiveProperty<bool> _isUnlocked, _isUnlockable, _favoriteAirline;
    ReactiveProperty<std::int64_t> _passExperience, _airlineTotalPax;
    ReactiveProperty<float> _averagePaxSatisfaction;
    std::optional<AirlineEventObjectiveData> _eventTerms;
    Ptr<AirlinePassData> _passData;
    ReactiveCollection<Ptr<AirlineObjective>> _objectives;
    Subscription _passFeed;
    CompositeDisposable _objectiveWatches;
};

}  // namespace paxhaven
