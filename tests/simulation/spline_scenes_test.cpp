/*
 * Loads two developer scenes and steps them frame by frame, comparing what moves in them with
 * values worked out separately from the spline or from the flight's own directions. One scene
 * checks position and heading after more than a lap of a closed loop, the other checks banking on
 * each frame. Both rely on frames of a sixtieth of a second.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/core/developer_mode.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/apron/air_paths.h"
#include "simulation/apron/developer/spline_tests.h"
#include "simulation/navigation/bezier_spline.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class SplineScenes : public EngineTest {
protected:
    // The option is set through a static call and would outlast the fixture, so the destructor
    // turns it off for the tests that follow.
    SplineScenes() { DeveloperMode::SetLaunchOption(true); }
    ~SplineScenes() override { DeveloperMode::SetLaunchOption(false); }
};

TEST_F(SplineScenes, TheLoopCarriesTheTimeLeftAtItsEndOverToItsStart) {
    SceneManager::Load("BezierLoop");
    RunFrames(1);
    const Ref<TestBagage> tractor = FindObjectOfType<TestBagage>();
    const Ref<BezierSpline> spline = FindObjectOfType<BezierSpline>();
    ASSERT_TRUE(tractor && spline);
    const MovementSpline measured(*spline);
    const float speed = 5;

    // A lap and a quarter, in frames of a sixtieth of a second.
    const int frames = static_cast<int>(std::round(1.25F * measured.TotalLength() / speed * 60));
    // One frame already ran after loading, so it is taken off. A loop 100 long gives 1500 frames
    // in all, 1499 of them here.
    RunFrames(frames - 1);
    // Laps covered, worked out again from the whole number of frames so that rounding adds no
    // error. Dropping the full lap leaves about 0.25, the fraction GetAdvancedPoint takes.
    const float travelled = static_cast<float>(frames) / 60 * speed / measured.TotalLength();
    const Vector3 expected = measured.GetAdvancedPoint(travelled - std::floor(travelled));
    EXPECT_NEAR(glm::distance(tractor->GetTransform().Position(), expected), 0, 0.05);
    // It faces the way it goes round.
    const Vector3 ahead = measured.GetAdvancedPoint(travelled - std::floor(travelled) + 0.01F);
    // A dot product above 0.9 allows about 26 degrees between the heading and the chord to a point
    // 1% further on.
    EXPECT_GT(glm::dot(tractor->GetTransform().Forward(), Normalized(ahead - expected)), 0.9);

    const Ref<Steering> steering = tractor->GetComponent<Steering>();
    // The tractor has moved at 5 while its Steering reports no velocity and a speed of 10, so
    // neither figure describes this motion.
    EXPECT_EQ(steering->Velocity(), Vector3(0));
    EXPECT_FLOAT_EQ(steering->Speed(), 10);
}

TEST_F(SplineScenes, TheFlightBanksTowardItsLookAheadWithinItsLimitAndItsRollSpeed) {
    SceneManager::Load("BankedFlight");
    RunFrames(1);
    const Ref<TestNewSpline> flight = FindObjectOfType<TestNewSpline>();
    ASSERT_TRUE(flight);
    const float maxRoll = 25, rollSpeed = 15;
    float previous = flight->CurrentRoll(), largest = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames(1);
        const float roll = flight->CurrentRoll();
        ASSERT_LE(std::abs(roll), maxRoll + 1e-3F) << frame;
        // At 15 degrees a second a frame may change the roll by 0.25 degrees, so going from level
        // to the limit of 25 takes 100 frames.
        ASSERT_LE(std::abs(roll - previous), rollSpeed / 60 + 1e-3F) << frame;
        const float target =
            std::clamp(TurnAngle(flight->CurrentForward(), flight->LookAheadDirection()), -maxRoll, maxRoll);
        // Moving toward the target, unless it was there already.
        if (std::abs(target - previous) > rollSpeed / 60)
            ASSERT_GT((roll - previous) * (target - previous), 0) << frame;
        // Compared round the circle, because an Euler angle of 350 and a roll of -10 are the same
        // bank.
        EXPECT_NEAR(DeltaAngle(ToEuler(flight->GetTransform().Rotation()).z, roll), 0, 0.05) << frame;
        largest = std::max(largest, std::abs(roll));
        previous = roll;
    }
    // The circuit turns all the way round, so it banks as far as it may.
    EXPECT_NEAR(largest, maxRoll, 1e-3);

    // Its two lines, of fifty, start at the aircraft.
    for (const Ref<LineRenderer>& line : FindObjectsOfType<LineRenderer>()) {
        // The scene also has a line named Way, which is not one of the two that start at the
        // aircraft.
        if (line->GetSceneObject().Name() == "Way") continue;
        ASSERT_EQ(line->Points().size(), 2U);
        EXPECT_NEAR(glm::distance(line->Points()[0], flight->GetTransform().Position()), 0, 1e-3);
        EXPECT_NEAR(glm::distance(line->Points()[0], line->Points()[1]), TestNewSpline::DrawLength, 1e-3);
    }
}

}  // namespace
}  // namespace paxhaven
