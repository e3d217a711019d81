/*
 * Takes the path away from a pushback under way and checks whether that counts as an error, which
 * depends on the flag that says the airport scene is loaded.
 */
#include "airport/vehicles/pushback_animation.h"

#include "app/startup/game_initialization_status.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class PushbackTest : public EngineTest {
protected:
    PushbackTest() {
        _tug = SceneObject::Create("Tug")->AddComponent<PushbackAnimation>();
        _path = SceneObject::Create("Path")->AddComponent<BezierCurve>();
        _tug->PushbackPath = _path;
        _tug->StartPushBack(30);
        GameInitializationStatus::AirportSceneLoaded().SetValue(true);
    }

    Ref<PushbackAnimation> _tug;
    Ref<BezierCurve> _path;
};

TEST_F(PushbackTest, APathThatGoesWithTheAirportBeingLeftEndsThePushbackQuietly) {
    // The flag drops before the path goes; with it still true, the same loss is the error that the
    // next test expects.
    GameInitializationStatus::AirportSceneLoaded().SetValue(false);
    DestroyImmediate(&_path->GetSceneObject());
    RunFrames(3);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PushbackTest, APathLostInAnAirportInPlayIsStillReported) {
    DestroyImmediate(&_path->GetSceneObject());
    RunFrames(1);
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
