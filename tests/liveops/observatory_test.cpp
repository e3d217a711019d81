#include <gmock/gmock.h>

#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "engine/input/input.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "liveops/minigames/mini_game_manager.h"
#include "liveops/observatory/observatory.h"
#include "liveops/observatory/observatory_screen.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

/// A point of its own, not of the airport's.
struct TestPoint final : IObservatoryPoint {
    explicit TestPoint(const char* name) : Object(SceneObject::Create(name)) {}
    float CameraDistance() const override { return 50; }
    paxhaven::Transform& Transform() override { return Object->GetTransform(); }
    Ref<SceneObject> Object;
};

/// The airport of the game's content, left untouched on its homepage.
class ObservatoryGame : public RunningGameTest {
protected:
    void SetUp() override {
        WallClock::Simulate(DateTime::Utc(2026, 3, 10, 9));
        Boot(true);
        SeeTheDaysCalendars();
    }

    static ObservatoryManager& Manager() { return *ObservatoryManager::Instance(); }
    static bool Touring() { return MiniGameManager::Instance()->Current().Value() == &Manager(); }

    /// Seconds of play until the tour starts, or -1 when it has not within that long.
    static double SecondsUntilTheTour(double most) {
        for (double elapsed = 0; elapsed < most; elapsed += 0.5) {
            if (Touring()) return elapsed;
            RunFor(TimeSpan::FromSeconds(0.5));
        }
        return Touring() ? most : -1;
    }

    /// The short wait, the tour begun, and a second of it played.
    static void StartTheTour() {
        ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
        ASSERT_NE(SecondsUntilTheTour(20), -1);
        RunFrames(30);
    }
};

TEST_F(ObservatoryGame, TheTourStartsAfterTheChosenIdleTimeAndNeverWhenItIsOff) {
    const double byDefault = SecondsUntilTheTour(40);
    EXPECT_GE(byDefault, 29.5) << "it waits 30 s when nothing was chosen";
    EXPECT_LE(byDefault, 31.5);
    Manager().StopObservatory();
    EXPECT_FALSE(Touring());

    ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
    const double shortly = SecondsUntilTheTour(40);
    EXPECT_GE(shortly, 14.5);
    EXPECT_LE(shortly, 16.5);
    Manager().StopObservatory();

    ObservatoryPlayerPref::SetEnable(false);
    EXPECT_EQ(SecondsUntilTheTour(40), -1);
}

// "Back to the airport" ends nothing that the player would lose: it wears the green of the time away's report, whose
// button says the same, and not the red of a destructive action.
TEST_F(ObservatoryGame, ItsWayBackToTheAirportIsTheGreenOfAWayOn) {
    ASSERT_NO_FATAL_FAILURE(StartTheTour());
    const Ref<StopObservatoryButton> stop = FindObjectOfType<StopObservatoryButton>(Inactive::Include);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->GetButton()->TargetGraphic()->GetColor(), Theme::GetColor("good"));
}

TEST_F(ObservatoryGame, AFingerOnTheScreenKeepsTheTourAway) {
    ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
    Input::Push(MouseButtonChanged{MouseButton::Left, true});
    EXPECT_EQ(SecondsUntilTheTour(20), -1);
    Input::Push(MouseButtonChanged{MouseButton::Left, false});
    EXPECT_NE(SecondsUntilTheTour(20), -1);
}

// A player who watches what the camera follows, or who moves the mouse now and then to point at what goes on, is not
// idle: the tour waits, and comes its time after the follow ends or the mouse rests.
TEST_F(ObservatoryGame, AFollowOrAMouseOnTheMoveKeepsTheTourAway) {
    ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
    PlayerCamera& camera = *PlayerCamera::Instance();
    const Ref<SceneObject> followed = SceneObject::Create("Followed");
    followed->GetTransform().SetPosition(camera.Rig().GroundPointAt(CameraRig::kViewportCenter));
    camera.Accompany(*followed->AddComponent<FocusableSceneObject>());
    EXPECT_EQ(SecondsUntilTheTour(40), -1);
    ASSERT_TRUE(camera.Followed());
    camera.StopAccompanying();
    EXPECT_NE(SecondsUntilTheTour(20), -1);
    Manager().StopObservatory();
    RunFor(TimeSpan::FromSeconds(2));

    for (int move = 1; move <= 4; ++move) {
        Input::Push(MouseMoved{{400.0F + 10.0F * static_cast<float>(move), 300}});
        EXPECT_EQ(SecondsUntilTheTour(12), -1) << "after move " << move;
    }
    EXPECT_NE(SecondsUntilTheTour(20), -1);
}

