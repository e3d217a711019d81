/*
 * Checks the estimate of the server's time and the counting of connection days. The time tests
 * feed TimeManager a request that fails a set number of times and let simulated seconds pass. The
 * streak test writes rows to the save, moves the clock, counts a connection and compares the rows
 * with the values the component publishes.
 */
#include "datastores/sql/database.h"
#include "foundation/player/player_statistics.h"
#include "foundation/player/time_manager.h"
#include "save/gateway/database_user_save.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/player_statistics_table.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class PlayerTimeTest : public EngineTest {
protected:
    const DateTime kServerTime = DateTime::Utc(2040, 1, 1);

    Ref<TimeManager> RequestTime(int failures) {
        const Ref<TimeManager> manager = SceneObject::Create("Time")->AddComponent<TimeManager>();
        // Defer runs the lambda on each subscription, so requests counts the attempts, and a retry
        // gets a new outcome instead of the first one again.
        manager->RequestServerTime(Observable<DateTime>::Defer([this, failures] {
            if (++requests <= failures) return Observable<DateTime>::Throw(std::runtime_error("down"));
            return Observable<DateTime>::Return(kServerTime);
        }));
        return manager;
    }

    int requests = 0;
};

TEST_F(PlayerTimeTest, OnceSyncedTheEstimateIgnoresTheDeviceClock) {
    const Ref<TimeManager> manager = RequestTime(1);
    // After 9 s there has been no successful answer, so the estimate is still the device clock. At
    // 15 s it is 5 s past the server's time, which puts the successful retry about 10 s after the
    // start.
    RunFor(TimeSpan::FromSeconds(9));
    EXPECT_EQ(manager->EstimatedServerTimeUtc(), WallClock::UtcNow());
    RunFor(TimeSpan::FromSeconds(6));
    // Moving the device clock by three days must not shift an estimate that is already synced.
    WallClock::Advance(TimeSpan::FromDays(3));
    EXPECT_NEAR((manager->EstimatedServerTimeUtc() - kServerTime).TotalSeconds(), 5, 0.5);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(PlayerTimeTest, TheThirdFailureIsTheLastRequest) {
    const Ref<TimeManager> manager = RequestTime(3);
    RunFor(TimeSpan::FromSeconds(45));
    EXPECT_EQ(requests, 3);
    EXPECT_FALSE(manager->TimeSynced().Value());
    // One error more than the three failed requests is logged.
    EXPECT_EQ(TakeErrors().size(), 4U);
}

TEST_F(PlayerTimeTest, AStreakCountsLocalCalendarDays) {
    WallClock::SetTimeZone("Etc/GMT-2");
    const Ref<PlayerStatistics> statistics = SceneObject::Create("Player")->AddComponent<PlayerStatistics>();
    PlayerStatisticsTable& table = UserSaveManager::OpenUserSave().Table<PlayerStatisticsTable>();
    // The last connection is at 23:00 on 31 January, local time. 23:59 is the same day and changes
    // nothing, while 00:01 is the next day though barely an hour later. Skipping a day restarts
    // the streak at 1, and so does the right day and month a year later. A clock set back to 20
    // January counts nothing.
    const struct {
        DateTime now;
        int days, streak;
    } cases[] = {{{2024, 1, 31, 23, 59}, 9, 4},
                 {{2024, 2, 1, 0, 1}, 10, 5},
                 {{2024, 2, 2}, 10, 1},
                 {{2025, 2, 1}, 10, 1},
                 {{2024, 1, 20}, 9, 4}};
    for (const auto& [now, days, streak] : cases) {
        // CountConnection writes to these rows, so each case has to start from the same values.
        table.ReplaceParameter("daily_connection", 9);
        table.ReplaceParameter("daily_consecutive_connection", 4);
        table.ReplaceParameter(PlayerStatisticsTable::kLastConnectionTime, DateTime(2024, 1, 31, 23).ToUnixSeconds());
        WallClock::Simulate(now.ToUniversalTime());
        statistics->CountConnection(table);
        // The last connection time is stored in every case, even when no day is counted or the
        // clock has gone back.
        EXPECT_EQ(table.RestoreLastConnectionTime(), now.ToUnixSeconds());
        EXPECT_EQ(table.RestoreConnectionDays(), days);
        EXPECT_EQ(table.RestoreConsecutiveDays(), streak);
        EXPECT_EQ(statistics->ConnectionDays().Value(), days);
        EXPECT_EQ(statistics->ConsecutiveConnectionDays().Value(), streak);
    }

    // Rows that are missing count from 0; a second start on the same day changes neither count.
    UserSaveManager::OpenUserSave().GetDatabase().Write("DELETE FROM player_statistics");
    table.AddConnectionDay();
    table.AddConsecutiveDay();
    EXPECT_EQ(table.RestoreConnectionDays(), 1);
    EXPECT_EQ(table.RestoreConsecutiveDays(), 1);
    // Raising the streak to 3 first makes the restart visible: with no stored connection time the
    // last start reads as 1970, and the streak falls to 1 while the days go from 1 to 2.
    table.AddConsecutiveDay();
    table.AddConsecutiveDay();
    statistics->CountConnection(table);
    EXPECT_EQ(table.RestoreConnectionDays(), 2);
    EXPECT_EQ(table.RestoreConsecutiveDays(), 1) << "the last start is 1970's";
    statistics->CountConnection(table);
    EXPECT_EQ(table.RestoreConnectionDays(), 2);
    EXPECT_EQ(table.RestoreConsecutiveDays(), 1);
}

}  // namespace
}  // namespace paxhaven
