/*
 * Checks what an airport's preview is made of: the streamed video, the measurement of the
 * connection, the remote configuration, the screenshot addresses and the sheet of the tour. The
 * video and speed fixtures write a small prefab, instantiate it and drive it with frames of known
 * length, so that limits can be met exactly or just passed. Their streams report through callbacks
 * into local variables. Failures that are also logged are collected with TakeErrors and compared.
 */
#include <gmock/gmock.h>

#include "app/config/airport_data.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/http.h"
#include "engine/io/yaml.h"
#include "engine/reactive/timers.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/fitters.h"
#include "engine/video/video_player.h"
#include "liveops/hub/planet_hub.h"
#include "liveops/hub/preview/airport_preview.h"
#include "liveops/hub/preview/streaming_video.h"
#include "platform/local_service.h"
#include "platform/remote/remote_config_service.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// How a stream ended, and how many loop points it gave before.
struct VideoRun {
    int loops = 0;
    std::optional<StreamingVideoExceptionType> failure;
    std::string message;
    Subscription subscription;

    // The callbacks hold a pointer to this object, so it must stay where it is while the stream
    // can still call them.
    void Follow(const Observable<Unit>& stream) {
        subscription = stream.Subscribe([this] { ++loops; },
                                        [this](const Error& error) {
                                            try {
                                                // The error's type is known only by throwing it
                                                // again and catching it. An exception of another
                                                // type is not caught here and leaves the callback.
                                                std::rethrow_exception(error);
                                            } catch (const StreamingVideoException& exception) {
                                                failure = exception.Type();
                                                message = exception.Message();
                                            }
                                        });
    }
};

// A controller over a real player, which streams a video of one second from "clip://".
class StreamingVideoTest : public EngineTest {
protected:
    StreamingVideoTest() {
        // The list names two pictures at two frames a second, which makes the one second. Any
        // address that does not end in ".json" gets the same picture, encoded once when the lambda
        // is made.
        WebRequest::ServeScheme("clip", [picture = Bitmap(2, 2).EncodePng()](const HttpRequest& request) {
            if (request.Url.ends_with(".json"))
                return HttpResponse::WithStatus(200, R"({"frameRate": 2, "frames": ["a.png", "b.png"]})");
            return HttpResponse::WithStatus(200, picture);
        });
        // All components sit on one object, and `$self` points the controller's two fields at its
        // own neighbours.
        WriteContent("test/video.prefab.yaml",
                     "components: { RectTransform: {}, VideoPlayer: {}, AspectRatioFitter: {}, "
                     "StreamingVideoController: { _aspectRatioFitter: $self, _videoPlayer: $self } }");
        controller = Instantiate(Assets::Load<StreamingVideoController>("test/video"));
        player = controller->GetVideoPlayer();
        prepared = controller->Prepare("clip://host/tour.json", {640, 360}, TimeSpan::FromSeconds(5))
                       .TakeFirst()
                       .Subscribe([this] { ++preparations; });
        // The preparation completes within these frames, so each test starts with a player ready
        // to play.
        RunFrames(3);
    }

    Ref<StreamingVideoController> controller;
    Ref<VideoPlayer> player;
    Subscription prepared;
    // Counts completed preparations; one is expected after the constructor.
    int preparations = 0;
};

TEST_F(StreamingVideoTest, APauseFailsTheRunOnlyOnTheFirstFrameThatMakesItLongerThanTheLimit) {
    // Frames of an eighth of a second add up exactly.
    const struct {
        // The longest pause allowed, in seconds. Zero means no limit: 40 paused frames, or five
        // seconds, do not fail.
        float limit;
        // The length of each pause in frames. Four make exactly 0.5 seconds and pass, five make
        // 0.625 and fail. Three pauses of 0.375 add up to more than the limit but pass, since each
        // is measured by itself.
        std::vector<int> pausedFrames;
        bool fails;
    } cases[] = {
        {0.5F, {4}, false},
        {0.5F, {5}, true},
        {0.5F, {3, 3, 3}, false},
        {0, {40}, false},
    };
    for (const auto& [limit, pauses, fails] : cases) {
        VideoRun run;
        run.Follow(controller->Play(limit));
        for (const int frames : pauses) {
            player->Pause();
            RunFrames(frames, 0.125);
            // Leaves before the next Play, which would start the player again and spoil the check
            // that the failed run stopped it.
            if (run.failure) break;
            player->Play();
            // One playing frame separates this pause from the next, so their lengths do not add
            // up.
            RunFrames(1, 0.125);
        }
        EXPECT_EQ(run.failure.has_value(), fails) << limit << " " << pauses.size();
        if (!fails) continue;
        EXPECT_EQ(run.failure, StreamingVideoExceptionType::PauseTimeout);
        EXPECT_EQ(run.message, "pause timeout (more than 0.5s)");
        EXPECT_FALSE(player->IsPlaying()) << "the failed run stops the player";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pause timeout")));
    }
}