// A pointer that rests is no hand at work, even when the window tells again where it rests, as it does when the
// pointer comes back over it: the tour comes its time.
TEST_F(ObservatoryGame, APointerReportedWhereItRestsLetsTheTourCome) {
    ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
    Input::Push(MouseMoved{{400, 300}});
    RunFor(TimeSpan::FromSeconds(1));
    for (int report = 0; report < 8; ++report) {
        Input::Push(MouseLeft{});
        Input::Push(MouseMoved{{400, 300}});
        RunFor(TimeSpan::FromSeconds(3));
    }
    EXPECT_TRUE(Touring()) << "24 s of a resting pointer, told again every 3 s";
}

// During the tour, the first move of the mouse brings its controls, also the first after the pointer was away from
// the window, which comes with no distance of its own.
TEST_F(ObservatoryGame, TheFirstMoveOfTheMouseBringsTheTourControls) {
    ObservatoryPlayerPref::SetWaitingTime(ObservatoryPlayerPref::WaitingTimeShort);
    Input::Push(MouseMoved{{400, 300}});
    Input::Push(MouseLeft{});
    ASSERT_NE(SecondsUntilTheTour(20), -1);
    RunFor(TimeSpan::FromSeconds(5));
    const Ref<ObservatoryPanelAnimation> panel = FindObjectOfType<ObservatoryPanelAnimation>(Inactive::Include);
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->GetSceneObject().ActiveInHierarchy());
    Input::Push(MouseMoved{{404, 300}});
    RunFrames(2);
    EXPECT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(panel->Shown());
}

TEST_F(ObservatoryGame, OnlyTheHighestPriorityIsToured) {
    TestPoint taxiing("Taxiing"), landing("Landing");
    Manager().Subscribe(taxiing, ObservatoryPriority::Focus);
    Manager().Subscribe(landing, ObservatoryPriority::Exceptional);
    EXPECT_EQ(Manager().CurrentPriority().Value(), ObservatoryPriority::Exceptional);
    EXPECT_THAT(Manager().CurrentList(), testing::ElementsAre(&landing));
    Manager().Unsubscribe(landing);
    Manager().Subscribe(taxiing, ObservatoryPriority::Focus);
    Manager().Unsubscribe(taxiing);
}

TEST_F(ObservatoryGame, StepsGoRoundThePointsAndThroughTheMandatoryOne) {
    TestPoint a("A"), b("B"), c("C");
    // Above anything that the airport has, so that the list is these three.
    for (TestPoint* point : {&a, &b, &c}) Manager().Subscribe(*point, ObservatoryPriority::Exceptional);
    ASSERT_EQ(Manager().CurrentList().size(), 3U);
    ASSERT_TRUE(Manager().StartObservatory());
    ASSERT_TRUE(Touring());
    // The airport's own mandatory point comes after the last point and before the first.
    std::vector<IObservatoryPoint*> visited;
    for (int step = 0; step < 8; ++step) {
        visited.push_back(Manager().GetFocusPoint(Manager().CurrentPointIndex().Value()));
        Manager().IterateObservatoryPoint(1);
    }
    const IObservatoryPoint* mandatory = Manager().GetFocusPoint(ObservatoryManager::MandatoryIndexValue);
    ASSERT_TRUE(mandatory);
    EXPECT_EQ(std::ranges::count(visited, mandatory), 2) << "once a round of four";
    for (int step = 0; step < 4; ++step) EXPECT_EQ(visited[step], visited[step + 4]);
    for (TestPoint* point : {&a, &b, &c}) EXPECT_EQ(std::ranges::count(visited, point), 2);

    // The five seconds on a point also step forward.
    const int index = Manager().CurrentPointIndex().Value();
    RunFor(TimeSpan::FromSeconds(5.5));
    EXPECT_NE(Manager().CurrentPointIndex().Value(), index);
    Manager().StopObservatory();
    EXPECT_FALSE(Touring());
    for (TestPoint* point : {&a, &b, &c}) Manager().Unsubscribe(*point);
}

