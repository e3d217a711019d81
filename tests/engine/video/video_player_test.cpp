/*
 * Drives a VideoPlayer against a made-up web host and a simulated clock. The fixture answers the
 * player's requests from its own fields, so a test steers playback by changing the list, the held
 * frames or the missing ones. It then runs frames and reads the counters that the player's events
 * fill.
 */
#include "engine/video/video_player.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/io/web_request.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A video of four frames at four a second, served from "tour://", whose frames can be held back or missing.
class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        WebRequest::ServeScheme("tour", [this](const HttpRequest& request) { return Serve(request.Url); });
        player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
        player->SetUrl("tour://host/a/tour.json?v=2");
        player->PrepareCompleted().Subscribe([this] { ++prepared; }).AddTo(player);
        player->LoopPointReached().Subscribe([this] { ++loops; }).AddTo(player);
        player->ErrorReceived().Subscribe([this](const std::string& error) { errors.push_back(error); }).AddTo(player);
        player->ClockResyncOccurred().Subscribe([this](double seconds) { resyncs.push_back(seconds); }).AddTo(player);
    }

    // The list must match with its query, while frames are looked for beside it without one, so
    // entries resolve against the list's folder. Held frames are tested before missing ones, so an
    // address in both sets stays held.
    HttpResponse Serve(const std::string& url) {
        if (url == "tour://host/a/tour.json?v=2") return HttpResponse::WithStatus(200, list);
        if (held.contains(url)) return {};
        if (!url.starts_with("tour://host/a/frames/") || missing.contains(url)) return HttpResponse::WithStatus(404);
        return HttpResponse::WithStatus(200, picture);
    }

    std::string list =
        R"({"frameRate": 4, "frames": ["frames/1.png", "frames/2.png", "frames/3.png", "frames/4.png"]})";
    std::string picture = Bitmap(2, 2).EncodePng();
    std::set<std::string> held, missing;
    Ref<VideoPlayer> player;
    int prepared = 0, loops = 0;
    std::vector<std::string> errors;
    std::vector<double> resyncs;
};

TEST_F(VideoPlayerTest, ItLoopsAtItsLengthAndWaitsPausedAtAFrameThatHasNotComeYet) {
    // Frame 3 covers 0.5 to 0.75 seconds, so without it the time must stop short of 0.5.
    held.insert("tour://host/a/frames/3.png");
    player->Prepare();
    RunFrames(3);
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_DOUBLE_EQ(player->Length(), 1);

    player->Play();
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(player->IsPaused());
    EXPECT_LT(player->VideoTime(), 0.5);
    EXPECT_EQ(loops, 0);

    held.clear();
    // Starting below 0.5, another 1.05 seconds passes the end at 1 once and cannot reach a second
    // loop at 2.
    RunFor(TimeSpan::FromSeconds(1.05));
    EXPECT_FALSE(player->IsPaused());
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(player->IsPlaying());
    player->Prepare();
    RunFrames(2);
    EXPECT_EQ(prepared, 1) << "a prepared player is not prepared again";
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(VideoPlayerTest, AFrameThatComesMoreThanASecondAfterTheLastSkipsThatTimeAndSaysSo) {
    player->Play();
    RunFrames(5);
    ASSERT_TRUE(player->IsPlaying());
    const double before = player->VideoTime();
    // The half-second step plays on without a report, while the 1.75 second one is reported whole.
    // Both move the clock, 2.25 seconds together, which wraps at the length of 1.
    RunFrames(1, 0.5);
    EXPECT_THAT(resyncs, ElementsAre());
    RunFrames(1, 1.75);
    ASSERT_EQ(resyncs.size(), 1U);
    EXPECT_DOUBLE_EQ(resyncs[0], 1.75);
    EXPECT_NEAR(player->VideoTime(), std::fmod(before + 2.25, 1.0), 1e-9);
}

TEST_F(VideoPlayerTest, WhatIsNoVideoOrAFrameThatCannotBeFetchedStopsItWithAnError) {
    // The last case copies the fixture's good list here, before the loop starts to overwrite that
    // field.
    const struct {
        std::string list, missingFrame, error;
    } cases[] = {
        {"{}", "", "needs a frame rate and its frames"},
        {R"({"frameRate": 0, "frames": ["frames/1.png"]})", "", "has a frame rate of 0"},
        {R"({"frameRate": 4, "frames": [3]})", "", "names a frame that is not a text"},
        {list, "tour://host/a/frames/2.png", "Frame 2 of tour://host/a/tour.json?v=2 cannot be fetched: HTTP 404"},
    };
    for (const auto& [text, missingFrame, error] : cases) {
        list = text;
        missing = {missingFrame};
        errors.clear();
        // The cases share one address, so the detour through another makes the second call a
        // change of address.
        player->SetUrl("tour://host/other");
        player->SetUrl("tour://host/a/tour.json?v=2");
        player->Play();
        RunFrames(4);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(error))) << text;
        EXPECT_FALSE(player->IsPlaying()) << text;
    }
}

}  // namespace
}  // namespace paxhaven