TEST_F(StreamingVideoTest, AClockResynchronisationEndsTheRunAndANewRunReplacesTheOneBefore) {
    EXPECT_EQ(preparations, 1);
    VideoRun first, second;
    first.Follow(controller->Play(0));
    // Passes the end of the one-second video once.
    RunFor(TimeSpan::FromSeconds(1.1));
    EXPECT_EQ(first.loops, 1);

    second.Follow(controller->Play(0));
    // Two ends of the video fall in this time, and both go to the second run alone.
    RunFor(TimeSpan::FromSeconds(2.1));
    EXPECT_EQ(first.loops, 1) << "the first run hears no more";
    EXPECT_EQ(second.loops, 2);

    // A single frame of three seconds makes the clock jump. The limit for pauses is zero in this
    // run, so the failure can only come from the jump.
    RunFrames(1, 3);
    EXPECT_EQ(second.failure, StreamingVideoExceptionType::ClockResync);
    EXPECT_EQ(second.message, "clock resync");
    // A run that was replaced hears of the later failure as little as of the later loops.
    EXPECT_FALSE(first.failure.has_value());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("clock resync")));

    // Preparing a player that is prepared already signals at once.
    int signals = 0;
    const Subscription again = VideoPlayerExtensions::ObservePrepareCompleted(player).Subscribe([&] { ++signals; });
    // No frame has run since subscribing, so the signal came during Subscribe itself.
    EXPECT_EQ(signals, 1);
}

TEST_F(StreamingVideoTest, AVideoOfNoHeightKeepsTheRatioItHad) {
    const Ref<AspectRatioFitter> fitter = controller->GetComponent<AspectRatioFitter>();
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 640.0F / 360);
    // A height of zero would be the divisor, so the fitter keeps the 640 to 360 it got from the
    // preparation and an error is logged.
    controller->SetRatio({640, 0});
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 640.0F / 360);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("video height is 0!")));
}

TEST(DownloadSpeed, IsTheContentLengthOverTheSecondsAndRefusesALengthThatIsMissingOrNoInteger) {
    const struct {
        // Header names are found whatever their case. A length with anything after its digits is
        // refused, so "12kB" is not read as 12.
        std::vector<std::pair<std::string, std::string>> headers;
        // The expected speed over half a second, as in 300000 / 0.5 = 600000. An empty value means
        // that the call must throw.
        std::optional<double> speed;
    } cases[] = {
        {{{"Content-Type", "image/jpeg"}, {"Content-Length", "300000"}}, 600000},
        {{{"content-length", "12"}}, 24},
        {{{"Content-Type", "image/jpeg"}}, std::nullopt},
        {{{"Content-Length", "12kB"}}, std::nullopt},
        {{{"Content-Length", ""}}, std::nullopt},
    };
    for (const auto& [headers, speed] : cases) {
        HttpResponse response = HttpResponse::WithStatus(200);
        response.Headers = headers;
        if (speed) {
            EXPECT_DOUBLE_EQ(DownloadSpeed(response, 0.5F), *speed);
        } else {
            // EXPECT_THROW looks only at the type, so the message is compared inside and the error
            // thrown on.
            EXPECT_THROW(
                {
                    try {
                        DownloadSpeed(response, 0.5F);
                    } catch (const std::runtime_error& error) {
                        EXPECT_STREQ(error.what(), "Failed to get file size from response headers.");
                        throw;
                    }
                },
                std::runtime_error);
        }
    }
    // In single precision, as the speed is written to the log and compared with the configuration's.
    HttpResponse third = HttpResponse::WithStatus(200);
    third.Headers = {{"Content-Length", "1"}};
    // Compared exactly on purpose: a third kept in double precision is not equal to the same third
    // as a float.
    EXPECT_EQ(DownloadSpeed(third, 3), 1.0F / 3.0F);
}

