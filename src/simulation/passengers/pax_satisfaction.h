#pragma once

#include <array>
#include <optional>
#include <span>

#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_dictionary.h"
#include "engine/reactive/reactive_property.h"
#include "simulation/passengers/area.h"

namespace paxhaven {

class AirlinePaxSatisfaction;

ENUM(SatisfactionEvent, DelayWarning, PathfindingResult, SpeedResult, DensityResult, LookingForServiceTag,
     GoingToServiceBuildable, ServiceBuildableIsFull, RollFailed, RollSatisfied, TimeOutRoll, HygieneResult);
ENUM(RollState, NotTriggered, Success, Failed);
/// What a passenger does between security and boarding.
ENUM(TerminalStatus, NotApplicable, Roaming, Searching, UsingService, Sitting, Done);

/// Something that a passenger met. It is about a service or about an area.
struct PAXSatisfactionEvent {
    PaxThoughtState GetThoughtState() const;
    std::optional<PaxThoughtTarget> GetThoughtTarget() const;
    bool operator==(const PAXSatisfactionEvent&) const = default;

    SatisfactionEvent Event{};
    float Value = 0;
    Ref<PaxServiceConfig> PaxService;
    std::string BuildableId;
    std::optional<paxhaven::Area> Area;
};

struct PAXSatisfactionServiceExpectation {
    Ref<PaxServiceConfig> PaxService;
    float Ratio = 0;
    int MaximumRolls = 0;
};

/// One wish for a service. A passenger draws several and a catch-up makes thousands of passengers, so a roll is
/// plain values: its stream of changes is made only once something follows it.
struct PAXSatisfactionRoll {
    bool IsPending() const { return State == RollState::NotTriggered; }
    /// Each update of the roll, from the next one on.
    Observable<Unit> ObserveChange() const;

    Ref<PaxServiceConfig> TargetPaxService;
    RollState State = RollState::NotTriggered;
    /// The kind of building that fulfilled it.
    std::string BuildableId;
    float Score = 0;

private:
    friend class PAXSatisfaction;
    mutable std::optional<Subject<Unit>> _changed;
};

/// A count of people or of seconds, and its worth from 0 to 1.
struct AreaJudgement {
    std::int64_t Measure = 0;
    float Satisfaction = 0;
};

/// The last judgement of each area, in the order the areas were first judged. A passenger holds three of these and a
/// catch-up makes thousands of passengers: they take no allocation, and their stream of changes is made only once
/// something follows it.
class AreaJudgements {
public:
    using Entry = std::pair<Area, AreaJudgement>;

    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }
    int Count() const { return static_cast<int>(_count); }
    bool ContainsKey(Area area) const { return Find(area) != end(); }
    /// Throws when the area has not been judged.
    const AreaJudgement& operator[](Area area) const;
    AreaJudgement GetValueOrDefault(Area area) const { return ContainsKey(area) ? (*this)[area] : AreaJudgement{}; }

    void Set(Area area, AreaJudgement judgement);
    void Clear() { _count = 0; }
    /// Each judgement set from now on.
    Observable<Entry> ObserveSet() const;

private:
    const Entry* Find(Area area) const;

    /// More than there are areas.
    std::array<Entry, 8> _entries{};
    std::size_t _count = 0;
    mutable std::optional<Subject<Entry>> _set;
};

/// What one passenger expects of the terminal, what it met, and the points that this is worth.
class PAXSatisfaction {
public:
    /// Those who came this long ago, in a catch-up, get plain expectations that cost less to draw.
    static constexpr std::int64_t TimeForSimplePaxSatisfaction = 1296000;

    using Judgement = AreaJudgement;
    using Judgements = AreaJudgements;

    PAXSatisfaction(const AirlinePaxSatisfaction& profile, std::int64_t spawnTime, std::int64_t now, bool onDeparture);

