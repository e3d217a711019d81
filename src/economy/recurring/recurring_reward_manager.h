#pragma once

#include "economy/recurring/recurring_reward.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "foundation/core/behaviour_singleton.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {

class Reward;
class RuntimeConfig;
struct RecurringRewardPopupViewModel;

/// The player's recurring rewards: those that the remote configuration switches on, granted by a purchase or to a new
/// save, collected once a period after loading. The coupons are collected silently; the shop's subscriptions wait in
/// their popup, whose closing collects them with the streak's bonus.
class RecurringRewardManager final : public BehaviourSingleton<RecurringRewardManager> {
    REFLECTED(RecurringRewardManager, BehaviourSingleton);

public:
    static constexpr std::string_view RemoteConfigKey = "recurring_rewards";

    /// The kind of each reward collected.
    static Observable<RecurringRewardType> RewardCollected();
    /// The subscriptions' popup while it shows; its closing sets it back to null.
    ReactiveProperty<Ptr<RecurringRewardPopupViewModel>>& RecurringRewardSubscriptionPopupViewModel() {
        return _popupViewModel;
    }
    /// None until the remote configuration has come.
    const Ptr<ShopRecurringRewardGlobal>& GetShopRecurringRewardGlobal() const { return _shopRecurringRewardGlobal; }
    const Ref<RecurringRewardConfiguration>& AutoPlanningRecurringReward() const {
        return _autoPlanningRecurringReward;
    }
    Color SelectedTextColor() const { return _selectedTextColor; }

    void SetGameRecurringRewards(const GameRecurringRewards& rewards);
    /// After the save is opened, and before Restore or OnNewSave.
    void Initialize();
    void OnNewSave();
    void Restore(const std::vector<RecurringRewardRow>& rows);

    /// For a purchase: a new reward, or one more cycle of one that the player has.
    bool AddRecurringRewardToActiveAndCollectable(const std::string& id);
    /// Leaves one that the player has as it is.
    bool AddRecurringRewardAutoPlanningCoupon(const std::string& id);

    Ptr<RecurringReward> GetPlayerRecurringReward(const std::string& id) const;
    Ref<RecurringRewardConfiguration> GetConfigurationById(const std::string& id) const;
    /// Among those that the remote configuration switched on; logs one that it did not.
    Ref<RecurringRewardConfiguration> GetRetrievedRecurringRewardConfiguration(const std::string& id) const;
    bool IsRecurringRewardRetrieved(const std::string& id) const;
    bool HasAvailableRecurringReward() const;

    /// Collects the coupons that can be, and opens the popup of the subscriptions that can be.
    void HandleAvailableRecurringRewardsCollection();
    /// Queues that, for when the homepage is on top.
    RelaynEntry RegisterFirstFlowFinished();

    std::vector<Ptr<RecurringReward>> AutoPlanningConsumableToCollect() const;
    std::vector<Ptr<RecurringReward>> ShopRecurringRewardToCollect() const;

    /// Each remote configuration that comes.
    void OnRemoteConfigRetrieved(const RuntimeConfig& config);

private:
    bool AddRecurringReward(const std::string& id, bool addCycle);
    void PrepareRecurringRewardsForCollectionIfNeeded();
    void CollectShopSubscriptionRewardsToCollect();
    static bool ValidateRewardForCollection(const Ptr<RecurringReward>& reward);
    Ptr<Reward> CollectRecurringReward(RecurringReward& reward, float multiplier);
    void SendCollectAnalytics(const RecurringReward& reward, float multiplier) const;
    void RemoveFromCollectable(RecurringRewardType type);

    Ref<ShopRecurringRewardGlobalConfiguration> _globalConfiguration;
    Ref<RecurringRewardConfiguration> _autoPlanningRecurringReward;
    Color _selectedTextColor{1, 1, 1, 1};

    ReactiveProperty<Ptr<RecurringRewardPopupViewModel>> _popupViewModel;
    std::vector<Ptr<RecurringReward>> _collectable;
    Ptr<ShopRecurringRewardGlobal> _shopRecurringRewardGlobal;
    std::vector<Ref<RecurringRewardConfiguration>> _gameConfigurations;
    OrderedMap<std::string, Ptr<RecurringReward>> _playerRewards;
    std::vector<Ref<RecurringRewardConfiguration>> _activeConfigurations;
};

}  // namespace paxhaven
