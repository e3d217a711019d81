/*
 * Finds the display object for a kind of reward through a table built once, on the first lookup,
 * and shared by all callers from then on.
 */
#include "ui/rewards/content/reward_content.h"

#include <map>
#include <memory>

#include "shop/displays/vehicle_reward_content_display.h"
#include "ui/rewards/content/reward_content_displays.h"

namespace paxhaven {

namespace RewardUtils {

namespace {

using Table = std::map<RewardType, std::unique_ptr<const IRewardContentDisplay>>;

// The key alone decides which display answers, and names need not match: InsideWorker goes to the
// deliverer display, OutsideWorker to the worker one. A kind without an entry here has no display.
Table BuildTable() {
    Table table;
    table[RewardType::Currency] = std::make_unique<CurrencyRewardContentDisplay>();
    table[RewardType::InsideWorker] = std::make_unique<DelivererRewardContentDisplay>();
    table[RewardType::OutsideWorker] = std::make_unique<WorkerRewardContentDisplay>();
    table[RewardType::Buildable] = std::make_unique<BuildableRewardContentDisplay>();
    table[RewardType::Blueprint] = std::make_unique<BlueprintRewardContentDisplay>();
    table[RewardType::AircraftModel] = std::make_unique<AircraftRewardContentDisplay>();
    table[RewardType::BuildableSkin] = std::make_unique<BuildableSkinRewardContentDisplay>();
    table[RewardType::AircraftLivery] = std::make_unique<LiveryRewardContentDisplay>();
    table[RewardType::Airline] = std::make_unique<AirlineRewardContentDisplay>();
    table[RewardType::Vehicle] = std::make_unique<VehicleRewardContentDisplay>();
    table[RewardType::AirlinePassRank] = std::make_unique<AirlinePassRankRewardContentDisplay>();
    table[RewardType::Worksite] = std::make_unique<WorksiteRewardContentDisplay>();
    return table;
}

}  // namespace

// The table owns the displays, so callers must not delete the pointer; it stays valid until static
// objects are destroyed at exit.
const IRewardContentDisplay* GetRewardContentDisplay(RewardType type) {
    // Stateless, and the same for every run of the game in one process.
    static const Table table = BuildTable();
    // Uses find because operator[] would insert an empty entry and cannot be called on a const
    // map. Callers have to expect null.
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second.get();
}

}  // namespace RewardUtils

}  // namespace paxhaven
