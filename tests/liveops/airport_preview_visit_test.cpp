#include <gmock/gmock.h>

#include "app/config/airport_data.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "liveops/hub/planet_hub.h"
#include "liveops/hub/preview/airport_preview.h"
#include "platform/local_service.h"
#include "platform/remote/remote_config_service.h"
#include "simulation/running_game_test.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One event of the preview as the analytics file has it: its name and its reason, if any, and its duration.
struct Visit {
    std::string name, reason;
    double duration = -1;
};

// The preview of Beauvais, loaded over the running game as the hub loads it, and left with the back key.
class AirportPreviewVisit : public RunningGameTest {
protected:
    void Open() {
        Assets::Load<SelectedAirport>("HubSelectedAirport")
            ->SetSelection(Assets::Load<AirportData>("beauvais_airport"));
        AirportPreviewScene::LoadScene().Subscribe().Detach();
        RunFrames(3);
        ASSERT_TRUE(AirportPreviewScene::IsLoaded());
        controller = FindObjectOfType<AirportPreviewController>();
        ASSERT_TRUE(controller);
    }

    void Leave() {
        Assets::Load<ScreenElement>("AirportPreviewScreen")->Stack()->PopLast();
        RunFrames(5);
        EXPECT_FALSE(AirportPreviewScene::IsLoaded());
    }

    /// The preview's events logged since the last call.
    std::vector<Visit> Visits() {
        std::vector<Visit> visits;
        const std::string written = TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or("");
        for (const std::string& line : Split(written.substr(_read), '\n')) {
            const Json event = ParseOutsideJson(line);
            if (!event.is_object()) continue;
            const std::string name = event.value("event", "");
            if (!name.starts_with("visit_airport") && name != "hub_planet_airport_preview_clicked") continue;
            Visit& visit = visits.emplace_back(Visit{event["event"].get<std::string>()});
            for (const Json& parameter : event["parameters"]) {
                if (parameter[0] == "reason") visit.reason = parameter[1].get<std::string>();
                if (parameter[0] == "duration") visit.duration = std::stod(parameter[1].get<std::string>());
            }
        }
        _read = written.size();
        return visits;
    }

    static auto Named(const std::string& name, const std::string& reason = {}) {
        return testing::AllOf(testing::Field(&Visit::name, name), testing::Field(&Visit::reason, reason));
    }

    Ref<AirportPreviewController> controller;

private:
    std::size_t _read = 0;
};

TEST_F(AirportPreviewVisit, ATourLeftAfterItsFirstLoopIsCompletedAndOneLeftBeforeIsCancelled) {
    Boot();
    SeeTheDaysCalendars();
    Visits();
    Open();
    // The tour lasts four and a half seconds.
    RunFor(TimeSpan::FromSeconds(6));
    Leave();
    const std::vector<Visit> looped = Visits();
    EXPECT_THAT(looped, ElementsAre(Named("visit_airport_available"), Named("visit_airport_started"),
                                    Named("visit_airport_completed")));
    if (!looped.empty())
        EXPECT_NEAR(looped.back().duration, 5.5, 0.1) << "from the end of the half second of buffering";

    Open();
    RunFor(TimeSpan::FromSeconds(2));
    Leave();
    const std::vector<Visit> cancelled = Visits();
    EXPECT_THAT(cancelled, ElementsAre(Named("visit_airport_available"), Named("visit_airport_started"),
                                       Named("visit_airport_interrupted", "user_cancel")));
    if (!cancelled.empty()) EXPECT_NEAR(cancelled.back().duration, 1.5, 0.1);
}

