#pragma once

#include "airlines/liveries/livery_objective_data.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class AircraftLiveryReward;
struct LiveryObjectiveRow;

/// The player's progress towards one livery. It goes on counting after it is complete or collected.
class LiveryObjective final : public std::enable_shared_from_this<LiveryObjective> {
public:
    LiveryObjective(const Ref<LiveryObjectiveData>& data, const Ref<Livery>& livery);

    /// Of every objective. A change of progress is told by one of the first two.
    static Observable<Ptr<LiveryObjective>> OnUpdate();
    static Observable<Ptr<LiveryObjective>> OnComplete();
    static Observable<Ptr<LiveryObjective>> OnCollect();

    const std::string& Id() const { return _data->Id(); }
    const LiveryObjectiveData& Data() const { return *_data; }
    const Ref<Livery>& GetLivery() const;
    bool IsRepeatable() const { return _data->Repeatable(); }
    bool IsSkippable() const { return _data->Skippable(); }
    const CurrencyOperationInfo& SkipPrice() const { return _data->SkipPrice(); }
    int MaxCompletionTime() const { return _data->MaxCompletionTime(); }
    bool IsPremium() const { return _data->SubObjectiveList().empty(); }
    std::string GetDescription() const { return _data->GetDescription(*GetLivery()); }

    const ReadOnlyReactiveProperty<float>& Progress() const { return _progress; }
    float ProgressValue() const { return _progress.Value() / _data->Objective(); }
    bool Completed() const { return _progress.Value() >= _data->Objective(); }
    /// It follows at the end of the frame.
    const ReadOnlyReactiveProperty<bool>& ReadyToCollect() const { return _readyToCollect; }
    /// For good: a repeatable one only after its last round.
    bool Collected() const { return _collected; }
    int CollectedCount() const { return _collectedCount; }
    int SkippedCount() const { return _skippedCount; }

    void ObserveProgressUpdate();
    void StopListening() { _source = {}; }
    /// These three never lower the progress.
    void AddProgress(float progressIncrement) { SetProgress(_progress.Value() + progressIncrement); }
    void SetProgress(float progress);
    void SetCompleted() { SetProgress(_data->Objective()); }

    /// Unlocks the livery and gives it to that airline: ask ReadyToCollect first.
    void Collect(const std::string& airlineId, bool skipped);
    /// Buys it. False when it is not for sale or the player is short.
    bool SkipLiveryObjective(const std::string& airlineId);
    /// Gives the livery to that airline's model, in the pair's mode, unless it wears it already.
    void SetLiveryAirline(const std::string& airlineId) const;

    LiveryObjectiveRow Save() const;
    void Restore(const LiveryObjectiveRow& savedData);

private:
    /// Starts the next round with what was left over.
    void Reset();

    Ref<LiveryObjectiveData> _data;
    Ptr<AircraftLiveryReward> _liveryReward;
    ReactiveProperty<float> _progress;
    ReactiveProperty<bool> _readyToCollect;
    bool _collected = false;
    int _collectedCount = 0, _skippedCount = 0;
    Subscription _readiness, _source;
};

}  // namespace paxhaven
