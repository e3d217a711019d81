/*
 * Checks the stored dates of each airport's last spawn and last ad, and the schedule that reads
 * them to decide when the next aircraft comes. The dates are kept as text in the preferences under
 * a key for each airport. The schedule test writes such a date itself, has the library loaded
 * again, and then watches the stored date, which changes when an aircraft is sent.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/event_aircraft/event_aircraft_spawn.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using namespace EventAircraftTriggerPlayerPref;

class EventAircraftDates : public EngineTest {};

TEST_F(EventAircraftDates, EachAirportKeepsItsDatesInUtcAndAnUnreadableOneCountsAsAbsent) {
    EXPECT_EQ(GetSpawnKey("beauvais_airport"), "EventAircraft_Spawn_beauvais_airport");
    EXPECT_EQ(GetAdKey("faro_airport"), "EventAircraft_Ad_faro_airport");

    // Stored dates put the month first, whereas the event's configuration puts the day first.
    Preferences::SetString("EventAircraft_Spawn_faro_airport", "12/18/2026 08:40:00");
    EXPECT_EQ(GetLastDateTimeSpawn("faro_airport"), DateTime::Utc(2026, 12, 18, 8, 40, 0));

    const DateTime recall = DateTime::Utc(2026, 3, 4, 17, 5, 9);
    SetLastDateTimeAd("faro_airport", recall);
    EXPECT_EQ(Preferences::GetString("EventAircraft_Ad_faro_airport"), "03/04/2026 17:05:09");
    EXPECT_EQ(GetLastDateTimeAd("faro_airport"), recall);
    EXPECT_FALSE(GetLastDateTimeAd("beauvais_airport")) << "another airport has its own";

    // Year first, a month of 18, nothing at all, and a date without its time.
    for (const char* unreadable : {"2026-12-18 08:40", "18/12/2026 08:40:00", "", "12/18/2026"}) {
        Preferences::SetString("EventAircraft_Spawn_faro_airport", unreadable);
        EXPECT_FALSE(GetLastDateTimeSpawn("faro_airport")) << unreadable;
    }
}

class EventAircraftSchedule : public RunningGameTest {};

// The bundles loaded again make the schedule again, in place of the one before: the minute's check runs once.
TEST_F(EventAircraftSchedule, TheScheduleMadeAgainTakesThePlaceOfTheOneBefore) {
    WallClock::Simulate(DateTime::Utc(2026, 12, 10, 9));
    Boot();
    SeeTheDaysCalendars();
    RunFor(TimeSpan::FromSeconds(70));
    ASSERT_FALSE(EventAircraftManager::Instance()->CurrentEventAircraft()) << "the first comes after two cooldowns";

    // Half a minute short of the cooldown: the first schedule's next check, in a minute at the most, would send one.
    const auto lastSpawn = [] { return GetLastDateTimeSpawn("faro_airport"); };
    SetLastDateTimeSpawn("faro_airport", WallClock::UtcNow() - TimeSpan::FromMinutes(29.5));
    // Read back instead of reusing the value set, since the stored text keeps whole seconds only.
    const std::optional<DateTime> before = lastSpawn();
    Assets::Load<EventAircraftLibrary>("EventAircraftLibrary")->Load();
    RunFrames(5);
    ASSERT_EQ(lastSpawn(), before) << "the new schedule's first check is too early";
    // The last spawn is now about 30 minutes 20 seconds old, past the cooldown, so a check left
    // over from the first schedule would have sent an aircraft.
    RunFor(TimeSpan::FromSeconds(50));
    EXPECT_EQ(lastSpawn(), before) << "only the new schedule checks, a minute after it was made";
    EXPECT_FALSE(EventAircraftManager::Instance()->CurrentEventAircraft());
    // 65 seconds after the reload, the new schedule's check has come.
    RunFor(TimeSpan::FromSeconds(15));
    EXPECT_NE(lastSpawn(), before);
}

}  // namespace
}  // namespace paxhaven
