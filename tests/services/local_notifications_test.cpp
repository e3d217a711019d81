/*
 * Runs a simulated airport through gtest fixtures and checks what it sends outside the game: local
 * notifications, telemetry events and push tags. A typical test changes the game, lets frames or
 * minutes pass so that schedulers and writers do their work, and then reads the result from the
 * pending notifications, from the telemetry log or from the push service's state file. The
 * notification manager, the wall clock, the service conditions and the experiment variables are
 * reached through static calls, not through the fixture, so several tests put them back before
 * they end. Counts of logged events are running totals, which makes the order of steps inside a
 * test matter.
 */
#include <gmock/gmock.h>
#include <cmath>

#include "airport/buildables/buildable.h"
#include "airport/building_test.h"
#include "app/config/airport_data.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "foundation/player/player_data.h"
#include "platform/local_service.h"
#include "platform/notifications/notification_center.h"
#include "platform/push/push_service.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/rows/objective_rows.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/objective_tables.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "services/notification_package/desktop_notifications_platform.h"
#include "services/notification_package/mobile_notifications_manager.h"
#include "services/notifications/local_notification_scheduler.h"
#include "services/notifications/local_notification_tracking.h"
#include "services/notifications/local_notifications.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/upgrade.h"
#include "support/planned_airport.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {
namespace {

// The helpers look notifications up by kind, with the enum's integer value as the notification's
// id. They read the manager's pending list, which is separate from what the desktop's notification
// center holds once the game loses focus.
class LocalNotifications : public BuildingTest {
protected:
    /// The notification of that kind that waits to reach the desktop, or none.
    static Ptr<IMobileNotification> Pending(NotificationIds id) {
        for (const auto& pending : MobileNotificationsManager::Instance()->PendingNotifications()) {
            // The first match wins, so a second notification of the same kind would go unnoticed
            // here; PendingCount exists to catch that.
            if (pending->Notification->Id() == static_cast<int>(id)) return pending->Notification;
        }
        return nullptr;
    }

    // Scheduling a kind again has to replace the earlier notification instead of adding to it, and
    // a count above one is how a test sees that this failed.
    static int PendingCount(NotificationIds id) {
        int count = 0;
        for (const auto& pending : MobileNotificationsManager::Instance()->PendingNotifications())
            count += pending->Notification->Id() == static_cast<int>(id) ? 1 : 0;
        return count;
    }

    // Compares whole Unix seconds, so a difference within the same second doesn't matter. The
    // kind's name is added to each message because one test calls this for several kinds.
    static void ExpectDue(NotificationIds id, DateTime when, const std::string& title) {
        const auto notification = Pending(id);
        // A failed ASSERT leaves only this helper, before the null pointer would be used below;
        // the calling test carries on with its next line.
        ASSERT_TRUE(notification) << ToString(id);
        EXPECT_EQ(notification->DeliveryTime()->ToUnixSeconds(), when.ToUnixSeconds()) << ToString(id);
        EXPECT_EQ(notification->Title(), title) << ToString(id);
        EXPECT_EQ(PendingCount(id), 1) << ToString(id);
    }