// The speed test of the preview scene, against the local bucket and its photograph.
class ConnectionSpeedTest : public EngineTest {
protected:
    ConnectionSpeedTest() {
        // The prefab gives only a path; Address supplies the full address with which the test
        // below fetches the same file.
        WriteContent("test/speed.prefab.yaml",
                     "components: { ConnectionSpeedMeasure: { _testFilePath: /airport_previews/speed_test.jpg } }");
        measure = Instantiate(Assets::Load<ConnectionSpeedMeasure>("test/speed"));
    }

    Ref<ConnectionSpeedMeasure> measure;
};

TEST_F(ConnectionSpeedTest, TheRoutineSaysItRunsInEachFrameUntilTheFileHasComeAndThenItsSpeed) {
    std::vector<double> values;
    bool completed = false;
    const Subscription test = measure->MeasureDownloadSpeed().Subscribe([&](double value) { values.push_back(value); },
                                                                        [&] { completed = true; });
    std::optional<HttpResponse> file;
    // Asks for the same file beside the measurement, to check that the length in the header, from
    // which the speed is taken, is that of the body.
    Http::Get(measure->Address()).Subscribe([&](const HttpResponse& response) { file = response; }).Detach();
    RunFrames(3);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Header("content-length"), std::to_string(file->Body.size()));
    ASSERT_TRUE(completed);
    // The file is under way for one frame, so there is one mark of progress and then the speed. A
    // slower answer would give more marks.
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0], ConnectionSpeedMeasure::DownloadInProgressValue);
    // The file came in the frame after the request: its bytes in a sixtieth of a second.
    EXPECT_GT(values[1], 60 * 10'000);
}

TEST_F(ConnectionSpeedTest, AttemptsThatTimeOutFollowEachOtherAndTheTestGivesUpAfterTheLast) {
    // Requests get no answer from here on, so every attempt runs into its two seconds.
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    bool failed = false, timedOut = false;
    const Subscription test = measure->TestSpeedWithAttempts(TimeSpan::FromSeconds(2), 3)
                                  .Subscribe([] {},
                                             [&](const Error& error) {
                                                 failed = true;
                                                 timedOut = ErrorIs<TimeoutError>(error);
                                             });
    // Three attempts of two seconds end at six: nothing has failed at 5.9, and by 6.1 the test has
    // given up with the timeout as its error.
    RunFor(TimeSpan::FromSeconds(5.9));
    EXPECT_FALSE(failed);
    RunFor(TimeSpan::FromSeconds(0.2));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(timedOut);

    // A connection that comes back within the last attempt still gives its speed.
    std::optional<double> speed;
    const Subscription retried =
        measure->TestSpeedWithAttempts(TimeSpan::FromSeconds(2), 3).Subscribe([&](double value) { speed = value; });
    // The attempts begin at 0, 2 and 4 seconds, so this stops inside the third. The speed must
    // then arrive by 5.5, before that attempt ends at 6.
    RunFor(TimeSpan::FromSeconds(4.5));
    LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(speed.has_value());
}

using AirportPreviewConfigTest = EngineTest;

