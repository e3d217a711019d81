#include <gmock/gmock.h>

#include "devtools/scenes/developer_scenes.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "foundation/core/developer_mode.h"
#include "liveops/event_aircraft/event_aircraft.h"
#include "liveops/event_aircraft/event_aircraft_config.h"
#include "liveops/minigames/mini_game_manager.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {
namespace {

/// The airport's event aircraft, called in as a recall does, with the rules of the game's content: 15 seconds or
/// 120 taps, then 3 seconds before it closes.
class EventAircraftGame : public RunningGameTest {
protected:
    void SetUp() override {
        // Within the dates of the airport's event aircraft, which has its paths only then.
        WallClock::Simulate(DateTime::Utc(2026, 12, 10, 9));
        Boot();
        SeeTheDaysCalendars();
        bool flies = false;
        _spawning = Manager()
                        .Spawn(Assets::Load<EventAircraftAirportBundleConfig>("FaroEventAircraft"),
                               Assets::Load<EventAircraftThematicBundleConfig>("WinterEventAircraft"))
                        .Subscribe([&] { flies = true; });
        for (int frame = 0; frame < 60 && !flies; ++frame) RunFrames();
        ASSERT_TRUE(flies);
        _aircraft = Manager().CurrentEventAircraft()->GetComponent<EventAircraft>();
        _closing = Manager().IsClosingObservable().Subscribe([this](bool closing) { _isClosing = closing; });
    }

    static EventAircraftManager& Manager() { return *EventAircraftManager::Instance(); }
    static MiniGameManager& Games() { return *MiniGameManager::Instance(); }

    void Tap(int times) const {
        for (int tap = 0; tap < times; ++tap) _aircraft->OnSelection();
    }

    Subscription _spawning, _closing;
    Ref<EventAircraft> _aircraft;
    bool _isClosing = false;
};

TEST_F(EventAircraftGame, TheHundredAndTwentiethTapEndsTheTapsAndItClosesThreeSecondsLater) {
    Manager().StartMiniGame("call_button");
    ASSERT_TRUE(Manager().IsRunning());
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Assets::Load<ScreenElement>("EventAircraftScreen")->IsInStack().Value()) << "its screen comes";
    Tap(119);
    EXPECT_FALSE(_isClosing);
    Tap(1);
    EXPECT_TRUE(_isClosing);
    RunFor(TimeSpan::FromSeconds(2.5));
    EXPECT_TRUE(Games().MiniGameIsRunning());
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Games().MiniGameIsRunning());
    EXPECT_FALSE(Manager().CurrentEventAircraft()) << "the aircraft is gone";
    EXPECT_FALSE(Assets::Load<ScreenElement>("EventAircraftScreen")->IsInStack().Value());

    Games().Stop("timer_end");
    EXPECT_FALSE(Games().MiniGameIsRunning()) << "a second stop does nothing";
}

// A tap on the aircraft starts its game, and then reaches it: the round's time runs from that tap.
TEST_F(EventAircraftGame, WithoutTapsTheGameLastsItsDurationAndEachAircraftStartsOneGameOnly) {
    Manager().StartMiniGameIfNecessary();
    ASSERT_TRUE(Manager().IsRunning());
    Tap(1);
    RunFor(TimeSpan::FromSeconds(14.5));
    EXPECT_FALSE(_isClosing);
    RunFor(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(_isClosing);
    RunFor(TimeSpan::FromSeconds(3.5));
    EXPECT_FALSE(Games().MiniGameIsRunning());
    Manager().StartMiniGameIfNecessary();
    EXPECT_FALSE(Games().MiniGameIsRunning());
}

// The panel's clock: as the round's time runs a coin comes up in a ring that fills evenly, full as the time is up, and
// the coin has sunk soon after. The panel is made after the clock started, and fills its ring over what was left.
TEST_F(EventAircraftGame, ThePanelsRingFillsOverTheRoundsTimeAndItsCoinSinksOnceItIsUp) {
    Manager().StartMiniGame("call_button");
    Tap(1);
    RunFor(TimeSpan::FromSeconds(1));
    const std::vector<Ref<EventAircraftRoundClock>> clocks = FindObjectsOfType<EventAircraftRoundClock>();
    ASSERT_EQ(clocks.size(), 1U) << "the panel shows";
    const Ref<SceneObject> ringFill = clocks[0]->GetSceneObject().Find("Ring/fill");
    const Ref<SceneObject> coinPicture = clocks[0]->GetSceneObject().Find("Coin");
    ASSERT_TRUE(ringFill && coinPicture);
    const Ref<Image> ring = ringFill->GetComponent<Image>();
    const Ref<Image> coin = coinPicture->GetComponent<Image>();
    EXPECT_FLOAT_EQ(coin->GetColor().a, 1) << "the coin is up";

    RunFor(TimeSpan::FromSeconds(6.5));
    EXPECT_NEAR(ring->FillAmount(), 0.47F, 0.05F) << "halfway through the round";
    RunFor(TimeSpan::FromSeconds(7.3));
    ASSERT_FALSE(_isClosing);
    EXPECT_GT(ring->FillAmount(), 0.95F) << "a moment before the time is up";
    EXPECT_FLOAT_EQ(coin->GetColor().a, 1);

    RunFor(TimeSpan::FromSeconds(0.8));
    ASSERT_TRUE(_isClosing);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0) << "the ring is empty again";
    EXPECT_FLOAT_EQ(coin->GetColor().a, 0) << "the coin has sunk";
}

