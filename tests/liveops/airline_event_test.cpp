/*
 * Takes the airline event manager through whole launches of the game and reads back which start,
 * open and end actions ran. The fixture writes events and actions as assets, and the actions
 * append to one static log. Launch restarts the game, publishes a remote list of events once
 * content has loaded, and waits for the game to be ready. What has started or ended is remembered
 * from one Launch to the next, so the order of launches within a test matters.
 */
#include <gmock/gmock.h>

#include "app/startup/game_initialization_status.h"
#include "engine/application/application.h"
#include "engine/core/date_time.h"
#include "engine/reflect/reflect.h"
#include "liveops/events/airline_event.h"
#include "platform/local_service.h"
#include "platform/remote/remote_config_service.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Status = GameInitializationStatus;
using testing::ElementsAre;

/// Writes down what it was asked to do, as "<tag> <event>".
class RecordingAirlineEventAction final : public AirlineEventAction {
    REFLECTED(RecordingAirlineEventAction, AirlineEventAction);

public:
    // The actions are made from assets, so a test holds none of them and reads this shared list
    // instead. It outlives a restart and a test, and therefore has to be cleared before each use.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Execute(const AirlineEvent& event) override { Log().push_back(_tag + " " + event.Id()); }

private:
    std::string _tag;
};
// Lets the private tag be filled from the `_tag` values in the YAML.
REFLECT(RecordingAirlineEventAction, _tag);

class AirlineEventTest : public EngineTest {
protected:
    AirlineEventTest() {
        RecordingAirlineEventAction::Log().clear();
        // Both events share the same three actions, so only the event's id tells their records
        // apart, as in "start spring" and "start summer".
        WriteContent("liveops/airline_events.assets.yaml", R"(
AirlineEvents: { type: AirlineEventDataList, _items: [TestSpring, TestSummer] }
TestSpring: { type: AirlineEventData, id: spring, _startActions: [StartAction], _openActions: [OpenAction], _endActions: [EndAction] }
TestSummer: { type: AirlineEventData, id: summer, _startActions: [StartAction], _openActions: [OpenAction], _endActions: [EndAction] }
StartAction: { type: RecordingAirlineEventAction, _tag: start }
OpenAction: { type: RecordingAirlineEventAction, _tag: open }
EndAction: { type: RecordingAirlineEventAction, _tag: end }
# The game's airlines name this one for their terms.
SpringAirlinesEvent: { type: AirlineEventData, id: spring_airlines }
)");
        // Takes away the published list, leaving the one that Launch sets.
        UnpublishRemoteKeys({AirlineEventManager::AirlineEventsRemoteConfigKey});
    }

    /// Starts the game with `events` as the remote list, and gives what the actions did meanwhile.
    std::vector<std::string> Launch(const std::string& events) {
        Restart();
        RecordingAirlineEventAction::Log().clear();
        Application::Start();
        // Both waits are bounded, so a launch that gets stuck fails the GameReady check below
        // instead of running for ever. The second also stops as soon as the startup reports an
        // error.
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        IRemoteConfigService::Instance().AppConfig()->Set(AirlineEventManager::AirlineEventsRemoteConfigKey, events);
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value() && !Status::Error().Value(); ++frame)
            RunFrames();
        EXPECT_TRUE(Status::GameReady().Value());
        // Returned as a copy, which the clearing at the next launch does not touch.
        return RecordingAirlineEventAction::Log();
    }

    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& event : AirlineEventManager::Instance()->ActiveAirlineEvents()) ids.push_back(event->Id());
        return ids;
    }
};

TEST_F(AirlineEventTest, AnEventWithoutAnEndStartsOnceAndRunsOnAtEveryLaunch) {
    const std::string entry = R"([{"id": "spring", "startDate": "2026-03-01T00:00:00Z"}])";
    EXPECT_THAT(Launch(entry), ElementsAre("start spring", "open spring"));
    // The start is remembered across the restart, so later launches record the opening alone.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_THAT(Launch(entry), ElementsAre("open spring")) << "neither ended nor started again";
        EXPECT_THAT(ActiveIds(), ElementsAre("spring"));
        EXPECT_THAT(AirlineEventManager::GetActiveAirlineEventIds(), ElementsAre("spring"));
    }
}

TEST_F(AirlineEventTest, OpenActionsRunByPriorityAndAWithdrawnOrPassedEventEnds) {
    const std::string both = R"([
        {"id": "spring", "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-03-10T00:00:00Z", "priority": 5},
        {"id": "summer", "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-05-01T00:00:00Z", "priority": 1},
        {"id": "unknown", "startDate": "2026-03-01T00:00:00Z"},
        {"id": "summer", "startDate": "2027-01-01T00:00:00Z"}])";
    // Starts follow the list, while openings go from the lowest priority number up: summer with 1
    // before spring with 5. The unknown id and the summer entry for 2027 add nothing.
    EXPECT_THAT(Launch(both), ElementsAre("start spring", "start summer", "open summer", "open spring"));

    // Spring has passed while the game was closed, and summer is withdrawn from the list.
    WallClock::Advance(TimeSpan::FromDays(10));
    // Spring had started, so the clock stood at 1 March or later, and ten more days put it past 10
    // March. Summer's end in May is still ahead, so only its absence from this list ends it.
    const std::string springOnly = R"([{"id": "spring", "startDate": "2026-03-01T00:00:00Z",
        "endDate": "2026-03-10T00:00:00Z"}])";
    // Each ends once, and the passed entry left in the list ends nothing at the launches after.
    EXPECT_THAT(Launch(springOnly), ElementsAre("end spring", "end summer"));
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_TRUE(AirlineEventManager::GetActiveAirlineEventIds().empty());
    EXPECT_THAT(Launch(springOnly), ElementsAre());
}

TEST_F(AirlineEventTest, AnEventEndsDuringPlayBeforeItIsAnnounced) {
    Launch(R"([{"id": "spring", "startDate": "2026-03-01T00:00:00Z", "endDate": "2026-03-02T09:30:00Z"}])");
    std::vector<std::string> announced;
    AirlineEventManager::Instance()
        ->OnEventEnded()
        .Subscribe([&](const Ptr<AirlineEvent>& event) {
            // Asks for the active events at the moment of the announcement, so the text records
            // whether the event had already been removed.
            announced.push_back(event->Id() + (ActiveIds().empty() ? " after removal" : " while active"));
        })
        .Detach();
    // Relies on the clock standing less than 31 minutes before 09:30 on 2 March when Launch
    // returns. The end then falls within this run and after the subscription.
    RunFor(TimeSpan::FromMinutes(31), 1);
    EXPECT_THAT(announced, ElementsAre("spring after removal"));
    EXPECT_EQ(RecordingAirlineEventAction::Log().back(), "end spring");
}

}  // namespace
}  // namespace paxhaven
