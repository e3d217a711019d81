/*
 * Turns a remote list of ids into active configurations, and those into player rewards that are
 * claimed and written back to the reward table. The game's configurations have to be set before
 * the remote list comes, and the list has to come before rows are restored or rewards added, since
 * each step looks ids up in what the one before it filled. _playerRewards holds all that the
 * player has, while _collectable is the claimable part, rebuilt from it and then emptied one type
 * at a time. Claims go through CollectRecurringReward, which grants, saves, logs and then
 * announces.
 */
#include "economy/recurring/recurring_reward_manager.h"

#include "economy/recurring/recurring_reward_popup.h"
#include "economy/rewards/reward.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/reflect/reflect.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "platform/remote/remote_config_service.h"
#include "save/gateway/save_table.h"
#include "save/tables/reward_table.h"
#include "services/analytics/events/economy_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/remote/remote_config_manager.h"
#include "ui/shell/post_load/relayn_state_factory.h"

namespace paxhaven {

// Nothing in this class assigns these three, apart from the colour's white default; their values
// come in through reflection.
REFLECT(RecurringRewardManager, _globalConfiguration, _autoPlanningRecurringReward, _selectedTextColor);

namespace {

// Shared by the whole program and not tied to the manager's instance, so a subscriber need not
// wait for the manager to exist.
Static<Subject<RecurringRewardType>> rewardCollected;

// Looked up on each call, so no reference to the table is kept between operations.
RewardTable& Table() {
    return Saved<RewardTable>();
}

/// The name of a JSON value's kind, as the log gives it.
std::string KindName(const Json& json) {
    // Signed and unsigned integers share one name, as the sign is of no use in the log. Arrays and
    // objects fall to the default, but the caller has dealt with both before it asks.
    switch (json.type()) {
        case Json::value_t::null: return "Null";
        case Json::value_t::boolean: return "Boolean";
        case Json::value_t::string: return "String";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "Integer";
        case Json::value_t::number_float: return "Float";
        default: return "Undefined";
    }
}

}  // namespace

Observable<RecurringRewardType> RecurringRewardManager::RewardCollected() {
    return *rewardCollected;
}

// Appends, so a second call extends the list and replaces nothing. It has to run before the remote
// list arrives, because ids are matched against these configurations at that moment and not again
// later.
void RecurringRewardManager::SetGameRecurringRewards(const GameRecurringRewards& rewards) {
    for (const auto& configuration : rewards.RecurringRewardConfigurations())
        _gameConfigurations.push_back(configuration);
}

// AddTo ties the subscription to this object, which the callback captures as a bare pointer.
void RecurringRewardManager::Initialize() {
    RemoteConfigManager::ObserveRemoteConfigRetrieved()
        .Subscribe([this](const Ptr<RuntimeConfig>& config) { OnRemoteConfigRetrieved(*config); })
        .AddTo(this);
}

void RecurringRewardManager::OnRemoteConfigRetrieved(const RuntimeConfig& config) {
    // The fallback is an object, so getting it back ends in the object branch below and not in the
    // empty one.
    const std::string text = config.GetJson(std::string(RemoteConfigKey), "{}");
    const auto log = Logs::RecurringReward.Error();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        log.Write("Recurring Reward Json is null or empty!");
    } else {
        const Json json = ParseOutsideJson(text);
        // Has to come before the tests of kind: a discarded value is neither object nor array, and
        // would otherwise be logged as an unexpected type without its text.
        if (json.is_discarded()) {
            log.Write("Recurring Reward Json is not valid: " + text);
        } else if (json.is_object()) {
            log.Write("Recurring Reward Json is an object ({}), expected an array [] or non-empty data.");
        } else if (!json.is_array()) {
            log.Write(fmt::format("Recurring Reward Json has unexpected type: {}, expected array [].", KindName(json)));
        } else {
            for (const Json& item : json) {
                // One bad entry costs only itself; the ids after it are still read.
                if (!item.is_string()) {
                    log.Write("Recurring Reward Json holds an id that is no text: " + item.dump());
                    continue;
                }
                // An id that the game has no configuration for is passed over without a log, so a
                // remote list may name rewards that this build does not know.
                if (const auto configuration = GetConfigurationById(item.get<std::string>()))
                    _activeConfigurations.push_back(configuration);
            }
        }
    }
    // Reached whatever became of the list: even a rejected one leaves a shop global for Restore to
    // fill and an entry in the scheduler.
    RelaynScheduler::Instance().Register(RegisterFirstFlowFinished());
    _shopRecurringRewardGlobal = Make<ShopRecurringRewardGlobal>(_globalConfiguration);
}

