/*
 * Runs tweens and sequences on a simulated clock and checks where they leave an object and in
 * which order their callbacks fire. A test sets up tweens on a shared box, lets time go by through
 * Pass or RunFrames, then reads the box's position and the text that callbacks added to a common
 * string. The later tests cover what happens when a callback destroys the tweened object or
 * throws.
 */
#include "engine/animation/shader_tweens.h"
#include "engine/animation/transform_tweens.h"
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Tweens : public EngineTest {
protected:
    // Time goes by in frames of 0.05 seconds, so Pass(0.25) runs five; the quotient is rounded
    // because the division may not come out whole.
    static void Pass(double seconds) { RunFrames(RoundToInt(seconds / 0.05), 0.05); }
    // A linear ease keeps the expected positions proportional to the time passed.
    Tween MoveX(float x, float duration) { return TweenMove(Box(), {x, 0, 0}, duration).SetEase(Ease::Linear); }
    float X() { return Box()->GetTransform().Position().x; }
    // Stores the pointer and not the text, so it must be given something that outlives the tween,
    // such as a literal.
    Action Note(const char* text) {
        return [this, text] { notes += text; };
    }
    // Creates the box on first use, and again once the last one was destroyed, since a Ref to a
    // destroyed object tests as false.
    Ref<SceneObject> Box() { return _box ? _box : _box = SceneObject::Create("Box"); }

    std::string notes;

private:
    Ref<SceneObject> _box;
};

TEST_F(Tweens, TheStartIsReadAfterTheDelayAndTheEndIsExact) {
    const Tween tween =
        MoveX(10, 1).SetDelay(0.5F).OnStart(Note("start ")).OnComplete(Note("end ")).OnKill(Note("kill"));
    Pass(0.25);
    // Moved during the delay, the box must start from 4 and not 0. One second in, half of the move
    // is done: 4 + (10 - 4) / 2 = 7.
    Box()->GetTransform().SetPosition({4, 0, 0});
    EXPECT_EQ(notes, "");
    Pass(0.75);
    EXPECT_NEAR(X(), 7, 1e-4);
    Pass(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "start end kill");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, EachKindOfLoopBeginsItsSecondPassInItsOwnPlace) {
    const struct {
        LoopType type;
        // At 1.25 seconds the second pass is a quarter done, which is 2 of 8: Restart gives 0 + 2,
        // Yoyo 8 - 2 and Incremental 8 + 2.
        float during, after;
    } cases[] = {{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};
    for (const auto& [type, during, after] : cases) {
        Box()->GetTransform().SetPosition({});
        MoveX(8, 1).SetLoops(2, type);
        Pass(1.25);
        EXPECT_NEAR(X(), during, 1e-4) << ToString(type);
        Pass(1);
        EXPECT_NEAR(X(), after, 1e-4) << ToString(type);
    }
}

TEST_F(Tweens, KillingCompletesOnlyWhenAsked) {
    MoveX(10, 1).OnComplete(Note("first"));
    Pass(0.5);
    KillTransformTweens(Box());
    Pass(1);
    EXPECT_NEAR(X(), 5, 1e-4);
    // No frame runs between the kill and the check, so completing must move the box and call back
    // at once.
    MoveX(20, 1).OnComplete(Note("second")).Kill(true);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "second");
}

TEST_F(Tweens, OnlyAnUnscaledTweenRunsWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    MoveX(10, 1);
    Tween::DelayedCall(Box(), 0.5F, Note("called")).SetUnscaledTime();
    Pass(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "called");
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    for (const double frame : {0.01, 0.25}) {
        notes.clear();
        const Sequence sequence = Sequence::Create(Box());
        // On the sequence's clock, a ends at 0.05, the joined b at 0.1, i is due at 0.12, c
        // follows the interval at 0.15, and the last move ends at 0.2. A single frame of 0.25
        // covers all of it and must still give that order.
        sequence.Append(MoveX(1, 0.05F).OnComplete(Note("a")))
            .Join(TweenScale(Box(), 2, 0.1F).OnComplete(Note("b")))
            .AppendInterval(0.05F)
            .AppendCallback(Note("c"))
            .Append(MoveX(3, 0.05F))
            .InsertCallback(0.12F, Note("i"))
            .OnComplete(Note("."));
        EXPECT_NEAR(sequence.Duration(), 0.2, 1e-5);
        RunFrames(RoundToInt(0.25 / frame), frame);
        EXPECT_EQ(notes, "abic.") << frame;
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(Tweens, APunchEndsWhereItBeganAndATurnTakesTheShortWay) {
    Transform& transform = Box()->GetTransform();
    transform.SetEulerAngles({0, 350, 0});
    PunchScale(transform, Vector3(0.5F), 1);
    // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which reads as 10.
    TweenRotate(transform, {0, 30, 0}, 1).SetEase(Ease::Linear);
    Pass(0.5);
    EXPECT_NE(transform.LocalScale(), Vector3(1));
    EXPECT_NEAR(transform.EulerAngles().y, 10, 0.01);
    Pass(0.5);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
}

TEST_F(Tweens, ARendererStartsFromItsMaterialAndLeavesItAlone) {
    const Ref<Material> material = Assets::Create<Material>("Shared");
    material->Values().SetFloat("_Wear", 0.5F);
    const Ref<MeshRenderer> renderer = Box()->AddComponent<MeshRenderer>();
    renderer->SetMaterial(material);
    TweenFloat(renderer, "_Wear", 1, 1).SetEase(Ease::Linear);
    Pass(0.5);
    EXPECT_NEAR(renderer->Values().GetFloat("_Wear"), 0.75, 1e-4);
    EXPECT_EQ(material->Values().GetFloat("_Wear"), 0.5F);
}

TEST_F(Tweens, AnObjectMayBeDestroyedInsideItsOwnTween) {
    for (const auto listen : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnStepComplete}) {
        const Ref<SceneObject> box = Box();
        const Tween tween = MoveX(1, 0.1F).SetLoops(3).OnComplete(Note("completed"));
        (tween.*listen)([box] { DestroyImmediate(box); });
        // Declared before the subscription, so that it outlives the lambda that refers to it.
        bool ended = false;
        const Subscription waiter =
            tween.OnCompleteAsObservable().Finally([&] { ended = true; }).Subscribe([this](Unit) {
                notes += "awaited";
            });
        Pass(0.5);
        EXPECT_FALSE(box);
        // A waiter must be released when the object goes, yet without a value, as the tween never
        // completed.
        EXPECT_TRUE(ended);
    }
    Sequence::Create(Box())
        .AppendCallback([this] { DestroyImmediate(Box()); })
        .Append(MoveX(1, 0.1F))
        .AppendCallback(Note("late"));
    Pass(0.5);
    EXPECT_EQ(notes, "");
}

TEST_F(Tweens, ATweenThatThrowsIsReportedOnceAndTheOthersGoOn) {
    Tween::Value(Box(), 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    MoveX(1, 0.5F);
    Pass(0.5);
    // Ten frames pass but one error is reported, so the throwing tween does not run again after
    // its first failure.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace paxhaven
