#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "liveops/event_aircraft/event_aircraft_spawn.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using namespace EventAircraftTriggerPlayerPref;

class EventAircraftDates : public EngineTest {};

TEST_F(EventAircraftDates, EachAirportKeepsItsDatesInUtcAndAnUnreadableOneCountsAsAbsent) {
    EXPECT_EQ(GetSpawnKey("beauvais_airport"), "EventAircraft_Spawn_beauvais_airport");
    EXPECT_EQ(GetAdKey("faro_airport"), "EventAircraft_Ad_faro_airport");

    Preferences::SetString("EventAircraft_Spawn_faro_airport", "12/18/2026 08:40:00");
    EXPECT_EQ(GetLastDateTimeSpawn("faro_airport"), DateTime::Utc(2026, 12, 18, 8, 40, 0));

    const DateTime recall = DateTime::Utc(2026, 3, 4, 17, 5, 9);
    SetLastDateTimeAd("faro_airport", recall);
    EXPECT_EQ(Preferences::GetString("EventAircraft_Ad_faro_airport"), "03/04/2026 17:05:09");
    EXPECT_EQ(GetLastDateTimeAd("faro_airport"), recall);
    EXPECT_FALSE(GetLastDateTimeAd("beauvais_airport")) << "another airport has its own";

    for (const char* unreadable : {"2026-12-18 08:40", "18/12/2026 08:40:00", "", "12/18/2026"}) {
        Preferences::SetString("EventAircraft_Spawn_faro_airport", unreadable);
        EXPECT_FALSE(GetLastDateTimeSpawn("faro_airport")) << unreadable;
    }
}

}  // namespace
}  // namespace paxhaven