// The top bar names what the camera follows. A point of a higher priority that comes during the tour switches its
// list at once while the camera keeps its target until the next step: the name stays with the target, and changes
// with the cut, in the same frame.
TEST_F(ObservatoryGame, TheCaptionNamesWhatTheCameraFollows) {
    ASSERT_NO_FATAL_FAILURE(StartTheTour());
    // A tap brings the bar in.
    const Ref<ActiveOnClickOnScreen> controls = FindObjectOfType<ActiveOnClickOnScreen>(Inactive::Include);
    ASSERT_TRUE(controls);
    controls->Show();
    RunFrames(2);
    const FollowEventAircraft& follow = *PlayerCamera::Instance()->GetComponent<FollowEventAircraft>();
    const Ref<ObservatoryFocusCaption> caption = FindObjectOfType<ObservatoryFocusCaption>(Inactive::Include);
    ASSERT_TRUE(caption);
    const Text& shown = *caption->GetComponent<Text>();
    const auto nameOfTheTarget = [&] {
        const Ref<Transform>& target = follow.Target();
        const Ref<ObservatoryCaption> named =
            target ? target->GetSceneObject().GetComponent<ObservatoryCaption>() : nullptr;
        return named ? named->Text() : Translations::Translate("Observatory/Title");
    };
    ASSERT_EQ(Manager().CurrentPriority().Value(), ObservatoryPriority::Static) << "the airport has only its views";
    IObservatoryPoint* mandatory = Manager().GetFocusPoint(ObservatoryManager::MandatoryIndexValue);
    ASSERT_TRUE(mandatory);
    // On a view other than the mandatory one, which the new list may start with.
    for (int step = 0; step < 4 && follow.Target().Get() == &mandatory->Transform(); ++step) {
        Manager().IterateObservatoryPoint(1);
        EXPECT_EQ(shown.GetText(), nameOfTheTarget()) << "step " << step;
    }
    const Ref<Transform> before = follow.Target();
    ASSERT_NE(before.Get(), &mandatory->Transform());
    const std::string viewName = shown.GetText();
    ASSERT_EQ(viewName, nameOfTheTarget());

    TestPoint landing("Landing"), takingOff("TakingOff");
    Manager().Subscribe(landing, ObservatoryPriority::Exceptional);
    Manager().Subscribe(takingOff, ObservatoryPriority::Exceptional);
    RunFrames(3);
    EXPECT_EQ(Manager().CurrentPriority().Value(), ObservatoryPriority::Exceptional);
    EXPECT_EQ(follow.Target(), before);
    EXPECT_EQ(shown.GetText(), viewName);

    for (int step = 0; step < 4; ++step) {
        Manager().IterateObservatoryPoint(1);
        EXPECT_EQ(shown.GetText(), nameOfTheTarget()) << "step " << step;
        RunFrames(2);
    }
    EXPECT_NE(follow.Target(), before) << "the camera went on to the new list";
    RunFor(TimeSpan::FromSeconds(5.5));
    EXPECT_EQ(shown.GetText(), nameOfTheTarget());
    Manager().StopObservatory();
    for (TestPoint* point : {&landing, &takingOff}) Manager().Unsubscribe(*point);
}

// While a mini-game holds the player's camera and follows nothing, a view left outside the airport's bounds is drawn
// back over them, a little each second.
TEST_F(ObservatoryGame, ACameraHeldOutsideTheBoundsDriftsBackOverTheAirport) {
    PlayerCamera& camera = *PlayerCamera::Instance();
    RunFor(TimeSpan::FromSeconds(3));
    ASSERT_FALSE(camera.IsSwitchingView().Value()) << "the glide of the arrival is over";
    camera.FreezePlayerCameraActions(true);
    Transform& rig = camera.GetTransform();
    const Vector3 start = rig.Position() + Vector3(5000, 0, 0);
    rig.SetPosition(start);
    const float allowed = camera.ClampIntoBounds(start).x;
    ASSERT_LT(allowed, start.x - 3000);

    RunFor(TimeSpan::FromSeconds(2));
    const float x = rig.Position().x;
    EXPECT_LT(x, start.x - 0.15F * (start.x - allowed)) << "an eighth of the way each second";
    EXPECT_GT(x, allowed);
    EXPECT_EQ(rig.Position().y, start.y);
    camera.FreezePlayerCameraActions(false);
}

}  // namespace
}  // namespace paxhaven
