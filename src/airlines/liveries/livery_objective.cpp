/*
 * Counts fleet events towards one livery and hands it over when it is collected or bought.
 * SetProgress raises the counter and tells the subjects that all objectives share, while
 * ReadyToCollect catches up at the end of the frame. Collect gives the reward, puts the livery on
 * the airline, then starts another round or closes the objective; skipping pays first and takes
 * the same path. The object must be held by a shared pointer before any of this, as the signals
 * use shared_from_this.
 */
#include "airlines/liveries/livery_objective.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/statics.h"
#include "engine/locale/translations.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

namespace {

Static<Subject<Ptr<LiveryObjective>>> onUpdate, onComplete, onCollect;

}  // namespace

LiveryObjective::LiveryObjective(const Ref<LiveryObjectiveData>& data, const Ref<Livery>& livery)
    : _data(data), _liveryReward(Make<AircraftLiveryReward>(livery)) {
    // _collected is read when the frame ends, not when the progress changes, so Collect and
    // Restore may set it after they touch _progress.
    _readiness =
        _progress.ThrottleToEndOfFrame().Subscribe([this] { _readyToCollect.SetValue(Completed() && !_collected); });
}

Observable<Ptr<LiveryObjective>> LiveryObjective::OnUpdate() {
    return *onUpdate;
}

Observable<Ptr<LiveryObjective>> LiveryObjective::OnComplete() {
    return *onComplete;
}

Observable<Ptr<LiveryObjective>> LiveryObjective::OnCollect() {
    return *onCollect;
}

const Ref<Livery>& LiveryObjective::GetLivery() const {
    return _liveryReward->GetLivery();
}

void LiveryObjective::ObserveProgressUpdate() {
    _source = _data->Events().Subscribe([this](const FleetEvent& event) {
        if (_data->IsValid(event)) AddProgress(1);
    });
}

// An equal or lower value is ignored without a signal. With a target of 5, going from 4 to 5
// signals completion, and so does going from 5 to 6.
void LiveryObjective::SetProgress(float progress) {
    if (progress <= _progress.Value()) return;
    _progress.SetValue(progress);
    (Completed() ? onComplete : onUpdate)->OnNext(shared_from_this());
}

void LiveryObjective::Collect(const std::string& airlineId, bool skipped) {
    const Livery& livery = *GetLivery();
    _liveryReward->Collect(RewardOrigin::LiveryObjective);
    SetLiveryAirline(airlineId);
    // The count goes up whether or not the objective repeats. With a maximum of 3, a repeatable
    // one resets after rounds 1 and 2 and closes at the third.
    if (++_collectedCount < MaxCompletionTime() && IsRepeatable()) {
        Reset();
    } else {
        // The progress has not changed, so the notification is forced to have ReadyToCollect
        // worked out again and turn false.
        _progress.SetValueAndForceNotify(_progress.Value());
        _collected = true;
    }
    onCollect->OnNext(shared_from_this());
    if (skipped) {
        PlayerLiveryManager::EventOnUnlockLiverySkipObjective(livery, "aircraft_livery_unlock_livery_objective_skipped",
                                                              SkipPrice());
    } else {
        PlayerLiveryManager::EventOnUnlockLivery(livery, "aircraft_livery_unlock_objective_completed");
    }
}

void LiveryObjective::SetLiveryAirline(const std::string& airlineId) const {
    const Livery& livery = *GetLivery();
    const FleetPair pair{airlineId, livery.GetAircraftModel()->Id()};
    PlayerLiveryManager& liveries = PlayerLiveryManager::Instance();
    // In random mode setting a livery toggles it, and a second copy must not take the first out of the draw.
    if (!liveries.IsLiveryAssignedInAirline(livery.Id(), pair)) liveries.TrySetLivery(pair, livery.Id());
}

bool LiveryObjective::SkipLiveryObjective(const std::string& airlineId) {
    if (!IsSkippable()) {
        Logs::Livery.Error().Write("Livery Objective {} is not skippable!", Id());
        return false;
    }
    FinancialOperation operation = FinancialOperation::FromCurrencyOperation(
        SkipPrice(), FinancialOperationId::LiveryObjectiveReward, FinancialOperationCategory::SkipLiveryObjective);
    if (!CurrencyManager::Pay(operation, Translations::Translate("FloatingText/Livery/SkipObjectiveFundsError"), true))
        return false;
    // Collecting saves the row.
    ++_skippedCount;
    Collect(airlineId, true);
    return true;
}

void LiveryObjective::Reset() {
    // Written directly, since SetProgress refuses to go down. With a target of 5, a progress of 7
    // leaves 2; a round skipped at 2 would give -3 and starts from 0.
    _progress.SetValue(std::max(_progress.Value() - _data->Objective(), 0.0F));
    _liveryReward->IsCollected.SetValue(false);
    _collected = false;
    onUpdate->OnNext(shared_from_this());
}

LiveryObjectiveRow LiveryObjective::Save() const {
    return {Id(), GetLivery()->Id(), _progress.Value(), _collected, _collectedCount, _skippedCount};
}

// Sets the values without signalling OnUpdate or OnComplete, so loading does not look like new
// progress.
void LiveryObjective::Restore(const LiveryObjectiveRow& savedData) {
    _progress.SetValue(savedData.Progress);
    _collected = savedData.Collected;
    _collectedCount = savedData.CollectedCount;
    _skippedCount = savedData.SkippedCount;
    _liveryReward->IsCollected.SetValue(savedData.Collected);
}

}  // namespace paxhaven
