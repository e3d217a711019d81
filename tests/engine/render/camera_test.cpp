/*
 * Checks that a camera's projection to pixels and its way back agree, in perspective and
 * orthographic view, and that the main camera falls back to an earlier one when the latest is
 * destroyed.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, PointsProjectToPixelsAndRaysLeadBackToThem) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPositionAndRotation({0, 10, 0}, FromEuler({0, 90, 0}));
    camera->SetFieldOfView(90);
    const Vector2 center = Vector2(Screen::Size()) / 2.0F;
    // 20 ahead, 5 to the right and 10 up.
    const Vector3 point(20, 20, -5);

    // An orthographic size of 0 means perspective, where 90 degrees at depth 20 show 20 units
    // above the centre; otherwise the size is that half height at each depth.
    for (const auto& [orthographicSize, halfHeight] : {std::pair(0.0F, 20.0F), std::pair(40.0F, 40.0F)}) {
        camera->SetOrthographicSize(orthographicSize);
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        // Both axes scale by center.y, as pixels are square; the third component is the depth of
        // 20.
        EXPECT_LT(glm::distance(pixel, Vector3(center + Vector2(5, 10) / halfHeight * center.y, 20)), 0.01F);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(pixel), point), 0.001F);
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 0.001F);
    }
}

TEST_F(Cameras, TheMainOneIsTheLatestThatIsStillEnabled) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> first = SceneObject::Create("First")->AddComponent<Camera>();
    const Ref<Camera> second = SceneObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), second);
    DestroyImmediate(&second->GetSceneObject());
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace paxhaven
