#pragma once

#include "save/gateway/save_table.h"
#include "save/tables/single_row_table.h"

namespace paxhaven {

struct SkipTimeShopRow {
    REFLECTED(SkipTimeShopRow);

    std::string Id;
    /// The game seconds that one use skips.
    int Duration = 0;
    int Remaining = 0;
    int Order = 0;
};

/// The time skips used since the last reset, and those bought in the shop.
class SkipTimeTable final : public SingleRowTable {
public:
    explicit SkipTimeTable(DatabaseUserSave& save) : SingleRowTable(save, "skip_time") {}

    void CreateAndInitSkipTimeTable() { CreateWith({{kFree}, {kAd}, {kPaid}, {kResetDate}}); }

    int SkipTimeCounterFree() { return GetInt(kFree); }
    int SkipTimeCounterAd() { return GetInt(kAd); }
    int SkipTimeCounterPaid() { return GetInt(kPaid); }
    /// The real time at which the counters go back to 0; 0 while no cooldown runs.
    std::int64_t SkipTimeResetDate() { return Get(kResetDate); }

    // A skip may be taken, or its counters reset, while the replay of another runs.
    void UpdateSkipTimeCounterFree(int count) { SetOrQueue(kFree, count); }
    void UpdateSkipTimeCounterAd(int count) { SetOrQueue(kAd, count); }
    void UpdateSkipTimeCounterPaid(int count) { SetOrQueue(kPaid, count); }
    void UpdateSkipTimeResetTime(std::int64_t timestamp) { SetOrQueue(kResetDate, timestamp); }

    void CreateSkipTimeShopTable();
    /// A row with no use left is deleted.
    void AddOrUpdateSkipTimeShop(const SkipTimeShopRow& row);
    std::vector<SkipTimeShopRow> FetchSkipTimeShop() const;

    void OnAirportSwitch() override { ForgetCounters(); }

private:
    static constexpr char kFree[] = "counter";
    static constexpr char kAd[] = "counter_ad";
    static constexpr char kPaid[] = "counter_paid";
    static constexpr char kResetDate[] = "irl_reset_date";
};

}  // namespace paxhaven
