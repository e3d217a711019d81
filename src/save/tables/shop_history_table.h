#pragma once

#include "save/gateway/save_table.h"
#include "save/rows/shop_event_type.h"
#include "save/tables/key_value_table.h"

namespace paxhaven {

struct ShopEventRow {
    REFLECTED(ShopEventRow);

    /// Of the offer.
    std::string Id;
    /// Real time.
    std::int64_t Date = 0;
    ShopEventType Type = ShopEventType::None;
    int AirportId = 0;
};

/// An event of the earlier shop.
struct StoreEventRow {
    REFLECTED(StoreEventRow);
    NESTED_ENUM(StoreEventType, Purchase, FirstView);

    /// Throws std::out_of_range for an unknown type.
    ShopEventRow ToShopEventData() const;

    std::string ItemId;
    std::int64_t EventDate = 0;
    StoreEventType EventType{};
    int AirportId = 0;
};

/// The offers that the player has seen and bought, in every airport.
class ShopHistoryTable final : public SaveTable {
public:
    using SaveTable::SaveTable;

    void CreateShopHistoryTable();
    void AddShopEventItem(const ShopEventRow& row);
    std::vector<ShopEventRow> FetchShopHistoryFromSave() const;
    /// Nothing writes this one any more.
    void CreateStoreHistoryTable();
};

class StoreAdsTable final : public KeyValueTable {
public:
    explicit StoreAdsTable(DatabaseUserSave& save) : KeyValueTable(save, "store_ads") {}

    void CreateAndInitStoreAdsTable() { CreateWith({{"unclaimed_luggage_ad_collected", 0}}); }
    void SetAdCollectedValue(const std::string& adName, std::int64_t status) { ReplaceParameter(adName, status); }
    std::int64_t RestoreAdCollected(const std::string& adName) const { return ValueOrZero(adName); }
};

}  // namespace paxhaven
