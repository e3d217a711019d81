#include "engine/render/camera.h"
#include "airport/building_test.h"
#include "airport/camera/camera_rig.h"
#include "airport/camera/player_camera.h"
#include "airport/camera/scene_object_focuser.h"
#include "engine/input/input.h"

namespace paxhaven {
namespace {

class AirportCamera : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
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

TEST_F(AirportCamera, ItFollowsTheSelectedObjectUntilThatCannotBeSelected) {
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    const auto focus = walker->AddComponent<FocusableSceneObject>();
    focus->SetIsSelectable(true);
    SceneObjectFocuser::SetObjectSelected(focus);
    const Vector3 followed(60, 0, -40);
    walker->GetTransform().SetPosition(followed);
    RunFrames(30, 0.1);
    EXPECT_LT(glm::distance(LooksAt(), followed), 1);

    focus->SetIsSelectable(false);
    walker->GetTransform().SetPosition(Vector3(0));
    RunFrames(10, 0.1);
    EXPECT_LT(glm::distance(LooksAt(), followed), 1);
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