// The grant goes through the active configurations, so it takes effect only if the remote list has
// come and names this id. Otherwise AddRecurringReward logs, and the false that it returns is
// dropped.
void RecurringRewardManager::OnNewSave() {
    if (_autoPlanningRecurringReward) AddRecurringRewardAutoPlanningCoupon(_autoPlanningRecurringReward->Id());
}

void RecurringRewardManager::Restore(const std::vector<RecurringRewardRow>& rows) {
    if (_shopRecurringRewardGlobal) {
        // Without a saved row the global keeps the state that it was made with.
        if (const auto row = Table().FetchRecurringGlobalRow(_shopRecurringRewardGlobal->Id()))
            _shopRecurringRewardGlobal->Restore(*row);
    }
    for (const RecurringRewardRow& row : rows) {
        // A reward that is already there, from an earlier grant or an earlier row with the same
        // id, is updated in place. Pointers to it held in _collectable therefore stay valid.
        if (const Ptr<RecurringReward> owned = GetPlayerRecurringReward(row.Id)) {
            owned->Restore(row);
            continue;
        }
        // One that this run does not switch on stays in the save, for a later run that does.
        if (!IsRecurringRewardRetrieved(row.Id)) continue;
        // Cannot come back null, as the line above has just found the id in the same list. That
        // test is the quiet one; asking here first would log an error for each row that is
        // switched off.
        const auto reward = Make<RecurringReward>(GetRetrievedRecurringRewardConfiguration(row.Id));
        reward->Restore(row);
        _playerRewards.emplace(row.Id, reward);
    }
}

bool RecurringRewardManager::AddRecurringRewardToActiveAndCollectable(const std::string& id) {
    return AddRecurringReward(id, true);
}

bool RecurringRewardManager::AddRecurringRewardAutoPlanningCoupon(const std::string& id) {
    return AddRecurringReward(id, false);
}

// Adds a reward that the player lacks, or extends one that the player has. addCycle matters only
// in the second case: a first purchase takes the total that its configuration gives, and the next
// one raises it. True means that the id is active, not that something changed, so a coupon that is
// already owned also returns true.
bool RecurringRewardManager::AddRecurringReward(const std::string& id, bool addCycle) {
    const auto found = std::ranges::find(_activeConfigurations, id, [](const auto& config) { return config->Id(); });
    if (found == _activeConfigurations.end()) {
        Logs::RecurringReward.Error().Write("No recurring reward found with id " + id + " when adding to player!");
        return false;
    }
    // Completed rewards are not taken out of _playerRewards, so buying a finished one again lands
    // here and extends the old object.
    if (const Ptr<RecurringReward> owned = GetPlayerRecurringReward(id)) {
        if (addCycle) {
            owned->IncreaseTotalRecurringReward();
            Table().UpdateRecurringReward(owned->Save());
        }
    } else {
        const auto reward = Make<RecurringReward>(*found);
        Table().AddNewRecurringReward(reward->Save());
        _playerRewards.emplace(id, reward);
    }
    // Makes a fresh purchase show up in _collectable at once, without waiting for the next
    // collection pass.
    PrepareRecurringRewardsForCollectionIfNeeded();
    return true;
}

Ptr<RecurringReward> RecurringRewardManager::GetPlayerRecurringReward(const std::string& id) const {
    return _playerRewards.contains(id) ? _playerRewards.at(id) : nullptr;
}

// Searches all that the game defines, switched on or not, and returns an empty reference without
// logging when there is none.
Ref<RecurringRewardConfiguration> RecurringRewardManager::GetConfigurationById(const std::string& id) const {
    return FindById(_gameConfigurations, id);
}

