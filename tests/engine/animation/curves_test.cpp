/*
 * Samples eases, animation curves, gradients and splines at chosen points, and compares the
 * results with numbers that can be worked out by hand or with a neighbouring sample. Inputs
 * outside the normal range, such as infinities, NaN and distances past the end, must settle on an
 * end value. The spline tests go further and check that equal steps of the parameter cover equal
 * distances, which rests on finding the place that belongs to a length.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/animation/gradient.h"
#include "engine/animation/spline.h"

namespace paxhaven {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Walks the kinds by number, so it relies on the enum running without gaps from 0 to
    // InOutFlash; a kind placed after that one would not be tested.
    for (int kind = 0; kind <= static_cast<int>(Ease::InOutFlash); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        EXPECT_EQ(Evaluate(ease, -1), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1000.0F), Evaluate(ease, (i + 1) / 1000.0F), 0.05F) << kind << " at " << i;
    }
}

TEST(Ease, KnownValues) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Unset, 0.5F, 0.75F},  {Ease::InCubic, 0.5F, 0.125F}, {Ease::InOutQuart, 0.25F, 0.03125F},
        {Ease::OutExpo, 0.1F, 0.5F}, {Ease::OutBack, 0.58F, 1.1F},  {Ease::OutBounce, 1.5F / 2.75F, 0.75F},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3F) << static_cast<int>(ease);
}

TEST(AnimationCurve, InterpolatesBetweenKeysAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25F), 0.15625F);
    // The keys come out of order and must be sorted by time. At 0.5, a quarter of the rise from 2
    // to 10 gives 4; at 3.5, three quarters of the fall from 10 to 0 leave 2.5.
    const auto line = AnimationCurve::Polyline({{4, 0}, {0, 2}, {2, 10}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5F), 4);
    EXPECT_FLOAT_EQ(line.Evaluate(3.5F), 2.5F);
    EXPECT_EQ(line.Evaluate(9), 0);
    EXPECT_EQ(line.Evaluate(std::nanf("")), 2);
    // An infinite tangent turns the stretch into a step, so 1 holds right up to the next key.
    EXPECT_EQ(AnimationCurve({{0, 1, 0, kInfinity}, {1, 5}}).Evaluate(0.99F), 1);

    // A steep climb followed by a nearly flat stretch invites a smooth curve to swing above its
    // last key; it must not.
    const auto smooth = AnimationCurve::Smooth({{0, 0}, {0.1F, 0.9F}, {1, 1}});
    for (int i = 0; i <= 100; ++i) EXPECT_LE(smooth.Evaluate(i / 100.0F), 1);
}

TEST(Gradient, BlendsOrStepsAndClamps) {
    const Color red{1, 0, 0, 1}, clearBlue{0, 0, 1, 0};
    const Gradient blend(red, clearBlue);
    EXPECT_EQ(blend.Evaluate(0.25F), (Color{0.75F, 0, 0.25F, 0.75F}));
    EXPECT_EQ(blend.Evaluate(-kInfinity), red);
    EXPECT_EQ(blend.Evaluate(kInfinity), clearBlue);
    EXPECT_EQ(Gradient({{0.5F, red}, {1, clearBlue}}, GradientMode::Fixed).Evaluate(0.6F), clearBlue);
}

TEST(Spline, EqualStepsCoverEqualDistancesHoweverTheKnotsAreSpaced) {
    const Spline spline({{{0, 0, 0}}, {{2, 0, 0}}, {{100, 10, 40}}, {{100, 0, 45}}});
    EXPECT_EQ(spline.EvaluatePosition(2), Vector3(100, 0, 45));
    for (int i = 0; i < 200; ++i) {
        const float step =
            glm::distance(spline.EvaluatePosition(i / 200.0F), spline.EvaluatePosition((i + 1) / 200.0F));
        ASSERT_NEAR(step, spline.Length() / 200, 0.01F) << i;
    }
}

TEST(Spline, AClosedSplineWithSharpCornersIsAPolygon) {
    // Zero tangents make the sides straight: 3 + 4 + 5 = 12. Halfway is 6, which is 3 along the
    // first side and 3 up the second.
    const Spline triangle({{{0, 0, 0}, Vector3()}, {{3, 0, 0}, Vector3()}, {{3, 0, 4}, Vector3()}}, true);
    EXPECT_NEAR(triangle.Length(), 12, 1e-4F);
    EXPECT_LT(glm::distance(triangle.EvaluatePosition(0.5F), Vector3(3, 0, 3)), 0.01F);
    EXPECT_EQ(triangle.EvaluateTangent(0), kRight);
}

// A distance is found on the curve between two knots that holds it, as a share of that curve and a distance into it.
TEST(Spline, ADistanceFallsOnTheCurveThatHoldsIt) {
    const Spline bent({{{0, 0, 0}, Vector3()}, {{10, 0, 0}, Vector3()}, {{10, 0, 20}, Vector3()}});
    using Place = Spline::LengthPlace;
    // A length on a knot belongs to the curve that begins there, so 10 gives index 1. The end has
    // no next curve and stays at fraction 1 of the last, as does anything beyond it.
    const std::pair<float, Place> cases[] = {{0, {0, 0, 0}},      {5, {0, 0.5F, 5}}, {10, {1, 0, 0}},
                                             {15, {1, 0.25F, 5}}, {30, {1, 1, 20}},  {45, {1, 1, 20}}};
    for (const auto& [length, expected] : cases) {
        const Place place = bent.FindIndexAtLength(length);
        EXPECT_EQ(place.index, expected.index) << length;
        EXPECT_NEAR(place.fraction, expected.fraction, 1e-4F) << length;
        EXPECT_NEAR(place.remaining, expected.remaining, 1e-3F) << length;
    }
    EXPECT_LT(glm::distance(bent.EvaluatePosition(0.5F), Vector3(10, 0, 5)), 0.01F);
    EXPECT_EQ(Spline().FindIndexAtLength(3), Place{});
}

}  // namespace
}  // namespace paxhaven
