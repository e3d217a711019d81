#include <gmock/gmock.h>

#include "airport/building_test.h"
#include "airport/camera/camera_bounds.h"
#include "airport/camera/camera_controls.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class AirportCamera : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // Drags over the airport, not over the calendars of the day.
        SeeTheDaysCalendars();
        RunFrames(12, 0.25);
    }

    static Vector3 LooksAt() { return PlayerCamera::Instance()->Rig().GroundPointAt(CameraRig::kViewportCenter); }

    static void Send(InputEvent event) {
        Input::Push(std::move(event));
        RunFrames(1);
    }

    static void Drag(MouseButton button) {
        const Vector2 middle = PlayerCamera::Instance()->MainCamera()->WorldToScreenPoint(LooksAt());
        Send(MouseMoved{middle});
        Send(MouseButtonChanged{button, true});
        for (int step = 1; step <= 3; ++step) Send(MouseMoved{middle + Vector2(30 * step, 0)});
        Send(MouseButtonChanged{button, false});
    }
};

using CameraBounds = EngineTest;

TEST(DeviceCameraLog, TheTouchCameraSaysInTheLogThatItIsMade) {
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    const DeviceCamera camera(nullptr);
    EXPECT_THAT(lines, testing::Contains("A Device Camera has been created."));
}

TEST_F(CameraBounds, EachCornerOfTheViewThatSticksOutPullsTheCameraBack) {
    using namespace CameraBoundsExtensions;
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPositionAndRotation({0, 95, 0}, FromEuler({90, 0, 0}));
    const Vector2 low = glm::min(GetLimitCorner(*camera, {0, 0}), GetLimitCorner(*camera, {1, 1}));
    const Vector2 high = glm::max(GetLimitCorner(*camera, {0, 0}), GetLimitCorner(*camera, {1, 1}));
    ASSERT_GT(high.x - low.x, 10);

    const Vector3 target(6, 95, -4);
    EXPECT_EQ(ClampPositionIntoRect(*camera, Rect::FromMinMax(low - 20.0F, high + 20.0F), target), target);
    // Both left corners would be 4 beyond the left edge: the camera moves right by 8, not by 4.
    const Rect left = Rect::FromMinMax({low.x + 10, low.y - 20}, high + 20.0F);
    EXPECT_NEAR(ClampPositionIntoRect(*camera, left, target).x, 6 + 8, 0.01);
    // A view wider than the bounds still leaves the camera within them.
    const Rect narrow = Rect::FromMinMax({-2, -2}, {2, 2});
    const Vector3 held = ClampPositionIntoRect(*camera, narrow, target);
    EXPECT_EQ(held, Vector3(glm::clamp(held.x, -2.0F, 2.0F), 95, glm::clamp(held.z, -2.0F, 2.0F)));
}

TEST_F(AirportCamera, ADragMovesTheViewAndLetsGoOfTheSelectedBuilding) {
    const Ref<Buildable> tower = Find("control_tower");
    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle}) {
        Placer().SelectBuildable(tower);
        RunFrames(8, 0.25);
        ASSERT_TRUE(tower->Selected().Value());
        const Vector3 before = LooksAt();
        Drag(button);
        EXPECT_GT(glm::distance(LooksAt(), before), 5);
        EXPECT_FALSE(tower->Selected().Value());
    }
}

