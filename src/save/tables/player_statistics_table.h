#pragma once

#include "save/gateway/save_table.h"
#include "save/tables/key_value_table.h"

namespace paxhaven {

struct ConnectionRecord;

/// When the player came, and to which airport.
class PlayerStatisticsTable final : public KeyValueTable {
public:
    explicit PlayerStatisticsTable(DatabaseUserSave& save) : KeyValueTable(save, "player_statistics") {}

    void CreateAndInitStatisticsTable();

    std::optional<int> GetLastAirportVisited() const;
    void SetLastAirportVisited(int airportId);

    /// A missing row reads as 0.
    int RestoreConsecutiveDays() const;
    int RestoreConnectionDays() const;
    std::int64_t RestoreLastConnectionTime() const;
    void SaveConnection(const ConnectionRecord& record);
};

}  // namespace paxhaven
