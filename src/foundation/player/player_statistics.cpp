#include "foundation/player/player_statistics.h"

#include "app/startup/game_initialization_status.h"
#include "engine/core/date_time.h"
#include "engine/reflect/reflect.h"
#include "save/tables/player_statistics_table.h"

namespace paxhaven {

REFLECT(PlayerStatistics);

void PlayerStatistics::OnCreate() {
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([this] {
            PlayerStatisticsTable& table = Saved<PlayerStatisticsTable>();
            table.SaveConnection(CountConnection(
                {table.RestoreConnectionDays(), table.RestoreConsecutiveDays(), table.RestoreLastConnectionTime()}));
        })
        .AddTo(this);
}

ConnectionRecord PlayerStatistics::CountConnection(ConnectionRecord saved) {
    const DateTime now = WallClock::UtcNow();
    const DateTime previousDay = DateTime::FromUnixSeconds(saved.LastConnectionTime).ToLocalTime().Date();
    if (const int daysSince = (now.ToLocalTime().Date() - previousDay).Days(); daysSince > 0) {
        ++saved.Days;
        saved.ConsecutiveDays = daysSince == 1 ? saved.ConsecutiveDays + 1 : 1;
    }
    saved.LastConnectionTime = now.ToUnixSeconds();
    _connectionDays.SetValue(saved.Days);
    _consecutiveConnectionDays.SetValue(saved.ConsecutiveDays);
    return saved;
}

}  // namespace paxhaven
