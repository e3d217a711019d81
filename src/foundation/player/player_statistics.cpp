/*
 * Once the game is ready, compares the saved last connection with the present time, updates the
 * saved day counts, and publishes them through two reactive properties.
 */
#include "foundation/player/player_statistics.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/date_time.h"
#include "engine/reflect/reflect.h"
#include "save/tables/player_statistics_table.h"

namespace paxhaven {

REFLECT(PlayerStatistics);

void PlayerStatistics::OnCreate() {
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] { CountConnection(Saved<PlayerStatisticsTable>()); })
        .AddTo(this);
}

void PlayerStatistics::CountConnection(PlayerStatisticsTable& table) {
    const DateTime now = WallClock::UtcNow();
    const DateTime previousDay = DateTime::FromUnixSeconds(table.RestoreLastConnectionTime()).ToLocalTime().Date();
    // Compares local calendar dates, not elapsed hours: 23:50 to 00:10 the next day gives 1. Zero
    // or a negative result leaves both counts alone.
    const int daysSince = (now.ToLocalTime().Date() - previousDay).Days();
    if (daysSince == 1) {
        table.AddConsecutiveDay();
    } else if (daysSince > 1) {
        table.ResetConsecutiveDay();
    }
    if (daysSince > 0) table.AddConnectionDay();
    // Must follow the read above, which needs the previous time.
    table.ReplaceParameter(PlayerStatisticsTable::kLastConnectionTime, now.ToUnixSeconds());
    _connectionDays.SetValue(table.RestoreConnectionDays());
    _consecutiveConnectionDays.SetValue(table.RestoreConsecutiveDays());
}

}  // namespace paxhaven