TEST_F(EventAircraftGame, TheBackKeyOnItsScreenStopsTheGame) {
    Manager().StartMiniGame("call_button");
    RunFor(TimeSpan::FromSeconds(1));
    const Ref<ScreenElement> screen = Assets::Load<ScreenElement>("EventAircraftScreen");
    ASSERT_TRUE(screen->IsInStack().Value());
    EXPECT_TRUE(screen->TryPop());
    EXPECT_FALSE(Games().MiniGameIsRunning());
    RunFrames(2);
    EXPECT_FALSE(screen->IsInStack().Value());
}

// A lagging picture showed the aircraft where it was up to two and a half seconds ago: a tap counts there, within its
// hit area and a mouse's slack, and nowhere that it was drawn longer ago.
TEST(EventAircraftDrawnPlaces, ATapReachesWhereTheAircraftWasDrawnWithinThePicturesLag) {
    using DetectClickOnEventAircraft::DrawnPlace;
    const std::vector<DrawnPlace> places = {{.Realtime = 10, .Center = {100, 100}, .Radius = 40},
                                            {.Realtime = 12, .Center = {400, 100}, .Radius = 40}};
    struct Case {
        Vector2 point;
        double now;
        bool reaches;
    };
    const Case cases[] = {
        {{400, 100}, 12, true},     // where it is drawn now
        {{100, 100}, 12, true},     // where it was drawn two seconds before
        {{100, 100}, 12.6, false},  // longer ago than a picture lags
        {{455, 100}, 12, true},     // beside its hit area, within the slack
        {{470, 100}, 12, false},    // beyond the slack
        {{250, 100}, 12, false},    // between two places is not on either
    };
    for (const Case& each : cases)
        EXPECT_EQ(DetectClickOnEventAircraft::ReachesDrawnPlace(places, each.point, each.now, 20), each.reaches)
            << each.point.x << "," << each.point.y << " at " << each.now;
    EXPECT_FALSE(DetectClickOnEventAircraft::ReachesDrawnPlace({}, {400, 100}, 12, 20));
}

/// The developer's banked flight, whose aircraft the mouse taps as the event's game would.
class EventAircraftInADeveloperScene : public RunningGameTest {
protected:
    void SetUp() override {
        DeveloperMode::SetLaunchOption(true);
        Boot();
        SeeTheDaysCalendars();
        DeveloperScenes::Open("BankedFlight");
        RunFrames(10);
    }
    void TearDown() override { DeveloperMode::SetLaunchOption(false); }

    static void ClickAt(Vector2 point) {
        Input::Push(MouseMoved{point});
        RunFrames(1);
        Input::Push(MouseButtonChanged{MouseButton::Left, true});
        RunFrames(1);
        Input::Push(MouseButtonChanged{MouseButton::Left, false});
        RunFrames(1);
    }
};

TEST_F(EventAircraftInADeveloperScene, AClickOnTheAircraftIsATapAndOneBesideItIsNot) {
    const Ref<EventAircraft> aircraft = FindObjectOfType<EventAircraft>();
    ASSERT_TRUE(aircraft);
    int taps = 0;
    const Subscription counting = aircraft->ClickObservable().Subscribe([&] { ++taps; });
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Vector3 on = camera->WorldToScreenPoint(aircraft->GetTransform().Position());
    ClickAt({on.x, on.y + camera->PixelSize().y * 0.3F});
    EXPECT_EQ(taps, 0) << "the sky above it";
    ClickAt(camera->WorldToScreenPoint(aircraft->GetTransform().Position()));
    EXPECT_EQ(taps, 1);
    // Held down, it is not yet a tap.
    const Vector3 now = camera->WorldToScreenPoint(aircraft->GetTransform().Position());
    Input::Push(MouseMoved{Vector2(now)});
    Input::Push(MouseButtonChanged{MouseButton::Left, true});
    RunFrames(2);
    EXPECT_EQ(taps, 1);
    Input::Push(MouseButtonChanged{MouseButton::Left, false});
    RunFrames(1);
    EXPECT_EQ(taps, 2) << "the release taps it";
}

}  // namespace
}  // namespace paxhaven