TEST_F(AirportPreviewConfigTest, AnInterruptionNamesItsReasonAndMissingForAnyOther) {
    const struct {
        int reason;
        std::string name;
    } cases[] = {{0, "user_cancel"}, {1, "loading_error"}, {2, "playing_error"}, {7, "missing"}};
    // The cast lets 7 through although it names no reason. It gives a name all the same, and logs
    // the one error expected below.
    for (const auto& [reason, name] : cases) {
        EXPECT_EQ(VisitAirportInterruptedTrackingEvent::GetReasonName(VisitAirportInterruptedReason(reason)), name);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Argument missing; 7")));
}

TEST_F(AirportPreviewConfigTest, AKeyThatIsAbsentEmptyOrUnreadableGivesNoConfigurationAndAMissingFieldIsZero) {
    // The asset holds the name of the key under which the configuration is looked up.
    WriteContent("test/preview.asset.yaml", "{ type: RemoteConfigAirportPreviewData, _remoteConfigName: preview }");
    const Ref<RemoteConfigAirportPreviewData> data = Assets::Load<RemoteConfigAirportPreviewData>("test/preview");
    RuntimeConfig config;
    // Nothing has been set under the key yet.
    EXPECT_FALSE(data->SelectConfig(config));
    config.Set("preview", "{}");
    EXPECT_FALSE(data->SelectConfig(config));
    // Cut off after the colon, so it cannot be parsed. It alone leaves an error; the absent key
    // and the empty object are passed over in silence.
    config.Set("preview", "{\"video_file_name\": ");
    EXPECT_FALSE(data->SelectConfig(config));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));

    // Leaves out the pause limit and the buffer time, which are then read as zero spans. The speed
    // is written with an exponent and read as 250000.
    config.Set("preview", R"({"video_file_name": "tour.video.json", "min_speed_download": 2.5e5,
                              "timeout_download": 1.5, "image_count_per_airport": 3})");
    const std::optional<RemoteConfigAirportPreview> read = data->SelectConfig(config);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->VideoFileName(), "tour.video.json");
    EXPECT_FLOAT_EQ(read->MinSpeedDownload(), 250000);
    EXPECT_EQ(read->TimeoutDownload(), TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(read->ImageCountPerAirport(), 3);
    EXPECT_EQ(read->TimeoutPauseVideo(), TimeSpan());
    EXPECT_EQ(read->BufferLoadingVideo(), TimeSpan());
}

TEST_F(AirportPreviewConfigTest, TheCarouselHoldsTheSelectedAirportsScreenshotsInTheirOrder) {
    const Ref<AirportData> beauvais = Assets::Load<AirportData>("beauvais_airport");
    // Numbering starts at 1, and the airport's id names the folder.
    EXPECT_THAT(AirportPreviewScreenshotUrls(*beauvais, 3),
                ElementsAre("bucket://content/airport_previews/beauvais_airport/screenshot_1.jpg",
                            "bucket://content/airport_previews/beauvais_airport/screenshot_2.jpg",
                            "bucket://content/airport_previews/beauvais_airport/screenshot_3.jpg"));
    EXPECT_THAT(AirportPreviewScreenshotUrls(*beauvais, 0), ElementsAre());
}

// The tour fills the screen, so its frames are of the layout's height and not blown up from a smaller picture.
// Madeira's camera keeps to the sea's side of its model: from behind, the mountain's crest hides the terminal and the
// cloud on the peak reads as the terminal's roof.
TEST(AirportPreviewTour, FramesAreOfTheLayoutsHeightAndMadeirasCameraNeverGoesRoundBehindTheMountain) {
    for (const char* airport : {"faro", "beauvais", "madeira"}) {
        // Reads the sheet from the source folder, so the numbers checked are those written there,
        // without rendering a frame.
        const auto sheet =
            YamlDocument::Load(ContentFolders::Source() / fmt::format("airport/{}/preview_tour.sheet.yaml", airport));
        const Json& size = sheet->Root().at("defaults").at("size");
        EXPECT_EQ(size.at(0).get<int>(), 1920) << airport;
        EXPECT_EQ(size.at(1).get<int>(), 1080) << airport;
        // The other airports are held to the size alone.
        if (std::string_view(airport) != "madeira") continue;
        const Json& sprites = sheet->Root().at("sprites");
        // The first number of the last layer's view is the camera's yaw in degrees, and the first
        // frame sets the front from which the others are measured.
        const double front = sprites.at("frame_01").at("layers").back().at("view").at(0).get<double>();
        for (const auto& [name, sprite] : sprites.items()) {
            const double yaw = sprite.at("layers").back().at("view").at(0).get<double>();
            // Takes the shorter way round the circle: yaws of 350 and 10 differ by 340, which the
            // remainder turns into -20, so they count as 20 apart.
            const double away = std::abs(std::remainder(yaw - front, 360.0));
            EXPECT_LE(away, 75) << name << " looks from " << yaw;
        }
    }
}

}  // namespace
}  // namespace paxhaven