Ref<RecurringRewardConfiguration> RecurringRewardManager::GetRetrievedRecurringRewardConfiguration(
    const std::string& id) const {
    const Ref<RecurringRewardConfiguration> found = FindById(_activeConfigurations, id);
    if (!found)
        Logs::RecurringReward.Error().Write("No available recurring reward configuration found for ID: '" + id + "'");
    return found;
}

bool RecurringRewardManager::IsRecurringRewardRetrieved(const std::string& id) const {
    return static_cast<bool>(FindById(_activeConfigurations, id));
}

// Asks the rewards themselves and not _collectable, so the answer does not depend on when that
// list was last rebuilt. False when the player has none.
bool RecurringRewardManager::HasAvailableRecurringReward() const {
    return std::ranges::any_of(_playerRewards, [](const auto& entry) { return entry.second->CanClaimReward(); });
}

// Starts from an empty list, so a reward that can no longer be claimed drops out. The fewest
// remaining come first, and the stable sort keeps ties in the map's order: 5, 2 and 5 left become
// 2, 5, 5.
void RecurringRewardManager::PrepareRecurringRewardsForCollectionIfNeeded() {
    _collectable.clear();
    std::vector<Ptr<RecurringReward>> open;
    for (const auto& [id, reward] : _playerRewards)
        if (!reward->Completed()) open.push_back(reward);
    std::ranges::stable_sort(open, {}, &RecurringReward::RemainingRewardCount);
    for (const Ptr<RecurringReward>& reward : open)
        if (reward->CanClaimReward()) _collectable.push_back(reward);
}

void RecurringRewardManager::HandleAvailableRecurringRewardsCollection() {
    PrepareRecurringRewardsForCollectionIfNeeded();
    if (_collectable.empty()) return;
    const auto subscriptions = ShopRecurringRewardToCollect();
    if (!subscriptions.empty() && _shopRecurringRewardGlobal) {
        // Has to precede the view model, which copies the streak's index when it is built.
        RecurringRewardUtils::TryUpdateStreak(*_shopRecurringRewardGlobal);
        // Grants nothing yet. The subscriptions stay in _collectable, and the callback filters
        // them out again when it runs instead of using the list shown.
        _popupViewModel.SetValue(
            Make<RecurringRewardPopupViewModel>(RecurringRewardViewModelFactory::GetRecurringRewardViewModel(
                *_shopRecurringRewardGlobal, subscriptions, [this] { CollectShopSubscriptionRewardsToCollect(); })));
    }
    // The loop walks a separate vector, because a RewardCollected subscriber may add a reward and
    // so rebuild _collectable in the middle of it. Coupons take no streak bonus, hence the factor
    // of 1.
    for (const Ptr<RecurringReward>& coupon : AutoPlanningConsumableToCollect())
        if (ValidateRewardForCollection(coupon)) CollectRecurringReward(*coupon, 1.0F);
    RemoveFromCollectable(RecurringRewardType::AutoPlanningConsumable);
}

RelaynEntry RecurringRewardManager::RegisterFirstFlowFinished() {
    RelaynState state = RelaynStateFactory::ReadyWhenHomepageOnTop();
    // Evaluated when the scheduler asks, so rewards restored or bought after registration count
    // too. With nothing to claim the entry expires instead of waiting.
    state.Add([this] { return HasAvailableRecurringReward() ? RelaynStatus::Ready : RelaynStatus::Expired; });
    return {.IsRunningObservable =
                [this] {
                    // Deferred so that collecting happens on subscription and not when the entry
                    // is built. The value follows as soon as the call returns; it does not wait
                    // for the popup to close.
                    return Observable<bool>::Defer([this] {
                        HandleAvailableRecurringRewardsCollection();
                        return Observable<bool>::Return(true);
                    });
                },
            .Priority = RelaynPriority::RecurringReward,
            .State = std::move(state),
            .Method = "RecurringRewardManager.HandleAvailableRecurringRewardsCollection"};
}

std::vector<Ptr<RecurringReward>> RecurringRewardManager::AutoPlanningConsumableToCollect() const {
    std::vector<Ptr<RecurringReward>> found;
    for (const auto& reward : _collectable)
        if (reward->GetRecurringRewardType() == RecurringRewardType::AutoPlanningConsumable) found.push_back(reward);
    return found;
}

