/*
 * Draws missions from a list of items whose Available flags record what has been handed out. Pick
 * repeats PickSingle, which filters by availability, level and conditions, chooses by order or at
 * random, and clears the chosen flag. Restore sets the flags from saved ids, and ResetAvailability
 * sets them all again and removes the matching completed rows from the save.
 */
#include "progression/missions/mission_pool.h"

#include "economy/wallet/player_level_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/mission_tables.h"

namespace paxhaven {

REFLECT(MissionPoolItem, _mission, _priority);
REFLECT(MissionPoolData, _order, _autoStart, _loopOnEndReached, _maxSimultaneous, _items);

Ptr<MissionPoolItem> MissionPoolItem::FromData(const Ref<MissionData>& mission) {
    const auto item = Make<MissionPoolItem>();
    item->_mission = mission;
    return item;
}

// A looping pool can reset in the middle of a call: with two missions and a count of 3, the third
// draw may return the first mission again. The caller has to cope with repeats, as
// MissionManager::StartMission does.
std::vector<Ref<MissionData>> MissionPoolData::Pick(int count) {
    std::vector<Ref<MissionData>> picked;
    for (int i = 0; i < count; ++i) {
        const Ref<MissionData> mission = PickSingle();
        if (!mission) break;
        picked.push_back(mission);
    }
    return picked;
}

Ref<MissionData> MissionPoolData::PickSingle() {
    // The end is reached when no item is available, not when none is suitable. Items held back by
    // level or conditions prevent the reset, and the draw then gives null.
    if (HasReachedEndOfPool()) {
        if (!_loopOnEndReached) return nullptr;
        ResetAvailability();
    }
    const int level = PlayerLevelManager::Instance()->CurrentLevel();
    std::vector<const MissionPoolItem*> candidates;
    for (const Ptr<MissionPoolItem>& item : _items) {
        if (!item->Available || !item->Mission()) continue;
        if (!item->Mission()->AcceptsLevel(level) || !item->Mission()->AreConditionsFulfilled()) continue;
        candidates.push_back(item.get());
    }
    if (candidates.empty()) return nullptr;
    // In Ordered mode the list order decides and priority plays no part. In Random mode,
    // candidates with priorities 2, 1 and 2 leave the first and third, each with one chance in
    // two.
    const MissionPoolItem* chosen = candidates.front();
    if (_order == PoolOrder::Random) {
        // Only the group of the first candidate's priority takes part, each of its members as likely as the others.
        std::vector<const MissionPoolItem*> group;
        for (const MissionPoolItem* each : candidates)
            if (each->Priority() == chosen->Priority()) group.push_back(each);
        chosen = group[Random::Range(0, static_cast<int>(group.size()))];
    }
    SetAvailability(*chosen->Mission(), false);
    return chosen->Mission();
}

// True for an empty pool too; a reset then changes nothing and PickSingle ends without candidates.
bool MissionPoolData::HasReachedEndOfPool() const {
    return std::ranges::none_of(_items, [](const Ptr<MissionPoolItem>& item) { return item->Available; });
}

// Frees the items of running missions as well, and passes every mission of the pool to the save,
// whether completed or not.
void MissionPoolData::ResetAvailability() {
    std::vector<MissionKey> collected;
    for (const Ptr<MissionPoolItem>& item : _items) {
        item->Available = true;
        if (item->Mission())
            collected.push_back({item->Mission()->Id(), item->Mission()->Type() == MissionType::Event});
    }
    if (UserSaveManager::UserSave() && !collected.empty()) Saved<MissionTables>().RemoveCompletedMissions(collected);
}

// Matches by address and changes the first match, whereas Contains compares ids.
void MissionPoolData::SetAvailability(const MissionData& mission, bool available) {
    const auto item = std::ranges::find_if(
        _items, [&](const Ptr<MissionPoolItem>& each) { return each->Mission().Get() == &mission; });
    if (item != _items.end()) (*item)->Available = available;
}

bool MissionPoolData::Contains(const MissionData& mission) const {
    return std::ranges::any_of(_items, [&](const Ptr<MissionPoolItem>& item) {
        return item->Mission() && item->Mission()->Id() == mission.Id();
    });
}

void MissionPoolData::Add(const Ref<MissionData>& mission) {
    if (!mission || Contains(*mission)) return;
    // The new item goes to the end, available and with the default priority of 1.
    _items.push_back(MissionPoolItem::FromData(mission));
}

void MissionPoolData::AddRange(const std::vector<Ref<MissionData>>& missions) {
    for (const Ref<MissionData>& mission : missions) Add(mission);
}

Ref<MissionPoolData> MissionPoolData::DeepCopy() const {
    const Ref<MissionPoolData> copy = Assets::Create<MissionPoolData>(Name());
    copy->_order = _order;
    copy->_autoStart = _autoStart;
    copy->_loopOnEndReached = _loopOnEndReached;
    copy->_maxSimultaneous = _maxSimultaneous;
    copy->_items = _items;
    return copy;
}

// Works both ways: an item whose id is missing from the list becomes available again, so the list
// must be complete.
void MissionPoolData::Restore(const std::vector<std::string>& unavailableIds) {
    for (const Ptr<MissionPoolItem>& item : _items) {
        if (!item->Mission()) {
            Log::Error("Missing mission data reference in mission pool!");
            continue;
        }
        item->Available = std::ranges::find(unavailableIds, item->Mission()->Id()) == unavailableIds.end();
    }
}

// Insert reports false for an id already seen. Repeats would defeat SetAvailability, which marks a
// single item, and a maximum below 1 would make a full draw return nothing.
void MissionPoolData::CheckContent(ContentCheck& check) const {
    check.Require(_maxSimultaneous >= 1, "a pool runs at least one mission at a time");
    std::set<std::string> ids;
    for (const Ptr<MissionPoolItem>& item : _items)
        if (item->Mission()) check.Require(ids.insert(item->Mission()->Id()).second, "a pool names a mission once");
}

}  // namespace paxhaven