// The scene hands the boxes of its terminal and terrain, and the terminal's middle, to the camera through shared
// values, which the grounds size from the layout. The middle of the view pans no further than the box of the side in
// view as it stands now: a smaller box holds it closer.
TEST_F(AirportCamera, TheMiddleOfTheViewPansNoFurtherThanTheBoxThatTheScenePublishes) {
    const auto shared = [](const char* name) {
        return Assets::Load<BoxColliderReactiveVariable>(std::string("airport/camera_limits/") + name);
    };
    const Ref<BoxColliderReactiveVariable> terrain = shared("TerrainColliderVariable");
    const Ref<BoxColliderReactiveVariable> terminal = shared("TerminalColliderVariable");
    const auto origin = Assets::Load<TransformReactiveVariable>("airport/camera_limits/TerminalOriginVariable");
    ASSERT_TRUE(terrain && terminal && origin);
    ASSERT_TRUE(terrain->Value() && terminal->Value() && origin->Value());
    EXPECT_NEAR(origin->Value()->Position().x, terminal->Value()->GetBounds().center.x, 0.01);
    EXPECT_GT(terrain->Value()->GetBounds().extents.x, terminal->Value()->GetBounds().extents.x);

    BoxCollider& box = *terrain->Value();
    const Vector3 start = LooksAt();
    box.GetTransform().SetPosition({start.x, box.GetTransform().Position().y, start.z});
    box.SetSize({24, 1, 24});
    for (int drag = 0; drag < 12; ++drag) Drag(MouseButton::Left);
    const Vector3 held = LooksAt();
    EXPECT_GT(glm::distance(held, start), 6) << "it moved";
    EXPECT_LE(std::abs(held.x - start.x), 12.5F);
    EXPECT_LE(std::abs(held.z - start.z), 12.5F);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(AirportCamera, AQuickDragThatEndsInTheFrameItMovesInStillMovesTheView) {
    const Vector3 before = LooksAt();
    const Vector2 middle = PlayerCamera::Instance()->MainCamera()->WorldToScreenPoint(before);
    Send(MouseMoved{middle});
    Send(MouseButtonChanged{MouseButton::Left, true});
    // A slow frame: the whole movement and the release come together.
    Input::Push(MouseMoved{middle + Vector2(90, 0)});
    Send(MouseButtonChanged{MouseButton::Left, false});
    RunFrames(4, 0.25);
    EXPECT_GT(glm::distance(LooksAt(), before), 5);
}

TEST_F(AirportCamera, AClickOpensTheBuildingUnderItHoweverLongTheFramesAndAHoldDoesNot) {
    const Ref<Buildable> tower = Find("control_tower");
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    PlayerCamera::Instance()->MoveCameraToTarget(tower->GetTransform().Position());
    RunFrames(20, 0.1);
    const Vector2 on = camera.WorldToScreenPoint(tower->GetTransform().Position());
    struct Case {
        double frameSeconds;
        int framesHeld;
        bool opens;
    };
    // A slow machine draws few frames: the one in which the press arrives began before it.
    for (const Case& each : {Case{0.016, 0, true}, Case{0.25, 0, true}, Case{0.016, 30, false}, Case{0.25, 3, false}}) {
        Placer().UnselectAll();
        RunFrames(2);
        Send(MouseMoved{on});
        Input::Push(MouseButtonChanged{MouseButton::Left, true});
        RunFrames(1 + each.framesHeld, each.frameSeconds);
        Input::Push(MouseButtonChanged{MouseButton::Left, false});
        RunFrames(2, each.frameSeconds);
        EXPECT_EQ(tower->Selected().Value(), each.opens) << each.frameSeconds << " s frames, " << each.framesHeld;
    }
}

TEST_F(AirportCamera, TheWheelZoomsAboutThePointerAndTheViewsMiddleMoves) {
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    for (const Vector2& share : {Vector2(0.25F, 0.4F), Vector2(0.8F, 0.3F)}) {
        const Vector2 pointer = share * Vector2(camera.PixelSize());
        const Vector3 under = PlayerCamera::Instance()->Rig().GroundPointAt(share), middle = LooksAt();
        const float height = camera.GetTransform().Position().y;
        Send(MouseMoved{pointer});
        Send(WheelTurned{{0, 2}});
        RunFrames(2);
        ASSERT_LT(camera.GetTransform().Position().y, height - 1);
        EXPECT_LT(glm::distance(PlayerCamera::Instance()->Rig().GroundPointAt(share), under), 0.5F);
        EXPECT_GT(glm::distance(LooksAt(), middle), 1);
    }
}

TEST_F(AirportCamera, ItFollowsTheSelectedObjectUntilThatCannotBeSelectedThenGivesBackTheViewBefore) {
    const Vector3 before = LooksAt();
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    const auto focus = walker->AddComponent<FocusableSceneObject>();
    focus->SetIsSelectable(true);
    SceneObjectFocuser::SetObjectSelected(focus);
    const Vector3 followed(60, 0, -40);
    walker->GetTransform().SetPosition(followed);
    RunFrames(30, 0.1);
    EXPECT_LT(glm::distance(LooksAt(), followed), 1);

    // Gone from the player's reach, as an airliner that takes off: the camera no longer follows it, and comes back
    // to where the player was looking when the following began.
    focus->SetIsSelectable(false);
    walker->GetTransform().SetPosition(Vector3(0));
    RunFrames(30, 0.1);
    EXPECT_LT(glm::distance(LooksAt(), before), 1);
    EXPECT_GT(glm::distance(LooksAt(), Vector3(0)), 1);
}

// Something holds the camera where it is, so that the glide towards a new building's area runs out with the ground
// under the view but outside the area: the building still comes down, at the area's middle, and the fault is told.
TEST_F(AirportCamera, ABuildingWhoseGlideRunsOutOverOtherGroundComesDownAtItsAreasMiddle) {
    const Ref<SceneObject> otherZone = SceneObject::Create("OtherZone");
    otherZone->SetLayer(Layer("Ground"));
    otherZone->GetTransform().SetPosition(LooksAt());
    otherZone->AddComponent<BoxCollider>()->SetSize({400, 0.02F, 400});
    Transform& rig = PlayerCamera::Instance()->GetTransform();
    const Vector3 start = rig.Position();
    std::vector<Vector3> spawned;
    const Vector3 middle = LooksAt() + Vector3(80, 0, 0);
    PlayerCamera::Instance()->BuilderTransitionToSpecificArea(middle, "NoSuchArea",
                                                              [&spawned](Vector3 spot) { spawned.push_back(spot); });
    for (int frame = 0; frame < 5 && spawned.empty(); ++frame) {
        rig.SetPosition(start);
        RunFrames(1, 0.25);
    }
    EXPECT_TRUE(spawned.empty()) << "the glide has time left";
    rig.SetPosition(start);
    RunFrames(2, 0.25);
    EXPECT_THAT(spawned, testing::ElementsAre(middle));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No buildable zone found on the way")));
}

// Out beyond the ground that the camera may show, as an airliner climbing away: the camera stops at the edge, and once
// the object has left the picture the follow ends, though it could still be selected, and the view comes back.
TEST_F(AirportCamera, AFollowedObjectThatLeavesThePictureBeyondTheBoundsEndsTheFollowAndGivesBackTheView) {
    const Vector3 before = LooksAt();
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    const auto focus = walker->AddComponent<FocusableSceneObject>();
    focus->SetIsSelectable(true);
    walker->GetTransform().SetPosition(Vector3(60, 0, -40));
    SceneObjectFocuser::SetObjectSelected(focus);
    RunFrames(30, 0.1);
    ASSERT_EQ(SceneObjectFocuser::ObjectSelected().Value(), focus);

    walker->GetTransform().SetPosition(Vector3(5000, 300, -40));
    RunFrames(30, 0.1);
    EXPECT_FALSE(SceneObjectFocuser::ObjectSelected().Value());
    EXPECT_LT(glm::distance(LooksAt(), before), 1);
}

// An airliner that the tutorial shows rolling in: kept in the middle of the view, on frames of any length, with nothing
// selected, until the player drags the view, which then stays where the drag left it.
TEST_F(AirportCamera, AnAccompaniedObjectStaysInViewAsItMovesUntilThePlayerDrags) {
    const Ref<SceneObject> airliner = SceneObject::Create("Airliner");
    const auto focus = airliner->AddComponent<FocusableSceneObject>();
    focus->SetIsSelectable(true);
    const Camera& camera = *PlayerCamera::Instance()->MainCamera();
    Vector3 at(-40, 0, -60);
    for (const double frameSeconds : {1.0 / 60, 0.25, 1.0}) {
        airliner->GetTransform().SetPosition(at);
        const float height = camera.GetTransform().Position().y;
        PlayerCamera::Instance()->Accompany(*focus);
        // At 30 metres a second for three seconds, then a second at rest.
        for (double rolled = 0; rolled < 3; rolled += frameSeconds) {
            at += Vector3(30 * frameSeconds, 0, 0);
            airliner->GetTransform().SetPosition(at);
            RunFrames(1, frameSeconds);
        }
        RunFrames(static_cast<int>(std::ceil(1 / frameSeconds)), frameSeconds);
        EXPECT_LT(glm::distance(LooksAt(), at), 1) << frameSeconds << " s frames";
        EXPECT_NEAR(camera.GetTransform().Position().y, height, 1) << frameSeconds << " s frames";
        EXPECT_FALSE(SceneObjectFocuser::ObjectSelected().Value());
        EXPECT_EQ(PlayerCamera::Instance()->Accompanied(), focus);
        at = Vector3(-40, 0, -60);
    }

    Drag(MouseButton::Left);
    EXPECT_FALSE(PlayerCamera::Instance()->Accompanied());
    const Vector3 dragged = LooksAt();
    airliner->GetTransform().SetPosition(Vector3(80, 0, -40));
    RunFrames(30, 0.1);
    EXPECT_LT(glm::distance(LooksAt(), dragged), 0.5F);
}

// A window that opens while it rolls in clears the selection, which holds nothing: the camera goes on with it behind
// the window, and the player who closes the window finds it in view, not the stretch of taxiway where it was.
TEST_F(AirportCamera, AnAccompaniedObjectStaysInViewThroughAClearedSelection) {
    const Ref<SceneObject> airliner = SceneObject::Create("Airliner");
    const auto focus = airliner->AddComponent<FocusableSceneObject>();
    focus->SetIsSelectable(true);
    Vector3 at(-40, 0, -60);
    airliner->GetTransform().SetPosition(at);
    PlayerCamera::Instance()->Accompany(*focus);
    RunFrames(10, 0.1);
    for (const bool forced : {true, false}) {
        SceneObjectFocuser::ClearSelection(forced);
        for (int frame = 0; frame < 30; ++frame) {
            at += Vector3(3, 0, 0);
            airliner->GetTransform().SetPosition(at);
            RunFrames(1, 0.1);
        }
        RunFrames(10, 0.1);
        EXPECT_EQ(PlayerCamera::Instance()->Accompanied(), focus) << "cleared, forced " << forced;
        EXPECT_LT(glm::distance(LooksAt(), at), 1) << "cleared, forced " << forced;
    }
}

TEST_F(AirportCamera, TheRKeyTurnsWhatIsHeld) {
    const Ref<Buildable> held = Take("windsock");
    const bool wasPerpendicular = held->IsPerpendicular();
    Send(KeyChanged{Key::R, true});
    RunFrames(4, 0.25);
    EXPECT_NE(held->IsPerpendicular(), wasPerpendicular);
}

}  // namespace
}  // namespace paxhaven
