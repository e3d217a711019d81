#include <gmock/gmock.h>

#include "app/startup/game_initialization_status.h"
#include "devtools/terminal/command.h"
#include "devtools/terminal/command_processor.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "liveops/cross_event/cross_event.h"
#include "liveops/events/live_event_manager.h"
#include "platform/crossgame/cross_event_service.h"
#include "platform/links/app_links.h"
#include "platform/local_service.h"
#include "platform/remote/remote_config_service.h"
#include "services/backend/backend_manager.h"
#include "support/engine_test.h"
#include "support/live_event_start_up.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ServiceCondition;

class CrossEventTest : public EngineTest {
protected:
    CrossEventTest() { Start(); }

    // Also called by a test after Restart(), to bring up the services and a new requester as a
    // second start of the game would. The login comes before the requester is created.
    void Start() {
        ServeCrossEventRequests();
        Instantiate(Assets::Load<SceneObject>("services/services"));
        BackendManager::LoginManager().Login();
        RunFrames(5);
        _requester = SceneObject::Create("LiveOps")->AddComponent<CrossEventRequester>();
    }

    static std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        // No saved list reads as an empty one, so a test can compare ids without telling the two
        // apart.
        for (const auto& reward :
             CrossEventUtils::GetNotYetValidatedRewards().value_or(std::vector<CrossEventFlotaniReward>{}))
            ids.push_back(reward.RewardId());
        return ids;
    }

    /// What the service answers a send of that reward now: 200 when it had not taken it yet, else 409.
    static int StatusOfAnotherSend(const std::string& rewardId) {
        CrossEventFlotaniReward reward;
        reward._rewardId = rewardId;
        int status = 0;
        // This is a real send made without the requester, so asking changes the answer: a first
        // call that gets 200 leaves the service holding the reward, and the next gets 409. A
        // status still 0 means that no answer came within the three frames.
        Http::Send(CrossEventRequests::SendReward(reward, false))
            .Subscribe([&](const HttpResponse& response) { status = response.StatusCode; })
            .Detach();
        RunFrames(3);
        return status;
    }

    Ref<CrossEventRequester> _requester;
};

TEST_F(CrossEventTest, ALinkedPlayerCollectsWhatTheServiceHoldsThroughSignedRequests) {
    // In turn: no parameters, a server without an id, an id that is not a number, and an id of
    // 2^32, one more than 32 bits can hold.
    for (const char* link : {"pxh://event", "pxh://event?fl_server=2", "pxh://event?fl_id=12x&fl_server=2",
                             "pxh://event?fl_id=4294967296&fl_server=2"}) {
        AppLinks::Activate(link);
        _requester->Register();
        RunFrames(3);
    }
    _requester->CollectRewards();
    RunFrames(3);
    ASSERT_TRUE(_requester->RewardsCollected().Value()) << "the collect goes even without a link";
    EXPECT_EQ(_requester->RewardsCollected().Value()->AirlineXp, 0) << "no link was good enough to register";

    // The first link with both a usable id and a server; the 450 below, against the 0 above, comes
    // from this registration.
    AppLinks::Activate("pxh://event?fl_id=4012&fl_server=3");
    _requester->Register();
    RunFrames(3);
    _requester->CollectRewards();
    RunFrames(3);
    const CrossEventRewards& rewards = *_requester->RewardsCollected().Value();
    EXPECT_EQ(rewards.AirlineXp, 450);
    EXPECT_EQ(rewards.ToString(),
              "CrossEventRewards { AirlineXp = 450, Currencies = [Dollar, 22000] , [HardCurrency, 15] }");
    EXPECT_TRUE(TakeErrors().empty()) << "the service recognised every request";
}

TEST_F(CrossEventTest, TheTerminalRegistersTheIdThatIsTypedWithoutALink) {
    CommandProcessor terminal;
    terminal.AddCommands(Assets::Load<CommandList>("devtools/terminal_commands/GameCommands")->Commands);
    terminal.ProcessCommand("cross_event register 12x");
    // Taking the errors here also clears them, so the empty check at the end speaks for the valid
    // id alone.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("12x is not a valid FL Id. It should be an integer.")));

    terminal.ProcessCommand("cross_event register 4012");
    RunFrames(3);
    _requester->CollectRewards();
    RunFrames(3);
    ASSERT_TRUE(_requester->RewardsCollected().Value());
    EXPECT_EQ(_requester->RewardsCollected().Value()->AirlineXp, 450) << "registered with no link received";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CrossEventTest, ATokenIsTheEscapedStartOfTheEncryptedText) {
    // A text far below the length limit, one well over it, and one with a multi-byte letter and
    // the characters that need escaping.
    for (const std::string& text : {std::string("a"), std::string(500, 'x'), std::string("é+/=")}) {
        const std::string token = CrossEventRequests::GetEncryption(text);
        ASSERT_TRUE(token.starts_with("&encryption="));
        // 12 is the length of "&encryption=".
        const std::string escaped = token.substr(12);
        // These three characters occur in Base64 text and have meanings of their own in a query
        // string, so none may be left unescaped.
        EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << text;
        EXPECT_LE(escaped.size(), 300U) << text;
        EXPECT_NE(CrossEventRequests::GetEncryption("!" + text), token);
    }
    // The two texts differ in their 501st character alone, which lies beyond the part that is
    // kept.
    EXPECT_EQ(CrossEventRequests::GetEncryption(std::string(500, 'x') + "!"),
              CrossEventRequests::GetEncryption(std::string(500, 'x')))
        << "only the start counts";
}

