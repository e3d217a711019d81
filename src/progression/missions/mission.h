#pragma once

#include "economy/rewards/reward_collection.h"
#include "engine/core/math.h"
#include "engine/core/subscription.h"
#include "progression/objectives/objective.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

class Mission;
class RedirectionAction;
class Sprite;

/// The table that a mission goes to. Stored by name.
ENUM(MissionType, Main, Secondary, Daily, Event);

/// Whether a mission may be drawn from its pool now. Nothing is remembered between two questions.
class MissionCondition : public Asset {
    REFLECTED(MissionCondition, Asset);

public:
    virtual bool IsFulfilled() const = 0;
    /// Whether it speaks of the airport in play rather than of the game: unfulfilled, its mission is neither drawn nor
    /// shown there, but kept with what it has counted for an airport where it holds.
    virtual bool HoldsPerAirport() const { return false; }
};

/// A goal of the missions screens: what it counts, its texts, the levels at which it may be drawn and what collecting
/// it pays. Each kind derives from it and makes its own Mission.
class MissionData : public ObjectiveData {
    REFLECTED(MissionData, ObjectiveData);

public:
    const Ref<Sprite>& Icon() const { return _icon; }
    const Ref<Sprite>& Frame() const { return _frame; }
    MissionType Type() const { return _type; }
    const std::vector<Ref<MissionCondition>>& Conditions() const { return _conditions; }
    int MinLevel() const { return _levelRange.x; }
    int MaxLevel() const { return _levelRange.y; }
    bool IsRetroactive() const { return _isRetroactive; }
    /// Shared by every mission made from this data; their own flags say whether they were collected.
    MissionRewardCollection& Rewards() const { return _rewards; }
    const Ref<RedirectionAction>& GetRedirectionAction() const { return _redirectionAction; }

    /// Every condition holds; a mission without conditions may always be drawn.
    bool AreConditionsFulfilled() const;
    bool AcceptsLevel(int level) const { return level >= MinLevel() && level <= MaxLevel(); }

    /// What already exists when the mission is retroactive, else 0.
    virtual float GetStartingProgress() const { return _isRetroactive ? GetRetroactiveStartingValue() : 0; }
    /// A new mission at its starting progress, not yet listening.
    virtual Ptr<Mission> CreateRuntimeObject() const = 0;
    /// A saved mission: made, then restored from its row. It listens unless it is complete.
    Ptr<Mission> CreateRuntimeObject(const MissionRow& row) const;

    /// The target counts whole things.
    float GetCompletion(float progress) const override { return AtMostOne(progress / Variable()); }

protected:
    /// The kind's mission, made at the starting progress.
    template <class Kind>
    Ptr<Mission> Made() const {
        return ObjectiveTracker::Create<Kind>(this, GetStartingProgress());
    }
    void CheckContent(ContentCheck& check) const override;

private:
    Ref<Sprite> _icon, _frame;
    MissionType _type = MissionType::Main;
    std::vector<Ref<MissionCondition>> _conditions;
    Vector2Int _levelRange{1, 99};
    bool _isRetroactive = false;
    mutable MissionRewardCollection _rewards;
    Ref<RedirectionAction> _redirectionAction;
};

/// One mission of a table. It listens from its start until it is complete, hands every change to the save, and
/// reports its completion to the manager one frame later. A kind moves its progress only through SetProgress and
/// IncrementProgress, and keeps what it listens to in Disposables.
class Mission : public Objective<MissionData, MissionRow> {
public:
    ~Mission() override;

    /// Everything that RegisterListeners starts.
    CompositeDisposable Disposables;
    ReactiveProperty<bool> IsCollected;
    /// Game time and real time, in Unix seconds; the real one is 0 when it was not recorded.
    std::int64_t StartTime = 0;
    std::int64_t StartTimeIRL = 0;

    /// That of the airport in play, or the one of events, which every airport shares.
    int AirportDatabaseId() const;
    MissionKey Key() const { return {Data().Id(), Data().Type() == MissionType::Event}; }

    void SetProgress(float progress) override;
    bool NeedToListen() const override { return !IsCompleted().Value(); }
    /// For good: what a listener adds to Disposables afterwards, even within the report that completed the mission,
    /// ends at once.
    void UnregisterListeners() override { Disposables.Dispose(); }
    /// Ends every listener for good: the mission has left its table.
    virtual void Dispose();

    /// Pays the rewards and saves the row. The manager asks first whether it may.
    void Collect();
    void SetCollected();

    MissionRow Save() const override;
    void Restore(const MissionRow& row) override;

    /// Completed and waiting for collection first, then in progress, then collected.
    int GetWeight() const;
    int CompareTo(const Mission& other) const { return GetWeight() - other.GetWeight(); }

protected:
    /// Whether the things that exist when listening starts count as news: only for a mission that has just started
    /// and whose starting progress does not already hold them. A restored mission's progress holds them already.
    bool CountsPresentItems() const { return !_restored && !Data().IsRetroactive(); }

    void Initialize(const Ref<const ObjectiveData>& data, float progress) override;
    void OnObjectiveCompleted() override;
    void SaveProgressChange() override;

private:
    Subscription _completion;
    bool _restored = false;
};

}  // namespace paxhaven