    static void Refresh() {
        RunFor(TimeSpan::FromMinutes(LocalNotificationScheduler::IntervalBetweenRecachingMinutes), 0.25);
    }
};

TEST_F(LocalNotifications, TheFirstRefreshComesMinutesAfterTheStartAndLeavingSchedulesEachKindAtItsTime) {
    const DateTime start = WallClock::Now();
    // Stops short of the refresh on purpose: together with the next minute this brackets it
    // between 3.5 and 4.5 minutes after the start.
    RunFor(TimeSpan::FromMinutes(3.5), 0.25);
    EXPECT_FALSE(Pending(NotificationIds::SimulationLimit)) << "the first tick of the refresh is skipped";
    RunFor(TimeSpan::FromMinutes(1), 0.25);
    // At level 1 the time away is replayed for two hours, and the warning comes ten minutes before.
    const auto limit = Pending(NotificationIds::SimulationLimit);
    // The lines below dereference the notification to work out when the refresh ran, so the test
    // can't go on without it.
    ASSERT_TRUE(limit);
    // The moment of the refresh isn't exposed, so it is worked back from the warning: 7200 seconds
    // of replay less 600 of notice means that the warning falls 6600 seconds after the refresh.
    const DateTime refreshed = limit->DeliveryTime()->AddSeconds(-(7200 - 600));
    EXPECT_GE(refreshed, start.AddMinutes(3.5).ToLocalTime());
    EXPECT_LE(refreshed, start.AddMinutes(4.5).ToLocalTime());
    // The time was derived from this same notification, so what this call adds is the title and
    // that only one is pending. The next call is the one that tests the time, as it shows that
    // both kinds were counted from the same refresh.
    ExpectDue(NotificationIds::SimulationLimit, refreshed.AddSeconds(7200 - 600), "Your airport is slowing down");
    ExpectDue(NotificationIds::GoneForDays, refreshed.AddDays(3), "Your airport misses you");
    EXPECT_EQ(Pending(NotificationIds::GoneForDays)->Body(), "The airlines are waiting for their next contracts.");
    EXPECT_FALSE(Pending(NotificationIds::ConstructionFinished));

    // The test lets no further refresh interval pass between the purchase and the check below, so
    // the construction's notification has to come from the purchase itself.
    const Ref<Buildable> ramp = Buy("ramp_short_haul", -20, -24);
    ASSERT_TRUE(ramp);
    ASSERT_EQ(ramp->CurrentBuilderStatus().Value(), BuilderStatus::BeingConstructed);
    // The construction's end is kept in UTC, as the subtraction of UtcNow further down shows,
    // while delivery times are compared in local time; hence the conversion.
    ExpectDue(NotificationIds::ConstructionFinished, ramp->ConstructionIrlEndTime().ToLocalTime(),
              ramp->Configuration()->BuildableName() + " is built");
    EXPECT_FALSE(Pending(NotificationIds::AllConstructionsFinished)) << "one construction is not all of them";

    // Leaving hands them to the desktop, which shows each when it falls due.
    Engine::SetFocus(false);
    // Read after the focus is lost, because that is when the pending notifications are handed
    // over. The list is kept in a variable since the iterator found next points into it.
    const auto scheduled = INotificationCenter::Instance().Scheduled();
    const auto construction =
        std::ranges::find(scheduled, static_cast<int>(NotificationIds::ConstructionFinished), &CenterNotification::Id);
    ASSERT_NE(construction, scheduled.end());
    EXPECT_EQ(construction->Text, "The builders have finished at Faro. Open it to put it to work.");
    EXPECT_EQ(construction->Channel, "paxhaven_airport");
    // Moves the clock by what is left of the construction plus one second, so that the
    // notification is past due and not exactly on the edge: with 40 seconds left, the clock moves
    // 41.
    WallClock::Advance(ramp->ConstructionIrlEndTime() - WallClock::UtcNow() + TimeSpan::FromSeconds(1));
    RunFrames(1);
    EXPECT_EQ(INotificationCenter::Instance().Shown().back().Id,
              static_cast<int>(NotificationIds::ConstructionFinished));
    // Focus belongs to the engine and not to this fixture, so it is given back before the test
    // ends.
    Engine::SetFocus(true);
}

TEST_F(LocalNotifications, TwoFailedUploadsLeaveOneWarningDueMinutesAfterTheSecond) {
    BackendManager::LoginManager().Login();
    RunFrames(5);
    // Set only after the login has had its frames, and for the one operation that uploads, so that
    // the login itself isn't what fails.
    LocalService::SetCondition("backend/PutFile", ServiceCondition::Offline);
    for (int attempt = 0; attempt < 2; ++attempt) {
        BackendClientUtils::UploadUserSave({}, {}, BackendSaveType::Normal);
        // The upload's outcome arrives over later frames; reading the flag straight after the call
        // would not show the failure yet.
        RunFrames(10);
        ASSERT_FALSE(BackendClientUtils::SaveSuccessfullyUploaded().Value());
        // The clock moves only between the two attempts. This gap is what lets the end of the test
        // tell a warning counted from the first failure from one counted from the second.
        if (attempt == 0) WallClock::Advance(TimeSpan::FromSeconds(30));
    }
    LocalService::SetCondition("all", ServiceCondition::Ok);
    // Each also holds for an empty list, so this says that no other sort of error was logged, not
    // that there was one.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("ConnectionError")));
    const auto warning = Pending(NotificationIds::SaveUploadFailed);
    ASSERT_TRUE(warning);
    EXPECT_EQ(PendingCount(NotificationIds::SaveUploadFailed), 1);
    EXPECT_EQ(warning->Title(), LocalizedString::FromKey("Save/Upload/Failed/Short").ToString());
    // The warning is due within a minute of the failure that set it. Counted from the first
    // failure it would have about 30 seconds left by now; counted from the second it has nearly
    // 60, which is why the lower bound is 50.
    const TimeSpan left = *warning->DeliveryTime() - WallClock::Now();
    EXPECT_LE(left, TimeSpan::FromMinutes(1));
    EXPECT_GT(left, TimeSpan::FromSeconds(50)) << "due after the second failure";
}

TEST_F(LocalNotifications, FinishingContractsAndLowFuelAreAnnouncedAtTheRealMomentOfTheirFlight) {
    PlannedAirport::AddServices();
    PlannedAirport::AddGate(-40);
    RunFrames(5);
    const auto ramp = SimulationEngine::GetEngineBuildablesOfType<EngineRamp>().front();
    // Game time, in seconds: six game hours from now, which pass faster than six real ones when
    // the game's speed is above one.
    const std::int64_t landing = GameEngine::GetTime() + 6 * 3600;
    PlannedAirport::Plan(*ramp, 3, landing, {}, {"fuel"});
    // The tanks are all but emptied before the refresh runs, so that the planned flights must meet
    // a shortage.
    for (const auto& tank : SimulationEngine::Data().EngineFuelDepots) tank->CurrentFuel().Set(1);
    // Long enough to pass the first working refresh, which comes between 3.5 and 4.5 minutes after
    // the start.
    RunFor(TimeSpan::FromMinutes(4.5), 0.25);

    // The last landing is read back from the flight list instead of being computed from the plan,
    // so the check doesn't depend on how Plan spaces the flights.
    std::int64_t lastLanding = 0;
    for (const auto& flight : SimulationEngine::FlightList())
        lastLanding = std::max(lastLanding, flight->TheoreticalLandingStartTime);
    // The notification is due six game seconds after the last landing, the same six that
    // GetNotificationGameTime adds in the next test. The sum is made in game time and only then
    // turned into real time.
    const DateTime finished =
        GameEngineTimeManager::GetIrlDateTime(DateTime::FromUnixSeconds(lastLanding + 6), DateTimeKind::Local);
    ExpectDue(NotificationIds::ContractsFinished, finished, "A contract has flown its last flight");

    const auto fuel = Pending(NotificationIds::FuelRunningLow);
    ASSERT_TRUE(fuel);
    EXPECT_EQ(fuel->Title(), "Fuel is running low");
    // A shortage less than ten real minutes away isn't announced, and one can't come after the
    // last flight that needs fuel; only this window is checked, not the exact flight.
    EXPECT_GT(*fuel->DeliveryTime(), WallClock::Now().AddMinutes(10));
    EXPECT_LE(*fuel->DeliveryTime(), finished);
}

TEST_F(LocalNotifications, AShortageIsTheFirstFlightPastWhatTheRatioKeepsBackAndNeverTooSoon) {
    const auto& kind = *Assets::Load<LocalNotificationFuelRunningLow>("services/notifications/kinds/FuelRunningLow");
    const std::int64_t now = GameEngine::GetTime();
    // Turns real minutes from now into a game time, because the flights are dated in game time
    // while the "too soon" limit is in real time. At a speed of 10, 20 minutes would be 20 * 60 *
    // 10 = 12000 game seconds.
    const auto at = [&](int minutes) { return now + minutes * 60 * GameEngine::DefaultSpeed(); };
    struct Case {
        float fuel;
        int ordered;
        std::vector<FlightWithFuel> flights;
        // The game time of the flight that runs short, or none when no notification may be made.
        std::optional<std::int64_t> shortage;
    };
    // Fuel is summed flight by flight against the stock plus what is ordered. With 1000 and no
    // order, a total of 800 still fits but 900 does not, so part of the stock counts as kept back.
    // In the first case 1500 is available: 400 and 900 fit, and 1300 at minute 40 doesn't. The
    // last two cases differ only in time: 9 minutes away is too soon to announce, 11 is not.
    const std::vector<Case> cases = {
        {1000, 500, {{at(20), 400}, {at(30), 500}, {at(40), 400}}, at(40)},
        {1000, 0, {{at(20), 400}, {at(30), 500}}, at(30)},
        {1000, 0, {{at(20), 400}, {at(30), 400}}, std::nullopt},
        {1000, 0, {{at(9), 900}}, std::nullopt},
        {1000, 0, {{at(11), 900}}, at(11)},
    };
    for (const Case& each : cases) {
        const auto record = kind.PrepareNotification(1, each.fuel, each.ordered, each.flights);
        ASSERT_EQ(record.has_value(), each.shortage.has_value()) << each.flights.size();
        // Both sides are known to agree here, so a missing record is the expected result and there
        // is no time to compare.
        if (!record) continue;
        EXPECT_EQ(record->DeliveryTime().ToUnixSeconds(),
                  GameEngineTimeManager::GetIrlDateTime(DateTime::FromUnixSeconds(*each.shortage), DateTimeKind::Utc)
                      .ToUnixSeconds());
    }

    const auto& contracts =
        *Assets::Load<LocalNotificationContractsFinished>("services/notifications/kinds/ContractsFinished");
    // Each contract ends with its latest flight: a at 100, b at 50, c at 300. The earliest of
    // these ends is 50, and six seconds more make 56. The flight of a at 20 must not count, since
    // a still flies at 100.
    EXPECT_EQ(contracts.GetNotificationGameTime({{"a", 100}, {"b", 50}, {"c", 300}, {"a", 20}}), 56);
}

TEST_F(LocalNotifications, ANewPlanningWeekIsAnnouncedAtTheNextMondayAndNeverInThePast) {
    const auto& kind = *Assets::Load<LocalNotificationNewPlanningWeek>("services/notifications/kinds/NewPlanningWeek");
    const double speed = GameEngine::DefaultSpeed();
    // The speed divides the delay below, so zero has to be ruled out first.
    ASSERT_GT(speed, 0);
    // 3 January 2027 is a Sunday.
    const DateTime sunday = DateTime::FromUnixSeconds(1798934400);
    ASSERT_EQ(sunday.GetDayOfWeek(), DayOfWeek::Sunday);
    struct Case {
        DateTime date;
        double gameHoursToWeekStart;
    };
    // The week starts on Monday at midnight. Sunday 18:00 leaves 6 hours, Saturday noon 12 + 24 =
    // 36, and Monday 09:00 leaves 168 - 9 = 159. Exactly at Monday midnight the answer is the
    // whole 168 hours: the week that begins at that instant isn't announced, the next one is.
    const std::vector<Case> cases = {
        {sunday.AddHours(18), 6},
        {sunday.AddDays(-1).AddHours(12), 36},
        {sunday.AddDays(1).AddHours(9), 7 * 24 - 9},
        {sunday.AddDays(1), 7 * 24},
    };
    for (const Case& each : cases) {
        // Taken before the call, so the record's own reading of the clock can only be the same or
        // a little later; the tolerance of one second below covers that.
        const DateTime before = WallClock::Now();
        const auto record = kind.PrepareForAirport(1, each.date);
        // Game hours become real seconds: at a speed of 10, 6 hours would be 21600 / 10 = 2160
        // seconds.
        const double delay = each.gameHoursToWeekStart * 3600 / speed;
        // Time away is simulated only up to this limit, and a week that would start beyond it gets
        // no notification. Which of the cases end here depends on the configured limit and speed.
        if (delay > static_cast<double>(GameEngine::SimulationEngineConfig().SimulationDurationLimit())) {
            EXPECT_FALSE(record) << each.gameHoursToWeekStart;
            continue;
        }
        ASSERT_TRUE(record) << each.gameHoursToWeekStart;
        EXPECT_NEAR((record->DeliveryTime() - before).TotalSeconds(), delay, 1) << each.gameHoursToWeekStart;
    }
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

/// The analytics events written to the local telemetry's log, by name, as their parameters.
std::vector<std::map<std::string, std::string>> Logged(const std::string& name) {
    // Reads the whole log again on every call, so the result covers everything written so far, in
    // the order written. Callers that expect a new event compare the size with the earlier total.
    std::vector<std::map<std::string, std::string>> events;
    // A log that doesn't exist yet counts as empty, so asking for an event before anything was
    // sent gives an empty list and not an error.
    const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
    std::size_t from = 0;
    // Only lines closed by a newline are parsed; a last line still without one is left out instead
    // of reaching the parser half written.
    for (std::size_t end; (end = written.find('\n', from)) != std::string::npos; from = end + 1) {
        const Json record = Json::parse(written.substr(from, end - from));
        if (record.value("event", "") != name) continue;
        std::map<std::string, std::string> parameters;
        // Parameters are stored as a list of pairs, name first. If a name came twice, the later
        // value would replace the earlier one in the map.
        for (const Json& pair : record["parameters"]) parameters[pair[0]] = pair[1];
        events.push_back(parameters);
    }
    return events;
}

class DailyAnalytics : public BuildingTest {};

TEST_F(DailyAnalytics, EachRealDayTheAirportsSummaryReachesTheTelemetryWithItsFields) {
    RunFrames(10);
    const auto finance = Logged("airport_finance");
    ASSERT_EQ(finance.size(), 1U);
    for (const char* key : {"daily_revenue", "weekly_revenu", "monthly_revenue", "daily_hc_transactions"})
        EXPECT_TRUE(finance[0].contains(key)) << key;
    EXPECT_EQ(finance[0].at("airport_id"), "faro_airport");
    EXPECT_EQ(finance[0].at("player_level"), "1");
    for (const char* name : {"airport_revenues_details_daily", "airport_expenses_details_monthly", "player_profile",
                             "player_currencies", "player_consumable", "indoor_equipments", "outdoor_equipments",
                             "airline_objectives_progress", "licence_states"}) {
        EXPECT_EQ(Logged(name).size(), 1U) << name;
    }
    const auto profile = Logged("player_profile").at(0);
    EXPECT_TRUE(profile.at("services_operational").starts_with("inspection"));
    EXPECT_EQ(profile.at("airlines_unlocked"), "3") << "the airlines that a new game opens with";
    EXPECT_EQ(Logged("player_currencies").at(0).at("sc"), "50000") << "sent as the loading ends";
    EXPECT_THAT(Logged("outdoor_equipments").at(0).at("buildable"), testing::HasSubstr(R"({"Disabled":0,"Enabled":)"));
    EXPECT_TRUE(Logged("licence_states").at(0).at("licence_states").starts_with("["));

    // The clock stands still across this restart, so the same day goes on. The total staying at 1
    // shows both that the log outlives the restart and that the day's summary is remembered as
    // sent.
    Reboot();
    RunFrames(10);
    EXPECT_EQ(Logged("airport_finance").size(), 1U) << "once a day";
    // A full day is added before the restart, so the next start falls on another day and must send
    // a second summary.
    WallClock::Advance(TimeSpan::FromDays(1));
    Reboot();
    RunFrames(10);
    EXPECT_EQ(Logged("airport_finance").size(), 2U) << "and again the next day";
}

TEST_F(DailyAnalytics, AnObjectivesProgressIsWrittenInTheFloatsShortestForm) {
    // The row is a copy, so the change below reaches the save only through the update call.
    for (AirlineObjectiveRow row : Saved<ObjectiveTables>().RequestAllAirlineUnlockObjectivesFromSave()) {
        // 0.1 has no exact binary form: widened to double, this float would print as
        // 0.10000000149..., and with fixed decimals as 0.100000.
        row.Progress = 0.1F;
        Saved<ObjectiveTables>().UpdateAirlineObjectiveProgress(row);
    }
    const AnalyticsParameters parameters = AirlineObjectivesProgressEvent().FormatParameters();
    ASSERT_EQ(parameters.size(), 1U);
    const std::string records = parameters[0].Value.Text();
    // The closing brace belongs to the search: it requires that the number ends after 0.1, so a
    // longer form such as 0.10000000149 doesn't match. It also requires Progress to be the
    // record's last field.
    EXPECT_NE(records.find(R"("Progress":0.1})"), std::string::npos) << records;
    EXPECT_EQ(records.find("0.100000"), std::string::npos) << records;
}

TEST_F(DailyAnalytics, TheDetailsSumEachKindOfOperationOfThePeriod) {
    const std::int64_t now = GameEngine::GetTime();
    const int airport = Airport::Current()->DatabaseId();
    const std::string dollars = CurrencyManager::GetCurrency(CurrencyType::Dollar)->Info()->Id();
    const std::string hard = CurrencyManager::GetCurrency(CurrencyType::HardCurrency)->Info()->Id();
    const auto add = [&](const char* id, const std::string& currency, std::int64_t value) {
        // Every operation is dated now, which puts it inside the period of 86,400 seconds, one
        // day, that is asked for below.
        Saved<FinancialOperationTable>().AddFinancialOperation({id, currency, now, value, "Default", airport});
    };
    // A new game may already hold operations of the day, so the test compares the totals before
    // and after instead of expecting absolute values.
    const auto before = VelkorAnalytics::GetFinancialAnalytics(86'400);
    add("PaxCharges", dollars, 100);
    add("RunwayCosts", dollars, -30);
    add("BaggageCarouselCosts", dollars, -20);
    add("LuggageServiceRevenues", dollars, 50);
    add("MissionReward", hard, 7);
    add("SpeedUp", hard, -5);
    // A kind that the analytics don't know. It is added to see that it is reported as an error
    // while the other sums are still made.
    add("Teleportation", dollars, 3);
    const auto [revenues, expenses] = VelkorAnalytics::GetFinancialAnalytics(86'400);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No analytics for Teleportation"),
                                                   testing::HasSubstr("Operation Teleportation")));

    const auto change = [](const AnalyticsParameters& after, const AnalyticsParameters& earlier,
                           const std::string& key) {
        const auto value = [&](const AnalyticsParameters& list) {
            // The result of the search is used without a check, so the key must be present in both
            // lists.
            return std::ranges::find(list, key, &AnalyticsParameter::Name)->Value.Text();
        };
        return std::stoll(value(after)) - std::stoll(value(earlier));
    };
    EXPECT_EQ(change(revenues, before.first, "pax_charge"), 100);
    // Costs and revenues of the luggage service are netted: 50 - 20 = 30. The same net figure
    // stands in both the revenues and the expenses.
    EXPECT_EQ(change(revenues, before.first, "luggage_service"), 30);
    EXPECT_EQ(change(expenses, before.second, "luggage_service"), 30);
    EXPECT_EQ(change(expenses, before.second, "runway_dailycost"), -30);
    EXPECT_EQ(change(revenues, before.first, "mission_reward"), 0) << "a reward in hard currency counts nowhere";
    // These pin the length of both lists, so a parameter added to or dropped from either one has
    // to be matched here.
    EXPECT_EQ(revenues.size(), 22U);
    EXPECT_EQ(expenses.size(), 35U);
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

// Both helpers read the service's state file anew on each call, so they show what has been written
// and not what the service holds in memory.
class PushTags : public BuildingTest {
protected:
    static Json State() { return Json::parse(ReadFile(DataFolder::ServicesPath() / "push" / "state.json")); }
    static Json Tags() {
        const Json state = State();
        // Tags are filed under the id of the current user, so the user has to be in the file
        // before this is called; the tests run some frames first.
        return state["tags"][state["user"].get<std::string>()];
    }
};

TEST_F(PushTags, ThePlayerIsKnownToThePushServiceWithTagsThatFollowTheGame) {
    RunFrames(10);
    EXPECT_EQ(State()["user"], BackendManager::PlayerBackendId().Value());
    EXPECT_EQ(Tags()["PlayerId"], BackendManager::PlayerBackendId().Value());
    EXPECT_EQ(Tags()["PlayerLevel"], "1");
    EXPECT_TRUE(Tags().contains("GlobalSatisfaction"));
    EXPECT_EQ(State().dump().find("8b2f4c61"), std::string::npos) << "the application id is not written";

    // The tags of a frame reach the file together at its end, and the service answers with them before.
    IPushService::Instance().AddTag("Backend_Gone", "1");
    IPushService::Instance().AddTag("Extra", "2");
    EXPECT_FALSE(Tags().contains("Extra"));
    // The service answers from memory while the file doesn't have the tag yet, as the line before
    // shows with its twin.
    EXPECT_EQ(IPushService::Instance().GetTags()->at("Backend_Gone"), "1");
    RunFrames(1);
    EXPECT_EQ(Tags()["Extra"], "2");

    // A segment tag that the player no longer has goes at the next start.
    Reboot();
    RunFrames(10);
    EXPECT_FALSE(Tags().contains("Backend_Gone"));
    // Written by the same start, so the tag above is not missing merely because no tags were
    // written.
    EXPECT_EQ(Tags()["PlayerLevel"], "1");
}

// Needs no airport, hence the plain TEST: the group follows only from the list of experiment
// variables.
TEST(GoneForDays, GroupBIsThePlayerWithAnyMorvishVariableSetToFalse) {
    struct Case {
        std::vector<ExperimentVariable> variables;
        bool groupB;
    };
    // Name and value are both compared without regard to case. One matching variable set to false
    // is enough, even when another of the same name says true, as in the last case; with no such
    // variable the player isn't in group B.
    const std::vector<Case> cases = {
        {{}, false},
        {{{"Morvish", "FALSE"}}, true},
        {{{"morvish", "true"}}, false},
        {{{"other", "false"}}, false},
        {{{"morvish", "true"}, {"MORVISH", "false"}}, true},
    };
    for (const Case& each : cases) {
        // The list is shared by the whole process, so each case starts by dropping the variables
        // of the one before.
        BackendClientUtils::ABTestingVariables().Clear();
        for (const ExperimentVariable& variable : each.variables)
            BackendClientUtils::ABTestingVariables().Add(variable);
        EXPECT_EQ(LocalNotificationGoneForDays::IsMorvishGroupB(), each.groupB) << each.variables.size();
    }
    // Leaves no experiment variable behind for the tests that run after this one.
    BackendClientUtils::ABTestingVariables().Clear();
}

TEST_F(EngineTest, AClickIsReportedByTheNotificationsFirstTagAndWhetherTheGameWasClosed) {
    struct Case {
        std::optional<std::vector<std::string>> tags;
        std::string key;
    };
    // Three cases are kept apart: the first of several tags is the key, a payload whose tag list
    // has no entries gives "empty", and a notification without a payload gives "null".
    for (const Case& each : std::vector<Case>{{std::vector<std::string>{"FuelRunningLow", "x"}, "FuelRunningLow"},
                                              {std::vector<std::string>{}, "empty"},
                                              {std::nullopt, "null"}}) {
        const auto notification = Make<DesktopMobileNotification>();
        // Without tags no payload is set at all, which is how the "null" case comes about.
        if (each.tags) notification->SetPayloadData(NotificationPayload("id", each.tags, std::nullopt));
        EXPECT_EQ(LocalNotificationTracking::GetNotificationKey(notification), each.key);
    }
    EXPECT_EQ(LocalNotificationTracking::GetApplicationState(true), "closed");
    EXPECT_EQ(LocalNotificationTracking::GetApplicationState(false), "background");
    const auto parameters = LocalNotificationIntentTrackingEvent("FuelRunningLow", "background").FormatParameters();
    ASSERT_EQ(parameters.size(), 2U);
    EXPECT_EQ(parameters[0].Name, "local_notification_key");
    EXPECT_EQ(parameters[1].Value.Text(), "background");
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

class AnalyticsOfTheAirport : public BuildingTest {};

TEST_F(AnalyticsOfTheAirport, AnUpgradeIsReportedAndADepotsOneTellsOfTheRampsAndContractsItServes) {
    const auto depot = Manager().SpawnBuildable("fuel_depot", {196, -5, 16}, {});
    const auto kiosk = Manager().SpawnBuildable("coffee_kiosk", {10, 0, 10}, {});
    RunFrames(5);
    const auto upgrade = Assets::Load<UpgradeInfo>("fuel_depot_capacity");
    // The same upgrade is reported for all three ids, so what differs is only the building found
    // under each: a depot, a kiosk, and no building at all. The general event must come for all
    // three, the depot's own event once.
    for (const std::string& uid : {depot->UID(), kiosk->UID(), std::string("nowhere")})
        Player::Data().OnUpgrade({uid, upgrade, 1});
    RunFrames(2);
    EXPECT_EQ(Logged("element_upgraded").size(), 3U);
    const auto depotUpgrades = Logged("fuel_depot_upgrade");
    ASSERT_EQ(depotUpgrades.size(), 1U) << "a kiosk, and what is not there, tell nothing more";
    EXPECT_EQ(depotUpgrades[0].at("upgrade_id"), "fuel_depot_capacity");
    EXPECT_TRUE(depotUpgrades[0].contains("SH_ramp_amount"));
    EXPECT_EQ(depotUpgrades[0].at("airport_id"), "faro_airport");
    // The log keeps the order of the calls, and the depot's upgrade was reported first.
    EXPECT_EQ(Logged("element_upgraded")[0].at("element_id"), depot->UID());
}

TEST_F(AnalyticsOfTheAirport, StepsCompletedAreReportedWithTheComponentAndStepsCollectedForTheWholeRun) {
    RunFrames(2);
    const auto& achievements = AchievementManager::Instance()->AvailableAchievements().Value();
    ASSERT_GE(achievements.size(), 2U);
    // The step is taken before its progress changes, so the one that is completed is also the one
    // that is collected. An ASSERT that fails in here leaves the lambda, not the test.
    const auto completeAndCollect = [](const Ptr<Achievement>& achievement) {
        AchievementStep& step = achievement->GetCurrentStep();
        achievement->SetProgress(step.Objective());
        ASSERT_TRUE(step.CanBeCollected());
        step.SetCollected();
    };
    completeAndCollect(achievements[0]);
    RunFrames(1);
    ASSERT_EQ(Logged("achievement_step_completed").size(), 1U);
    ASSERT_EQ(Logged("achievement_step_collected").size(), 1U);
    EXPECT_EQ(Logged("achievement_step_collected")[0].at("achievement_id"), achievements[0]->Id());

    int destroyed = 0;
    for (const Ref<Behaviour>& component : FindObjectsOfType<Behaviour>()) {
        const Behaviour& behaviour = *component;
        // The component is searched for as a plain Behaviour, and typeid on the reference gives
        // the type of the actual object, so it can be told by its name.
        if (TypeNameOf(typeid(behaviour)) != "AnalyticsInitializer") continue;
        // Removes the whole scene object and not just the component; the listener for completed
        // steps goes with it, while the one for collected steps stays.
        Destroy(&component->GetSceneObject());
        ++destroyed;
    }
    // Without this, a renamed component would make the loop find nothing, and the checks below
    // would fail for an unclear reason.
    ASSERT_EQ(destroyed, 1);
    RunFrames(1);
    completeAndCollect(achievements[1]);
    RunFrames(1);
    EXPECT_EQ(Logged("achievement_step_completed").size(), 1U) << "gone with the analytics object";
    EXPECT_EQ(Logged("achievement_step_collected").size(), 2U) << "kept for the rest of the run";

    // The next airport's analytics object reports a collected step once, not once more for each object before it.
    Instantiate(Assets::Load<SceneObject>("services/analytics/analytics"));
    RunFrames(1);
    // The third achievement is needed because the first two have already had a step collected.
    ASSERT_GE(achievements.size(), 3U);
    completeAndCollect(achievements[2]);
    RunFrames(1);
    EXPECT_EQ(Logged("achievement_step_completed").size(), 2U);
    // The total was 2 and one step was collected. Had the new analytics object added a second
    // listener beside the one still alive, the step would have been logged twice and the total
    // would be 4.
    EXPECT_EQ(Logged("achievement_step_collected").size(), 3U);
}

TEST_F(AnalyticsOfTheAirport, AServicesFiguresReachTheBackendAsTheTextsThatTheTelemetryShows) {
    const AnalyticsParameters parameters =
        CateringServiceNotationEvent({{"catering_completion", std::nanf("")}, {"catering_needed", 12}})
            .FormatParameters();
    // The two figures given, plus the airport's id, which the event adds at the end by itself.
    ASSERT_EQ(parameters.size(), 3U);
    // Writes the value as it would go to the backend, so the comparison covers the JSON type as
    // well: 12 must arrive as the text "12" and not as a number.
    const auto sent = [](const AnalyticsValue& value) {
        Json json;
        value.WriteTo(json);
        return json;
    };
    EXPECT_EQ(sent(parameters[0].Value), Json("NaN")) << "not-a-number, which JSON cannot hold as a number";
    EXPECT_EQ(sent(parameters[1].Value), Json("12"));
    EXPECT_EQ(parameters[2].Name, "airport_id");
}

TEST_F(AnalyticsOfTheAirport, ALiveryUnlockNamesTheLiveryAndHowItCameAndNoAirportOfItsOwn) {
    const AnalyticsParameters parameters = AircraftLiveryUnlockEvent({.LiveryId = "reef",
                                                                      .AircraftId = "a320",
                                                                      .AirlineId = "Universal",
                                                                      .Type = "Universal",
                                                                      .Origin = "objective"})
                                               .FormatParameters();
    std::vector<std::string> names;
    for (const AnalyticsParameter& parameter : parameters) names.push_back(parameter.Name);
    // ElementsAre asks for exactly these names in this order, so an airport_id anywhere in the
    // list would fail the test.
    EXPECT_THAT(names, testing::ElementsAre("aircraft_livery_param", "aircraft_id", "airline_id",
                                            "aircraft_livery_unlock_type", "aircraft_livery_unlock_origin",
                                            "currency_id", "purchase_cost", "purchased_product"));
    // Index 5 is currency_id, by the order just checked; the event was built without a currency or
    // a price.
    EXPECT_EQ(parameters[5].Value.Text(), "");
}

}  // namespace
}  // namespace paxhaven
