/*
 * Checks the event aircraft's configuration from its text to its effect on a simulated clock:
 * airport labels turned into game ids and back, date ranges compared with now or watched over
 * time, and JSON that becomes airport data. JSON passes first through SelectJson, which gives
 * nothing for text it cannot parse or that holds no airports, then through OnConfigLoaded, which
 * refuses entries it cannot use. Refusals may log errors, so a test that provokes one runs frames
 * and then collects it with TakeErrors.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using EventAircraftRemoteConfig::EventAircraftJson;
using EventAircraftRemoteConfig::SelectJson;
using testing::ElementsAre;

/// The simulated clock starts at 2026-03-02 09:00 UTC.
class EventAircraftConfigTest : public EngineTest {
protected:
    static EventAircraftAirportData Range(const std::string& start, const std::string& end) {
        return EventAircraftAirportData(
            {.airport_id = "Faro", .thematic_bundle_key = "Winter", .start_date = start, .end_date = end});
    }
};

TEST_F(EventAircraftConfigTest, AirportLabelsAndIdsGoBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"Beauvais", "beauvais_airport"}, {"Faro", "faro_airport"}, {"", ""}};
    for (const auto& [label, id] : cases) {
        EXPECT_EQ(EventAircraftIdHelper::GetGameAirportId(label), id);
        EXPECT_EQ(EventAircraftIdHelper::GetAirportLabel(id), label);
    }
    EXPECT_EQ(EventAircraftIdHelper::GetAirportLabel("_airport"), "_airport") << "nothing before the suffix";
}

TEST_F(EventAircraftConfigTest, BothEndsOfARangeAreInIt) {
    // Dates are written day first, so 02/03/2026 is 2 March, the day the clock starts on. Each
    // boundary is tried at 09:00 exactly and one minute off: a start at 09:01 is still Before, an
    // end at 08:59 is already After.
    const struct {
        const char *start, *end;
        CompareDate expected;
    } cases[] = {{"02/03/2026 09:00", "10/03/2026 00:00", CompareDate::InRange},
                 {"01/03/2026 00:00", "02/03/2026 09:00", CompareDate::InRange},
                 {"02/03/2026 09:01", "10/03/2026 00:00", CompareDate::Before},
                 {"01/03/2026 00:00", "02/03/2026 08:59", CompareDate::After}};
    for (const auto& [start, end, expected] : cases) {
        const EventAircraftAirportData range = Range(start, end);
        EXPECT_EQ(DateRangeExtension::CompareWithNow(&range), expected) << start << " " << end;
    }
    // A null range reads as one already over, not as one to come.
    EXPECT_EQ(DateRangeExtension::CompareWithNow(nullptr), CompareDate::After);
}

TEST_F(EventAircraftConfigTest, ARangeToComeTurnsOnAtItsStartAndOffAtItsEnd) {
    const EventAircraftAirportData range = Range("02/03/2026 10:00", "02/03/2026 11:00");
    std::vector<bool> seen;
    const Subscription watching =
        DateRangeExtension::ObserveIsActive(&range).Subscribe([&](bool active) { seen.push_back(active); });
    EXPECT_THAT(seen, ElementsAre(false));
    // 61 minutes reach 10:01, a minute into the range, and the 60 below reach 11:01, a minute past
    // its end. The exact lists also rule out a state sent twice.
    RunFor(TimeSpan::FromMinutes(61), 1);
    EXPECT_THAT(seen, ElementsAre(false, true));
    RunFor(TimeSpan::FromMinutes(60), 1);
    EXPECT_THAT(seen, ElementsAre(false, true, false));
}

TEST_F(EventAircraftConfigTest, TheKeyGivesAirportsByGameIdAndABadOneGivesNone) {
    EXPECT_FALSE(SelectJson("{}"));
    EXPECT_FALSE(SelectJson(""));
    EXPECT_FALSE(SelectJson("{\"airports\": 3"));
    RunFrames();
    // One error for three refusals: the empty object and the empty text are turned down silently,
    // and only the broken JSON is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot be read")));

    const auto data = Assets::Create<EventAircraftData>("TestEventAircraftData");
    const auto config = SelectJson(R"({"airports": [{"airport_id": "Faro", "thematic_bundle_key": "Winter",
        "start_date": "01/12/2026 00:00", "end_date": "06/01/2027 23:59"}]})");
    ASSERT_TRUE(config);
    EXPECT_TRUE(data->OnConfigLoaded(config));
    ASSERT_TRUE(data->ConfigPerAirport().contains("faro_airport"));
    const auto& faro = *data->ConfigPerAirport().at("faro_airport");
    EXPECT_EQ(faro.ThematicBundleKey(), "Winter");
    EXPECT_EQ(faro.StartDate(), DateTime::Utc(2026, 12, 1, 0, 0, 0));
    EXPECT_EQ(faro.EndDate(), DateTime::Utc(2027, 1, 6, 23, 59, 0));

    // The first writes its start date year first; the second lists the same airport twice.
    const char* spoilt[] = {
        R"({"airports": [{"airport_id": "Faro", "start_date": "2026-12-01 00:00", "end_date": "06/01/2027 23:59"}]})",
        R"({"airports": [{"airport_id": "Faro", "start_date": "01/12/2026 00:00", "end_date": "06/01/2027 23:59"},
                         {"airport_id": "Faro", "start_date": "01/12/2026 00:00", "end_date": "06/01/2027 23:59"}]})"};
    for (const char* json : spoilt) {
        EXPECT_FALSE(data->OnConfigLoaded(SelectJson(json))) << json;
        // A refused config also clears what the good one above had loaded, so earlier airports do
        // not outlive it.
        EXPECT_TRUE(data->ConfigPerAirport().empty()) << "no airport has it";
        RunFrames();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("cannot be used")));
    }
}

TEST_F(EventAircraftConfigTest, ASpawnWaitsForItsCooldownAndForTheDelayOfTheRun) {
    const auto trigger = Assets::Create<EventAircraftTriggerConfig>("TestTrigger");
    const DateTime now = DateTime::Utc(2026, 3, 2, 9, 0, 0);
    // The comparison is strict: with equal times nothing spawns, and one second more on the second
    // argument is enough.
    EXPECT_FALSE(trigger->CanSpawn(now, now, now)) << "equal times";
    EXPECT_TRUE(trigger->CanSpawn(now, now + TimeSpan::FromSeconds(1), now)) << "any time at all";
}

}  // namespace
}  // namespace paxhaven