TEST_F(CrossEventTest, ARewardWaitsOnTheDeviceUntilTheServiceHasAnsweredItForGood) {
    LocalService::SetCondition("crossevent", Hang);
    _requester->SendFlotaniReward("pxh_joint_travel_card_small");
    RunFrames(3);
    EXPECT_THAT(Pending(), ElementsAre("pxh_joint_travel_card_small")) << "kept while no answer has come";

    // The game quits before the answer, and the service works again at the next start.
    Restart();
    LocalService::SetCondition("crossevent", Ok);
    Start();
    EXPECT_THAT(Pending(), ElementsAre("pxh_joint_travel_card_small"));
    _requester->RetryNotYetValidatedRewards();
    // No frame has run since the retry, so its answer cannot have come yet. Dropping the entry on
    // sending would lose the reward if the game quit at this point.
    EXPECT_THAT(Pending(), ElementsAre("pxh_joint_travel_card_small")) << "the list stays while the answer is awaited";
    RunFrames(3);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(StatusOfAnotherSend("pxh_joint_travel_card_small"), 409) << "the service has it";
}

TEST_F(CrossEventTest, AFailedSendIsKeptOnceAndARefusedOneIsForgotten) {
    LocalService::SetCondition("crossevent", Offline);
    for (int attempt = 0; attempt < 3; ++attempt) {
        _requester->SendFlotaniReward("pxh_joint_travel_card_large");
        RunFrames(3);
    }
    // Three failed sends of one id leave one entry: the list holds an id once, however often it is
    // sent.
    EXPECT_THAT(Pending(), ElementsAre("pxh_joint_travel_card_large"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("[WebRequest]: Cannot resolve destination host")).Times(3))
        << "the joint event's own line, once a send";

    LocalService::SetCondition("crossevent", Ok);
    _requester->SendFlotaniReward("pxh_joint_travel_card_small");
    _requester->SendFlotaniReward("pxh_joint_unknown");
    RunFrames(3);
    // The service took this reward in the send above, so the repeat is answered 409, while the
    // unknown id gets 404. Neither stays in the list, as sending them again could not change the
    // answer.
    _requester->SendFlotaniReward("pxh_joint_travel_card_small");
    RunFrames(3);
    EXPECT_THAT(Pending(), ElementsAre("pxh_joint_travel_card_large")) << "404 and 409 are answers for good";
    // Kept in a variable because taking the errors empties them and two expectations read them.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, testing::Contains(HasSubstr("HTTP 404")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("HTTP 409")));

    // The large card has waited since the offline sends; the later sends of other rewards did not
    // carry it along, and it leaves with this explicit retry.
    _requester->RetryNotYetValidatedRewards();
    RunFrames(3);
    EXPECT_TRUE(Pending().empty());
}

// Notes the airline XP of each delivery in order, so a test sees both how many came and what they
// held.
class RecordingListener final : public CrossEventRewardListener {
    REFLECTED(RecordingListener, CrossEventRewardListener);

public:
    std::vector<int> received;

private:
    void OnRewardReceived(const CrossEventRewards& rewards) override { received.push_back(rewards.AirlineXp); }
};
REFLECT(RecordingListener);

TEST_F(CrossEventTest, AListenerGetsTheRewardsCollectedBeforeItAndEachLaterCollect) {
    AppLinks::Activate("pxh://event?fl_id=7&fl_server=1");
    _requester->Register();
    RunFrames(3);
    _requester->CollectRewards();
    RunFrames(3);
    const Ref<RecordingListener> listener = SceneObject::Create("Collector")->AddComponent<RecordingListener>();
    // Gives the new component a frame to start and be handed the collect made before it existed.
    RunFrames();
    _requester->CollectRewards();
    RunFrames(3);
    // 450 is the earlier collect, and 0 the one made after the listener joined: the service had
    // already handed over what it held, yet an empty collect is still announced.
    EXPECT_THAT(listener->received, ElementsAre(450, 0));

    LocalService::SetCondition("crossevent", Fail);
    _requester->CollectRewards();
    RunFrames(3);
    EXPECT_THAT(listener->received, ElementsAre(450, 0)) << "a failed collect changes nothing";
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("HTTP 503")));
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

// Adds nothing to its base; it gives the test a suite name of its own.
class JointEventStartUp : public LiveEventStartUp {};

TEST_F(JointEventStartUp, TheOwedRewardsLeaveOnlyWhileTheJointEventIsTheMainOne) {
    ServeCrossEventRequests();
    // Owed before the first boot, the reward must outlast a boot without the joint event and a
    // restart, to be sent in the second boot.
    CrossEventUtils::AddNotYetValidatedRewardIfNeeded("pxh_joint_travel_card_small");
    Boot("[]");
    EXPECT_EQ(CrossEventUtils::GetNotYetValidatedRewards()->size(), 1U) << "no joint event runs";

    Restart();
    // Set up again after the restart and ahead of the boot, since the requests go out while the
    // game starts.
    ServeCrossEventRequests();
    Boot(R"([{"type": "main", "id": "joint_2026", "mainEventId": "joint_event", "startDate": "2026-03-01T00:00:00Z",
             "endDate": "2026-04-01T00:00:00Z"}])");
    EXPECT_TRUE(CrossEventUtils::GetNotYetValidatedRewards()->empty()) << "sent once the game was ready";
    EXPECT_TRUE(CrossEventRequester::Instance()->RewardsCollected().Value()) << "and the collect went too";
}

}  // namespace
}  // namespace paxhaven