TEST_F(AirportPreviewVisit, AFailedTestStreamsNothingAndATourThatIsNeverPreparedIsALoadingError) {
    Boot();
    SeeTheDaysCalendars();
    Visits();
    LocalService::SetCondition("bucket/Get", ServiceCondition::Fail);
    Open();
    RunFrames(10);
    EXPECT_FALSE(controller->ConnectionIsGoodEnough());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The connection has failed: HTTP 503")));
    EXPECT_TRUE(Assets::Load<ScreenElement>("AirportPreviewScreen")->IsInStack().Value());
    // Playing never started in this scene, so the duration is the whole frame clock.
    const double clock = Time::Now();
    Leave();
    const std::vector<Visit> failed = Visits();
    EXPECT_THAT(failed,
                ElementsAre(Named("visit_airport_unavailable"), Named("visit_airport_interrupted", "user_cancel")));
    if (!failed.empty()) EXPECT_NEAR(failed.back().duration, clock, 0.1);

    // The bucket hangs from the moment the test has passed: the tour's list never comes.
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
    AirportPreviewScene::LoadScene().Subscribe().Detach();
    for (int frame = 0; frame < 60 && !(controller && controller->ConnectionIsGoodEnough()); ++frame) {
        RunFrames(1);
        controller = FindObjectOfType<AirportPreviewController>();
    }
    ASSERT_TRUE(controller && controller->ConnectionIsGoodEnough());
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    RunFor(TimeSpan::FromSeconds(7.5));
    EXPECT_THAT(Visits(), ElementsAre(Named("visit_airport_available")));
    RunFor(TimeSpan::FromSeconds(1));
    const std::vector<Visit> timedOut = Visits();
    EXPECT_THAT(timedOut, ElementsAre(Named("visit_airport_interrupted", "loading_error")));
    if (!timedOut.empty()) EXPECT_EQ(timedOut.back().duration, 0);
    EXPECT_TRUE(AirportPreviewScene::IsLoaded()) << "the preview stays, with its screenshots";
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
}

// Prepared with its first frame, the tour waits for the next ones, which no longer come: a pause past its limit.
TEST_F(AirportPreviewVisit, ATourWhoseFramesStopComingEndsAtItsPauseLimit) {
    Boot();
    SeeTheDaysCalendars();
    Visits();
    Open();
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    RunFor(TimeSpan::FromSeconds(8));
    const std::vector<Visit> paused = Visits();
    EXPECT_THAT(paused, ElementsAre(Named("visit_airport_available"), Named("visit_airport_started"),
                                    Named("visit_airport_interrupted", "playing_error")));
    if (!paused.empty()) EXPECT_NEAR(paused.back().duration, 4, 0.2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pause timeout (more than 4s)")));
    EXPECT_FALSE(FindObjectOfType<AirportPreviewController>()->GetComponent<VideoPlayer>()->IsPlaying());
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
}

// Prepared well within its time-out, the tour is then buffered for longer than that time-out: it still plays.
TEST_F(AirportPreviewVisit, ABufferLongerThanTheLoadingTimeOutStillPlaysThePreparedTour) {
    Boot();
    SeeTheDaysCalendars();
    const std::string config = R"({"video_file_name": "tour.video.json", "timeout_download": 3,
        "min_speed_download": 1000, "timeout_loading_video": 1, "buffer_loading_video": 2})";
    IRemoteConfigService::Instance().AppConfig()->Set("airport_preview", config);
    Visits();
    Open();
    RunFor(TimeSpan::FromSeconds(3.5));
    EXPECT_THAT(Visits(), ElementsAre(Named("visit_airport_available"), Named("visit_airport_started")));
    EXPECT_TRUE(controller->GetComponent<VideoPlayer>()->IsPlaying());
    Leave();
}

