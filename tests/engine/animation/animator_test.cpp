#include "engine/animation/animation_curve.h"
#include "engine/animation/clip_animator.h"
#include "engine/animation/gradient.h"
#include "engine/animation/spline_animator.h"
#include "engine/animation/spline_container.h"
#include "engine/assets/assets.h"
#include "engine/io/yaml.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Animators : public EngineTest {
protected:
    static void Pass(double seconds) { RunFrames(RoundToInt(seconds / 0.05), 0.05); }

    Ref<ClipAnimator> MakeDoor() {
        WriteContent("test_door.prefab.yaml", R"(
components:
  ClipAnimator:
    _controller:
      type: AnimatorController
      _states:
        - name: Closed
        - { name: Open, tracks: [{ part: Leaf, property: Position, x: 2 }] }
        - { name: Nudge, tracks: [{ part: Leaf, property: Position, x: [[0, 0], [0.5, 1]] }] }
        - { name: Spin, loop: true, tracks: [{ part: Leaf, y: [[0, 0], [1, 360]] }] }
      _transitions:
        - { to: Open, trigger: Open, duration: 1 }
        - { to: Closed, trigger: Close, duration: 1 }
        - { from: Closed, to: Nudge, trigger: Select }
        - { from: Nudge, to: Closed }
        - { from: Closed, to: Spin, flag: Running }
        - { from: Spin, to: Closed, flag: Running, is: false }
children:
  - { name: Leaf, position: [10, 0, 0] }
)");
        const Ref<ClipAnimator> door = Instantiate(Assets::Load<ClipAnimator>("test_door"));
        leaf = &door->GetSceneObject().Find("Leaf")->GetTransform();
        return door;
    }

    Ref<Transform> leaf;
};

TEST_F(Animators, ADoorTurnsBackHalfwayAndARepeatedTriggerIsNotSavedUp) {
    const Ref<ClipAnimator> door = MakeDoor();
    door->SetTrigger("Open");
    Pass(0.25);
    door->SetTrigger("Open");
    Pass(0.25);
    EXPECT_NEAR(leaf->LocalPosition().x, 11, 1e-3);
    door->SetTrigger("Close");
    Pass(0.5);
    EXPECT_NEAR(leaf->LocalPosition().x, 10.5, 1e-3);
    Pass(2);
    EXPECT_EQ(leaf->LocalPosition().x, 10);
}

TEST_F(Animators, ATriggerWaitsForItsStateAndAClipReturnsAtItsEnd) {
    const Ref<ClipAnimator> door = MakeDoor();
    door->SetBool("Running", true);
    Pass(1.25);
    door->SetTrigger("Select");
    door->SetSpeed(0);
    Pass(0.5);
    EXPECT_NEAR(leaf->LocalEulerAngles().y, 90, 0.1);
    door->SetSpeed(1);
    door->SetBool("Running", false);
    Pass(0.25);
    EXPECT_EQ(door->CurrentState(), "Nudge");
    Pass(0.5);
    EXPECT_EQ(door->CurrentState(), "Closed");
}

TEST_F(Animators, APooledObjectComesBackAtRest) {
    const Ref<ClipAnimator> door = MakeDoor();
    door->Play("Open");
    Pass(0.1);
    EXPECT_EQ(leaf->LocalPosition().x, 12);
    door->GetSceneObject().SetActive(false);
    door->GetSceneObject().SetActive(true);
    Pass(0.05);
    EXPECT_EQ(leaf->LocalPosition().x, 10);
}

TEST_F(Animators, ASplineIsFollowedInTheWorldFromItsOffsetAndRoundAgain) {
    WriteContent("test_belt.prefab.yaml", R"(
position: [0, 5, 0]
scale: 2
components:
  SplineContainer: { _spline: [[0, 0, 0], [10, 0, 0]] }
children:
  - name: Gift
    components:
      SplineAnimator: { _container: $parent, _duration: 2, _startOffset: 0.5 }
)");
    const Ref<SplineContainer> prefab = Assets::Load<SplineContainer>("test_belt");
    EXPECT_NEAR(prefab->Length(), 20, 1e-3);
    const Transform& gift = Instantiate(prefab)->GetComponentInChildren<SplineAnimator>()->GetTransform();
    Pass(1.5);
    EXPECT_LT(glm::distance(gift.Position(), Vector3(5, 5, 0)), 0.05F);
    EXPECT_NEAR(gift.Forward().x, 1, 1e-3);
}

TEST(AnimationCodecs, ReadEveryFormAndWhatTheyWrite) {
    EXPECT_EQ(FromJson<AnimationCurve>("3").Evaluate(9), 3);
    EXPECT_FLOAT_EQ(FromJson<AnimationCurve>("[[0, 0], [4, 8]]").Evaluate(1), 2);
    const auto smooth = FromJson<AnimationCurve>(R"({"smooth": [[0, 0], [4, 8]]})");
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 1.25F);
    EXPECT_EQ(FromJson<AnimationCurve>(ToJson(smooth)), smooth);
    EXPECT_THROW(FromJson<AnimationCurve>("[[0, 0], [1]]"), ContentError);

    EXPECT_FLOAT_EQ(FromJson<Gradient>(R"(["#000", "#FFF", "#000"])").Evaluate(0.25F).r, 0.5F);
    const auto steps = FromJson<Gradient>(R"({"fixed": [[0.5, "#000"], [1, "#FFF"]]})");
    EXPECT_EQ(steps.Evaluate(0.6F), Color::White());
    EXPECT_EQ(FromJson<Gradient>(ToJson(steps)), steps);

    const auto ring = FromJson<Spline>(R"({"closed": [[0, 0, 0], {"position": [1, 0, 0], "tangent": 0}]})");
    EXPECT_TRUE(ring.IsClosed());
    EXPECT_EQ(ring.Knots()[1].tangent, Vector3());
    EXPECT_EQ(FromJson<Spline>(ToJson(ring)).Knots(), ring.Knots());
}

}  // namespace
}  // namespace paxhaven
