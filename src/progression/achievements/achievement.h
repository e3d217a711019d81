#pragma once

#include "app/config/settings/progression_settings.h"
#include "engine/core/date_time.h"
#include "engine/core/subscription.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

class Achievement;
class Airline;
class AirportData;

/// What has a progress to show.
class IHasProgress {
public:
    virtual ~IHasProgress() = default;
    virtual const ReadOnlyReactiveProperty<float>& Progress() const = 0;
};

class IAchievement : public IHasProgress {
public:
    /// Subscribes to whatever moves the progress, and adds every subscription to the achievement's Disposable.
    virtual void ObserveProgressUpdate() = 0;
};

/// An achievement that exists only where its airline is one of the player's.
class IRequireAirline {
public:
    virtual ~IRequireAirline() = default;
    virtual Ref<Airline> GetAirline() const = 0;
};

/// One rung of an achievement: open, then completed once the progress reaches its objective, then collected.
class AchievementStep {
public:
    AchievementStep(Achievement& owner, const AchievementStepData& data);

    /// Every step of every achievement, as it completes and as its rewards are collected.
    static Observable<AchievementStep*> OnComplete();
    static Observable<AchievementStep*> OnCollect();

    Achievement& GetAchievement() const { return *_achievement; }
    float Objective() const { return _objective; }
    AchievementRank Rank() const { return _rank; }
    const std::string& RankTier() const { return _rankTier; }
    const std::vector<Ptr<Reward>>& Rewards() const { return _rewards; }
    bool Completed() const { return _completed; }
    bool Collected() const { return _collected; }
    bool CanBeCollected() const { return _completed && !_collected; }
    /// In UTC; nothing while the step is open.
    const std::optional<DateTime>& CompletionDate() const { return _completionDate; }
    std::string Description() const;

    /// Dates the completion now. The achievement calls it on open steps only.
    void SetCompleted();
    /// Grants every reward, as an achievement's. Ask CanBeCollected first.
    void SetCollected();
    void Restore(const AchievementStepRow& row);
    void Reset();
    void RestoreRewards(bool collected);

private:
    Achievement* _achievement;
    float _objective;
    bool _completed = false;
    bool _collected = false;
    std::optional<DateTime> _completionDate;
    std::vector<Ptr<Reward>> _rewards;
    AchievementRank _rank;
    std::string _rankTier;
};

/// A long-term goal: one progress, which only grows, and a ladder of steps. The kinds differ only in what moves the
/// progress; AchievementData::Create makes them.
class Achievement : public IAchievement {
public:
    ~Achievement() override;
    Achievement(const Achievement&) = delete;

    /// Each achievement after every change of its progress, and after a reset.
    static Observable<Achievement*> OnUpdate();

    /// Binds a new kind to its definition and makes its steps.
    template <class Kind>
    static Ptr<Kind> Make(const AchievementData& data) {
        const auto kind = paxhaven::Make<Kind>();
        kind->Bind(data);
        kind->Initialize();
        return kind;
    }

    const std::vector<Ptr<AchievementStep>>& Steps() const { return _steps; }
    const ReadOnlyReactiveProperty<float>& Progress() const override { return _progress; }
    const AchievementData& Data() const { return *_data; }
    CompositeDisposable& Disposable() { return _disposable; }
    const std::string& Id() const { return _data->Id(); }
    const Ref<Sprite>& Icon() const { return _data->Icon(); }
    /// Every step is completed.
    bool Completed() const;
    /// Empty for an achievement of every airport.
    const Ref<AirportData>& Airport() const { return _airport; }

    /// The only way the progress moves: it never falls, and an equal value changes nothing.
    void SetProgress(float value);
    /// The open step of the smallest objective; once all are completed, the one of the largest.
    AchievementStep& GetCurrentStep() const;

    virtual std::string GetTitle() const;
    virtual std::string GetDescription(const AchievementStep& step) const;

    /// One row for each step.
    std::vector<AchievementStepRow> Save() const;
    /// Takes this achievement's rows; one whose objective no step has is skipped.
    void Restore(const std::vector<AchievementStepRow>& rows);
    /// Back to nothing, for the developers. The kind goes on listening as it did.
    void Reset();
    /// Ends the kind's subscriptions.
    void Dispose() { _disposable.Dispose(); }

protected:
    Achievement() = default;

private:
    void Bind(const AchievementData& data);
    void Initialize();

    std::vector<Ptr<AchievementStep>> _steps;
    ReactiveProperty<float> _progress{0.0F};
    Ref<const AchievementData> _data;
    CompositeDisposable _disposable;
    Ref<AirportData> _airport;
};

/// The base of each kind, with its own definition class.
template <class TData>
class AchievementOf : public Achievement {
public:
    /// Null when the definition is of another class.
    const TData* GetData() const { return dynamic_cast<const TData*>(&Data()); }
};

/// The definition class of a kind that has no settings of its own: `KindData` makes `Kind`.
#define PLAIN_ACHIEVEMENT_DATA(Kind)                  \
    class Kind##Data final : public AchievementData { \
        REFLECTED(Kind##Data, AchievementData);       \
        Ptr<Achievement> Create() const override {    \
            return Achievement::Make<Kind>(*this);    \
        }                                             \
    };                                                \
    REFLECT(Kind##Data)

/// Each "#PLACEHOLDER" of a text becomes the value.
std::string ReplacePlaceholder(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace paxhaven