    int PointsServices() const { return _pointsServices; }
    int PointsTerminal() const { return _pointsTerminal; }
    int TotalPoints() const { return _pointsServices + _pointsTerminal; }
    float PathfindingRatio() const { return _pathfindingRatio; }
    float SpeedRatio() const { return _speedRatio; }
    float DensityRatio() const { return _densityRatio; }
    /// By the id of the service.
    const OrderedMap<std::string, PAXSatisfactionServiceExpectation>& Expectations() const { return _expectations; }

    TerminalStatus CurrentStatus() const { return _currentStatus; }
    void ChangeStatus(TerminalStatus status) { _currentStatus = status; }
    const ReactiveCollection<PAXSatisfactionEvent>& EventsHistory() const { return _eventsHistory; }
    void AddEvent(PAXSatisfactionEvent event) { _eventsHistory.Add(std::move(event)); }

    // Services. A buildable's id is that of its kind.
    std::span<const PAXSatisfactionRoll> ServiceRolls() const { return _serviceRolls; }
    /// Null when none is left.
    PAXSatisfactionRoll* NextPendingRoll();
    void UpdateRoll(PAXSatisfactionRoll& roll, RollState state, float score, const std::string& buildableId = {});
    int UsesOf(const std::string& buildableId) const;
    bool HasAlreadyUsedBuildableId(const std::string& buildableId) const { return UsesOf(buildableId) > 0; }
    bool CanUseBuildableId(const std::string& buildableId, int maximumUsages) const {
        return UsesOf(buildableId) < std::max(maximumUsages, 1);
    }
    std::optional<int> HygieneScore() const { return _hygieneScore; }
    void SetHygieneScore(int score) { _hygieneScore = score; }

    // The terminal.
    const Judgements& AreaDensitySatisfaction() const { return _areaDensitySatisfaction; }
    const Judgements& AreaSpeedSatisfaction() const { return _areaSpeedSatisfaction; }
    const Judgements& AreaPathfindingSatisfaction() const { return _areaPathfindingSatisfaction; }
    void SetDensitySatisfaction(Area area, int passengers, float satisfaction);
    void SetSpeedSatisfaction(Area area, std::int64_t waitingSeconds, float satisfaction);
    void SetPathfindingSatisfaction(Area area, int value, float satisfaction);
    int GetDensityPax(Area area) const;

    /// With an area, its worth from 0 to 1. Without, the points of all of them.
    float GetDensitySatisfaction(std::optional<Area> area = {}) const;
    float GetSpeedSatisfaction(std::optional<Area> area = {}) const;
    /// Walking always earns its full share.
    float GetPathfindingSatisfaction() const { return _pathfindingRatio * static_cast<float>(_pointsTerminal); }
    float GetSatisfactionForEvent(const PaxServiceConfig& service) const;
    float GetTotalSatisfaction(bool recalculate) const;

    static float CalculateRawTerminalSatisfaction(std::span<const float> values, float ratio, int points);
    static float CalculateRawServiceSatisfactionScore(float sum, int maximumRolls, float ratio, int points);

    /// Frees all but the last total, the ratios and the points.
    void SimulationFlightProcessed();

private:
    void VaryExpectations(const AirlinePaxSatisfaction& profile);
    void DrawRolls(int maximumSameRollsInARow);
    void ShuffleAllRolls();
    void Judge(Judgements& judgements, SatisfactionEvent event, Area area, Judgement judgement);
    float Worth(const Judgements& judgements, std::optional<Area> area, float ratio) const;

    int _pointsServices, _pointsTerminal;
    float _pathfindingRatio, _speedRatio, _densityRatio;
    OrderedMap<std::string, PAXSatisfactionServiceExpectation> _expectations;
    std::vector<PAXSatisfactionRoll> _serviceRolls;
    std::map<std::string, int> _buildablesUsedCount;
    Judgements _areaDensitySatisfaction, _areaSpeedSatisfaction, _areaPathfindingSatisfaction;
    std::optional<int> _hygieneScore;
    TerminalStatus _currentStatus = TerminalStatus::NotApplicable;
    ReactiveCollection<PAXSatisfactionEvent> _eventsHistory;
    mutable std::optional<float> _totalSatisfaction;
};

}  // namespace paxhaven