std::vector<Ptr<RecurringReward>> RecurringRewardManager::ShopRecurringRewardToCollect() const {
    std::vector<Ptr<RecurringReward>> found;
    for (const auto& reward : _collectable)
        if (reward->GetRecurringRewardType() == RecurringRewardType::ShopSubscription) found.push_back(reward);
    return found;
}

void RecurringRewardManager::CollectShopSubscriptionRewardsToCollect() {
    // Read once, ahead of the claims and of the new timestamp, so that all subscriptions of one
    // popup get the same bonus: at 1.5, two of them both pay 1.5 times.
    const float multiplier = _shopRecurringRewardGlobal ? _shopRecurringRewardGlobal->GetStreakMultiplier() : 1.0F;
    for (const Ptr<RecurringReward>& subscription : ShopRecurringRewardToCollect())
        if (ValidateRewardForCollection(subscription)) CollectRecurringReward(*subscription, multiplier);
    if (_shopRecurringRewardGlobal) RecurringRewardUtils::UpdateStreakLastClaimedTimestamp(*_shopRecurringRewardGlobal);
    RemoveFromCollectable(RecurringRewardType::ShopSubscription);
}

// Repeated at the moment of collection, since a popup may stay open long after _collectable was
// built. Whether a claim is due was settled when that list was made.
bool RecurringRewardManager::ValidateRewardForCollection(const Ptr<RecurringReward>& reward) {
    if (!reward) {
        Logs::RecurringReward.Error().Write("Recurring Reward is null. Cannot be collected!");
        return false;
    }
    if (reward->Completed()) {
        Logs::RecurringReward.Error().Write("Recurring Reward " + reward->Id() +
                                            " is already completed. Cannot collect.");
        return false;
    }
    return true;
}

// The order matters. The current reward is read before the update moves the claim on, and it is
// copied so that the multiplier works on an object of its own. The row is saved after the update
// so that it records the claim, and subscribers hear of it last, when reward and save agree.
Ptr<Reward> RecurringRewardManager::CollectRecurringReward(RecurringReward& reward, float multiplier) {
    const Ptr<Reward> granted = reward.GetCurrentReward().GetReward()->Copy();
    granted->CollectStreak(RewardOrigin::RecurringReward, multiplier);
    reward.UpdateRewardAfterCollection();
    Table().UpdateRecurringReward(reward.Save());
    SendCollectAnalytics(reward, multiplier);
    rewardCollected->OnNext(reward.GetRecurringRewardType());
    return granted;
}

void RecurringRewardManager::SendCollectAnalytics(const RecurringReward& reward, float multiplier) const {
    switch (reward.GetRecurringRewardType()) {
        case RecurringRewardType::AutoPlanningConsumable:
            VelkorAnalytics::LogEvent(AutoPlanningRecurringRewardCollectEvent(reward.Id()));
            return;
        case RecurringRewardType::ShopSubscription: {
            const Ref<CurrencyInfo> currency = reward.GetRecurringRewardCurrencyInfo();
            // Sent after the claim has been counted, so one is added to give the count before it:
            // with 2 left now, the event says 3. A missing global is reported as a streak of 0.
            VelkorAnalytics::LogEvent(ShopRecurringCollectEvent(
                reward.Id(), _shopRecurringRewardGlobal ? _shopRecurringRewardGlobal->Streak : 0, multiplier,
                reward.RemainingRewardCount() + 1, reward.TotalRewardCount,
                currency ? std::optional(currency->Id()) : std::nullopt));
            return;
        }
        default:
            Log::Error("No analytics for " + reward.Id() + " with type " + ToString(reward.GetRecurringRewardType()));
            DebugUtils::ReportIssue(NoAnalyticsFoundForOperation(DebugUtils::CreateDebugMessage(fmt::format(
                "Type {} not handle when collect {}", ToString(reward.GetRecurringRewardType()), reward.Id()))));
    }
}

// Drops the whole type, including rewards that failed validation, and leaves the other type for
// its own pass.
void RecurringRewardManager::RemoveFromCollectable(RecurringRewardType type) {
    std::erase_if(_collectable, [type](const auto& reward) { return reward->GetRecurringRewardType() == type; });
}

}  // namespace paxhaven
