#include "airport/decoration/background_traffic.h"
#include "airport/building_test.h"

namespace paxhaven {
namespace {

// A sightseer flies a path with one corner, at the game speed that the test sets.
class BackgroundTraffic : public BuildingTest {
protected:
    static constexpr Vector3 kCorner{300, 60, 0};

    void SetUp() override {
        BuildingTest::SetUp();
        GameEngine::UpdateGameSpeed(1);
        const Ref<AiAircraftTrafficPath> path = SceneObject::Create("Path")->AddComponent<AiAircraftTrafficPath>();
        path->waypoints = {{0, 60, 0}, kCorner, {300, 60, 300}};
        _aircraft = Instantiate(Assets::Load<AiAircraftTrafficController>("airport/decoration/sightseer"));
        _aircraft->InitAircraft(path);
    }

    Vector3 Position() const { return _aircraft->GetTransform().Position(); }

    /// How far it flies in that many seconds.
    float Flown(double seconds) const {
        const Vector3 from = Position();
        RunFor(TimeSpan::FromSeconds(seconds), 0.1);
        return glm::distance(from, Position());
    }

    Ref<AiAircraftTrafficController> _aircraft;
};

TEST_F(BackgroundTraffic, APauseHoldsTheAircraftAndSkipsNoCornerOfItsPath) {
    Flown(0.5);
    const float second = Flown(1);
    EXPECT_GT(second, 0);
    GameEngine::UpdateGameSpeed(3);
    EXPECT_NEAR(Flown(1), 3 * second, 0.1F * second);

    // Longer than the whole path takes.
    GameEngine::UpdateGameSpeed(0);
    const Vector3 paused = Position();
    RunFor(TimeSpan::FromMinutes(5), 0.5);
    EXPECT_EQ(Position(), paused);
    GameEngine::UpdateGameSpeed(1);
    float nearest = glm::distance(Position(), kCorner);
    for (int i = 0; i < 3000 && _aircraft->GetSceneObject().ActiveSelf(); ++i) {
        RunFrames(1, 0.1);
        nearest = std::min(nearest, glm::distance(Position(), kCorner));
    }
    EXPECT_LT(nearest, 60);
    // At the end of its path it goes back to the pool.
    EXPECT_FALSE(_aircraft->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace paxhaven
