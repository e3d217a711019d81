/*
 * Checks that a follower component moves a camera rig along with an aircraft. Camera and follower
 * sit on the same rig object. Each step changes the target or the aircraft, runs one frame and
 * then reads the rig, so what is compared is the work of that single frame.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "simulation/navigation/developer/follow_aircraft_test_camera.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using ChaseCamera = EngineTest;

TEST_F(ChaseCamera, RidesAtItsOffsetInTheAircraftsSpaceLevelWithItAndGivesTheViewBackWhenItGoes) {
    const Ref<SceneObject> rig = SceneObject::Create("Chase");
    const Ref<Camera> camera = rig->AddComponent<Camera>();
    const Ref<FollowAircraftTestCamera> chase = rig->AddComponent<FollowAircraftTestCamera>();
    rig->GetTransform().SetPosition({1, 2, 3});

    chase->SetTransform({});
    RunFrames(1);
    EXPECT_FALSE(chase->IsFollowing());
    EXPECT_NEAR(glm::distance(rig->GetTransform().Position(), Vector3(1, 2, 3)), 0, 1e-4);

    SceneObject* aircraft = SceneObject::Create("Aircraft").Get();
    aircraft->GetTransform().SetPositionAndRotation({100, 0, -40}, FromEuler({-10, 90, 25}));
    chase->SetTransform(Ref<Transform>(&aircraft->GetTransform()));
    // Switched on here so that finding it off at the end shows that losing the aircraft turned it
    // off.
    camera->SetEnabled(true);
    RunFrames(1);
    const Vector3 heading = ToEuler(rig->GetTransform().Rotation());
    // The aircraft is banked by 25 degrees, but the rig takes over just the pitch of -10 and the
    // heading of 90.
    EXPECT_NEAR(heading.z, 0, 1e-3);
    const Vector3 facing = rig->GetTransform().Rotation() * Vector3(0, 0, 1);
    const Vector3 expected = FromEuler({-10, 90, 0}) * Vector3(0, 0, 1);
    EXPECT_NEAR(glm::distance(facing, expected), 0, 1e-3);
    // Unlike the rotation, the offset goes through the aircraft's whole transform, bank included.
    EXPECT_NEAR(glm::distance(rig->GetTransform().Position(), aircraft->GetTransform().TransformPoint({50, 100, -250})),
                0, 1e-2);

    // It keeps up as the aircraft moves on.
    aircraft->GetTransform().SetPosition({0, 20, 0});
    RunFrames(1);
    EXPECT_NEAR(glm::distance(rig->GetTransform().Position(), aircraft->GetTransform().TransformPoint({50, 100, -250})),
                0, 1e-2);

    DestroyImmediate(aircraft);
    RunFrames(1);
    EXPECT_FALSE(chase->IsFollowing());
    EXPECT_FALSE(camera->Enabled());
}

}  // namespace
}  // namespace paxhaven