// On the hub the preview opens over a window, the airports' list, and hides it: its error notice hangs below the
// preview's own header, over the top of the pictures that failed to come, clear of the airport's name and the hint.
TEST_F(AirportPreviewVisit, ItsErrorNoticeKeepsClearOfTheAirportsNameAndTheHint) {
    Boot();
    SeeTheDaysCalendars();
    UIManager::Instance()->OpenPaxOverviewWindow();
    RunFrames(40);
    LocalService::SetCondition("bucket/Get", ServiceCondition::Fail);
    Open();
    RunFrames(10);
    TakeErrors();
    const Ref<MicroMessageUI>& notice = MicroMessageUI::Instance();
    ASSERT_GT(notice->GetComponent<CanvasGroup>()->Alpha(), 0);
    const Rect shown = RectTransform::Of(&notice->GetSceneObject())->WorldRect();
    const SceneObject& canvas = controller->GetSceneObject();
    const auto areaOf = [&](const std::string& text) {
        for (const Ref<Text>& each : canvas.GetComponentsInChildren<Text>())
            if (each->GetText() == text) return RectTransform::Of(&each->GetSceneObject())->WorldRect();
        return Rect{};
    };
    const Rect name = areaOf("BVA - Beauvais"), hint = areaOf("A look around the airport before you fly there");
    ASSERT_GT(name.width, 0);
    ASSERT_GT(hint.width, 0);
    EXPECT_FALSE(shown.Overlaps(name));
    EXPECT_FALSE(shown.Overlaps(hint));
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
    Leave();
}

// Without a configuration nothing starts: the hub stays as it was, with no notice of a measure that never runs over it.
TEST_F(AirportPreviewVisit, WithoutAConfigurationNothingShowsOverTheHub) {
    UnpublishRemoteKeys({"airport_preview"});
    Boot();
    SeeTheDaysCalendars();
    Visits();
    Open();
    RunFor(TimeSpan::FromSeconds(10));
    EXPECT_THAT(Visits(), ElementsAre());
    EXPECT_FALSE(Assets::Load<ScreenElement>("AirportPreviewScreen")->IsInStack().Value());
    const Ref<SceneObject> measuring = controller->GetSceneObject().Find("Measuring");
    ASSERT_TRUE(measuring);
    EXPECT_FALSE(measuring->ActiveInHierarchy());
}

// A test that answers at once, as the local bucket does, shows no word of it; one that keeps the player waiting says
// what it waits for, until it ends.
TEST_F(AirportPreviewVisit, TheConnectionIsSaidToBeCheckedOnlyWhileTheTestKeepsThePlayerWaiting) {
    Boot();
    SeeTheDaysCalendars();
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    Open();
    const Ref<SceneObject> measuring = controller->GetSceneObject().Find("Measuring");
    ASSERT_TRUE(measuring);
    EXPECT_FALSE(measuring->ActiveInHierarchy()) << "not in the test's first frames";
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(measuring->ActiveInHierarchy());
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
    RunFor(TimeSpan::FromSeconds(10));
    EXPECT_FALSE(measuring->ActiveInHierarchy());
    EXPECT_TRUE(Assets::Load<ScreenElement>("AirportPreviewScreen")->IsInStack().Value());
}

// The card's button loads the preview once: clicked again while it loads or shows, it does nothing and sends nothing.
TEST_F(AirportPreviewVisit, TheOpenButtonLoadsThePreviewOnceAndSaysSoWhenItHasLoaded) {
    Boot();
    SeeTheDaysCalendars();
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    Assets::Load<SelectedAirport>("HubSelectedAirport")->SetSelection(Assets::Load<AirportData>("beauvais_airport"));
    WriteContent("test/open.prefab.yaml",
                 "components: { RectTransform: {}, Button: {}, "
                 "OpenAirportPreviewScene: { _selectedAirport: HubSelectedAirport } }");
    const Ref<OpenAirportPreviewScene> button = Instantiate(Assets::Load<OpenAirportPreviewScene>("test/open"));
    Visits();
    button->LoadScene();
    EXPECT_TRUE(AirportPreviewScene::IsLoading());
    button->LoadScene();
    EXPECT_THAT(Visits(), ElementsAre()) << "not before the scene has loaded";
    RunFrames(3);
    ASSERT_TRUE(AirportPreviewScene::IsLoaded());
    EXPECT_FALSE(AirportPreviewScene::IsLoading());
    button->LoadScene();
    RunFrames(3);
    EXPECT_THAT(Visits(), ElementsAre(Named("hub_planet_airport_preview_clicked")));
    EXPECT_EQ(FindObjectsOfType<AirportPreviewController>().size(), 1U);
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
}

}  // namespace
}  // namespace paxhaven
