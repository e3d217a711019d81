/*
 * Keeps the badge tree in step with the signed contracts and tells each track record row which
 * leaf is its own. The manager follows the collection of contracts and holds one subscription per
 * contract id, which writes 1 or 0 to the leaf. The path holder does not touch the tree: the two
 * sides meet only through BadgePathOf, so both must build their paths with it.
 */
#include "planning/trackrecord/track_record_badges.h"

#include "airlines/contracts/player_contract_manager.h"
#include "airlines/trackrecord/ui_track_record.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/dictionary_streams.h"

namespace paxhaven {

REFLECT(TrackRecordNotificationManager, _trackRecordMap);
REFLECT(TrackRecordPathHolder);
REFLECT(TrackRecordOverviewConfig, _contratsToLoadWithPaginationCount);

// The path depends on the current airport, so a leaf can be found again only while that airport is
// the current one.
std::string TrackRecordNotificationManager::BadgePathOf(const PlayerContractRow& contract) {
    return NotificationLeaves::GetPath(Airport::Current()->Id(), contract.ContractId);
}

Observable<bool> TrackRecordNotificationManager::CanCollectReward(const Ptr<PlayerContractRow>& contract) {
    const Observable<StoredName<contracts::ContractState>> state = contract->State;
    // The values of both streams serve only as signals; the answer is asked of the contract
    // itself. Nothing comes out until each stream has given a value.
    return CombineLatest(state.ThrottleToEndOfFrame(), Observable<bool>(contract->RewardCollected))
        .Select([contract](const auto&, bool) { return contract->CanCollectReward(); });
}

Observable<std::pair<Ptr<PlayerContractRow>, bool>> TrackRecordNotificationManager::SelectHasNotification(
    const Ptr<PlayerContractRow>& contract) {
    return CanCollectReward(contract).Select([contract](bool canCollect) { return std::pair{contract, canCollect}; });
}

void TrackRecordNotificationManager::RefreshContractInTree(const PlayerContractRow& contract, bool canCollect) {
    // A contract with nothing to collect keeps its leaf, at 0; only Remove and Clear take leaves
    // away.
    _trackRecordMap->AddOrUpdate(BadgePathOf(contract), canCollect ? 1 : 0);
}

void TrackRecordNotificationManager::Remove(const PlayerContractRow& contract) {
    _trackRecordMap->Remove(BadgePathOf(contract));
}

void TrackRecordNotificationManager::OnGameReady() {
    // Starts from an empty tree, so no leaf from before stays beside those of the contracts
    // followed from here on.
    _trackRecordMap->Clear();
    ObserveCollectionOperations(PlayerContractManager::Instance().SignedContracts())
        .Subscribe(
            [this](const std::pair<CollectionOperation, std::pair<std::string, Ptr<PlayerContractRow>>>& change) {
                const auto& [operation, entry] = change;
                const auto& [id, contract] = entry;
                switch (operation) {
                    case CollectionOperation::Clear:
                        _followed.clear();
                        _trackRecordMap->Clear();
                        return;
                    case CollectionOperation::Remove:
                        // The subscription goes before the leaf, so that it cannot write the leaf
                        // again afterwards.
                        _followed.erase(id);
                        // The path is built from the record, so an entry without one leaves the
                        // tree as it is.
                        if (contract) Remove(*contract);
                        return;
                    // A replaced record is followed as a new one.
                    case CollectionOperation::Add:
                    case CollectionOperation::Update:
                        // Storing under the id replaces the subscription to an earlier record of
                        // the same contract, which keeps it to one per id.
                        _followed[id] = SelectHasNotification(contract).Subscribe(
                            [this](const std::pair<Ptr<PlayerContractRow>, bool>& value) {
                                RefreshContractInTree(*value.first, value.second);
                            });
                        return;
                }
            })
        .AddTo(this);
}

void TrackRecordPathHolder::OnCreate() {
    const Ref<UITrackRecordContract> row = GetComponent<UITrackRecordContract>();
    // Without a row component on the same object the path stays unset.
    if (!row) return;
    // A row may be given another contract later, and the path then follows it. A null contract is
    // passed over, so the last path remains.
    row->Contract()
        .Where([](const Ptr<PlayerContractRow>& contract) { return static_cast<bool>(contract); })
        .Subscribe([this](const Ptr<PlayerContractRow>& contract) {
            _path.SetValue(TrackRecordNotificationManager::BadgePathOf(*contract));
        })
        .AddTo(this);
}

}  // namespace paxhaven
