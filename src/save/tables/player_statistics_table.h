#pragma once

#include "save/gateway/save_table.h"
#include "save/tables/key_value_table.h"

namespace paxhaven {

/// When the player came, and to which airport.
class PlayerStatisticsTable final : public KeyValueTable {
public:
    explicit PlayerStatisticsTable(DatabaseUserSave& save) : KeyValueTable(save, "player_statistics") {}

    void CreateAndInitStatisticsTable();

    std::optional<int> GetLastAirportVisited() const;
    void SetLastAirportVisited(int airportId);

    /// In Unix seconds, written with ReplaceParameter.
    static constexpr char kLastConnectionTime[] = "last_connection_time";

    /// A missing row reads as 0.
    int RestoreConsecutiveDays() const;
    int RestoreConnectionDays() const;
    std::int64_t RestoreLastConnectionTime() const;
    /// One more day in a row.
    void AddConsecutiveDay();
    /// The streak starts again with today.
    void ResetConsecutiveDay();
    void AddConnectionDay();
};

}  // namespace paxhaven
