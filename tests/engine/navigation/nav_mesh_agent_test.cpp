/*
 * Drives one walking agent over a square floor with real frames and watches where it stops and
 * what its path reports. The fixture builds the floor and its mesh first and then warps the agent
 * onto it, since a warp succeeds only on the mesh. Walls are obstacles that carve the mesh, and
 * tests change them while the agent is on its way.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

constexpr Vector3 kStart{-8, 0, 0}, kGoal{8, 0, 0};

class Agents : public EngineTest {
protected:
    Agents() {
        const Ref<SceneObject> floor = SceneObject::Create("Floor");
        // Half the box's height below zero puts the walking surface at y = 0; the floor reaches 10
        // units from the centre on each side.
        floor->GetTransform().SetPosition({0, -0.5F, 0});
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        floor->AddComponent<NavMeshSurface>();
        agent->Warp(kStart);
    }

    // The wall stands at the origin, across the straight way from start to goal. A length of 8
    // leaves room at both ends, while 30 exceeds the 20 of the floor and closes it.
    static Ref<NavMeshObstacle> MakeWall(float length) {
        const auto wall = SceneObject::Create("Wall")->AddComponent<NavMeshObstacle>();
        wall->SetSize({1, 2, length});
        return wall;
    }
    // Height is dropped so that a place can be compared exactly with the start and the goal.
    Vector3 Place() const { return agent->GetTransform().Position() * Vector3(1, 0, 1); }

    Ref<NavMeshAgent> agent = SceneObject::Create("Walker")->AddComponent<NavMeshAgent>();
};

TEST_F(Agents, StopExactlyOnTheGoalAtAnySpeed) {
    MakeWall(8);
    for (const float speed : {2.0F, 60.0F, 5000.0F}) {
        agent->Warp(kStart);
        agent->SetSpeed(speed);
        // Braking takes v² / 2a, so this acceleration gives half a unit at each speed.
        agent->SetAcceleration(speed * speed);
        ASSERT_TRUE(agent->SetDestination(kGoal));
        // The straight way is 16, but passing a wall end 4 units to the side takes at least 2 ·
        // √(8² + 4²), about 17.9.
        EXPECT_GT(agent->RemainingDistance(), 17.5F);
        RunFor(TimeSpan::FromSeconds(11));
        EXPECT_EQ(Place(), kGoal) << speed;
        EXPECT_FALSE(agent->HasPath());
    }
}

TEST_F(Agents, WaitAtAWallBuiltAcrossTheirWayUntilItIsGone) {
    agent->SetDestination(kGoal);
    RunFrames(5);
    const auto wall = MakeWall(30);
    RunFor(TimeSpan::FromSeconds(8));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
    // The near face of the wall is at -0.5, and the agent halts a little before it.
    EXPECT_NEAR(Place().x, -1, 0.5);
    // The agent takes up its old destination again once the mesh reopens, with no new call.
    wall->SetCarving(false);
    RunFor(TimeSpan::FromSeconds(4));
    EXPECT_EQ(Place(), kGoal);
}

TEST_F(Agents, KeepTheirPathWhenStoppedAndLoseItWhenDisabled) {
    agent->SetPath(NavMesh::CalculatePath(kStart, kGoal));
    agent->SetStopped(true);
    RunFrames(10);
    EXPECT_EQ(Place(), kStart);
    EXPECT_TRUE(agent->HasPath());
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(Agents, OffTheMeshHaveAnInvalidPathUntilTheyAreWarpedBack) {
    EXPECT_FALSE(agent->Warp({30, 0, 0}));
    EXPECT_FALSE(agent->SetDestination(kGoal));
    RunFrames(2);
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Invalid);
    // The failed warp has still moved the agent to x = 30, which is 20 from the floor's edge: too
    // far for a radius of 10 but within 50.
    EXPECT_FALSE(NavMesh::SamplePosition(Place(), 10));
    EXPECT_TRUE(agent->Warp(NavMesh::SamplePosition(Place(), 50).value()));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Complete);
}

TEST_F(Agents, AnObstacleCarvesWhereItIsPutAndAgainOnceItStandsStill) {
    const auto isOpen = [] { return NavMesh::CalculatePath(kStart, kGoal).IsComplete(); };
    const auto wall = MakeWall(30);
    wall->GetTransform().SetPosition({2, 0, 0});
    EXPECT_FALSE(isOpen());
    RunFrames(1);
    wall->GetTransform().SetPosition({3, 0, 0});
    // Moving a wall that has already carved lifts its old cut at once, and the new one appears
    // only after it has stood still for a while.
    EXPECT_TRUE(isOpen());
    RunFor(TimeSpan::FromSeconds(0.6));
    EXPECT_FALSE(isOpen());
}

}  // namespace
}  // namespace paxhaven
