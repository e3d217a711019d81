/*
 * Drives an agent over a small taxiway graph and checks where it stands after a given time. The
 * fixture lays a straight lane of four 40 m chunks and a detour around the second one, which
 * admits only light aircraft. At 2 m/s the expected positions follow from time alone. Other tests
 * read the agent's log lines to see which legs it went through, or close a rule on the third chunk
 * to see it held there.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/navigation/apron_navigation_agent.h"
#include "simulation/navigation/bezier_spline.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

struct Gate final : ICirculationBehaviour {
    bool IsOpen() const override { return open; }
    void OnPassed() override { ++passes; }

    bool open = false;
    int passes = 0;
};

/// A straight lane from x = 0 to 160, in four chunks. The second has a detour beside it.
class Navigation : public EngineTest {
protected:
    using Chunk = Ptr<ApronChunkNavigation>;

    // Nothing links the chunks by hand. They join because one's end and the next one's start are
    // given the same position, so those coordinates must stay equal. The detour leaves the lane at
    // x = 40 and comes back to it at x = 80.
    void SetUp() override {
        for (const float x : {0.0F, 40.0F, 80.0F, 120.0F}) lane.push_back(Lay({x, 0, 0}, {x + 40, 0, 0}, x == 40));
        detour = {Lay({40, 0, 0}, {60, 0, 50}), Lay({60, 0, 50}, {80, 0, 0})};
        NavigationPath all = detour;
        all.insert(all.end(), lane.begin(), lane.end());
        ApronNavigation::Instance().InitAircraftNavigation(all, {-100, -100, 400, 400});
    }

    Chunk Lay(Vector3 from, Vector3 to, bool lightOnly = false) {
        // The chunk's object stands halfway between its ends, which is the position that the log
        // gives for it: (20, 0, 0) for the chunk from 0 to 40.
        const auto object = SceneObject::Create("Chunk", root);
        object->GetTransform().SetPosition((from + to) / 2.0F);
        const auto connector = [&](Vector3 position) {
            const auto child = SceneObject::Create("Connector", object);
            child->GetTransform().SetPosition(position);
            return child->AddComponent<ApronConnectorHolder>();
        };
        // The empty second argument means no curve, and the final false makes the chunk one-way,
        // from its first connector to its second.
        object->AddComponent<Trajectory>()->Set(connector(from), {}, connector(to), false);
        const auto holder = object->AddComponent<ApronChunkNavigationHolder>();
        holder->Set(ApronLayer::Taxiway, ApronLayer::Taxiway,
                    lightOnly ? std::vector<std::string>{"light"} : std::vector<std::string>{"light", "heavy"});
        return holder->GetApronChunk();
    }

    static NavigationPath Find(const Chunk& from, const Chunk& to, std::string tag) {
        return ApronNavigation::Instance().FindPath(*from, *to, {std::move(tag)});
    }

    /// At 2 m/s along the lane, with the gate on its third chunk.
    void SetOff(float startX = 0) {
        agent.Init(2, 0.1F, {startX, 0, 0}, "test");
        agent.SetOnGraph(lane[0], lane[0]->ConnectorsIn()[0]);
        // The callback tells the agent which chunks carry a rule. It compares addresses, so it
        // holds for the third chunk of this very lane and gives null for the others.
        ASSERT_TRUE(agent.SetPath(lane, lane[3]->ConnectorsOut()[0], [this](const ApronChunkNavigation& chunk) {
            return &chunk == lane[2].get() ? gate : nullptr;
        }));
    }

    Ref<SceneObject> root = SceneObject::Create("Apron");
    NavigationPath lane, detour;
    Ptr<Gate> gate = Make<Gate>();
    ApronNavigationAgent agent;
};

TEST_F(Navigation, APathIsTheShortestThatAdmitsTheAircraftAndNeverRunsAgainstALane) {
    EXPECT_EQ(Find(lane[0], lane[3], "light"), lane);
    EXPECT_EQ(Find(lane[0], lane[3], "heavy"), (NavigationPath{lane[0], detour[0], detour[1], lane[2], lane[3]}));
    // The heavy aircraft isn't admitted to the target chunk itself, so no detour helps and the
    // path is empty.
    EXPECT_TRUE(Find(lane[0], lane[1], "heavy").empty());
    EXPECT_TRUE(Find(lane[3], lane[0], "light").empty());
}

TEST_F(Navigation, TimeIsCarriedFromLegToLegWhateverTheStep) {
    gate->open = true;
    // The same 70 seconds are played as one step of 70 s, seven of 10 s and 280 of a quarter
    // second. An agent that dropped the time left over at the end of a leg would fall behind in
    // the coarse runs.
    for (const int steps : {1, 7, 280}) {
        agent.Reset();
        SetOff(-10);
        for (int step = 0; step < steps; ++step) ASSERT_FALSE(agent.Actualize(70.0F / static_cast<float>(steps)));
        // 70 s at 2 m/s are 140 m from x = -10, which gives 130, on the last chunk. The next 16 s
        // are worth 32 m, more than the 30 m left, so the agent arrives and stops at 160.
        EXPECT_NEAR(agent.Position().x, 130, 0.01) << steps;
        EXPECT_EQ(agent.CurrentChunk().Value(), lane[3]);
        EXPECT_TRUE(agent.Actualize(16));
        EXPECT_NEAR(agent.Position().x, 160, 0.01);
    }
}

TEST_F(Navigation, AnAgentOnItsConnectorJoinsTheGraphAtOnceAndSaysSo) {
    std::vector<std::string> said;
    const LogListener listener([&](const LogEntry& entry) {
        // Keeps the lines of the agent named "test" and cuts off everything up to its tag, which
        // is eight characters long with its spaces. What stands before it can differ from run to
        // run.
        if (entry.message.find(" [test] ") != std::string::npos && entry.message.find("Agent") != std::string::npos)
            said.push_back(entry.message.substr(entry.message.find(" [test] ") + 8));
    });
    agent.Init(2, 0.1F, {0, 0, 0}, "test");
    // Drops whatever Init wrote, so the list starts with the call under test.
    said.clear();
    agent.SetOnGraph(lane[0], lane[0]->ConnectorsIn()[0]);
    EXPECT_EQ(agent.State(), ApronAgentState::WaitingOnGraph);
    EXPECT_EQ(said,
              (std::vector<std::string>{
                  "Set on graph on chunk (20.00, 0.00, 0.00), starting at the apronConnector (0.00, 0.00, "
                  "0.00).\n",
                  "State=JoiningGraph\n",
                  "Set Move Towards Starting Connector apronConnector (0.00, 0.00, 0.00).|\nCurrent position: "
                  "(0.00, 0.00, 0.00).\nRemaining distance to starting Connector: 0\nDistance to target is: 0.1\n",
                  "State=WaitingOnGraph\n",
              }));
}

TEST_F(Navigation, AStepWithoutACurveGoesStraightToItsExitAndTellsEachLeg) {
    gate->open = true;
    std::vector<std::string> said;
    const LogListener listener([&](const LogEntry& entry) {
        const std::string_view prefix = " [MoveAlongTrajectory ] ";
        if (const auto at = entry.message.find(prefix); at != std::string::npos) {
            // The extra 1 taken off the length drops the newline that ends each message.
            said.push_back(entry.message.substr(at + prefix.size(), entry.message.size() - at - prefix.size() - 1));
        }
    });
    SetOff(-10);
    agent.Actualize(5.5F);
    // 5.5 s are 11 m: ten to reach the graph at x = 0 and one more along the first chunk.
    EXPECT_NEAR(agent.Position().x, 1, 0.01);
    // It reaches the graph at the step's entry, so the first leg is skipped.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Start movement along trajectory from apronConnector (0.00, 0.00, 0.00) to apronConnector "
                        "(40.00, 0.00, 0.00) starting at (0.00, 0.00, 0.00).",
                        "Current Target is : ConnectorStart",
                        "Go to next target SplineStart",
                        "No spline set, we go straight to the end!",
                        "Current Target is : ConnectorEnd",
                        "Set MoveTowardsBehaviour from (0.00, 0.00, 0.00) to (40.00, 0.00, 0.00)",
                    }));
}

TEST_F(Navigation, ATwoWayCurveEnteredAtItsSecondEndIsTravelledFromItsEndToItsStart) {
    // A bend from (0, 0, 500) to (40, 0, 500), entered at its east end, then a lane going west.
    const auto bend = SceneObject::Create("Bend", root);
    bend->GetTransform().SetPosition({20, 0, 500});
    const auto connector = [&](const Ref<SceneObject>& parent, Vector3 position) {
        const auto child = SceneObject::Create("Connector", parent);
        child->GetTransform().SetPosition(position);
        return child->AddComponent<ApronConnectorHolder>();
    };
    const auto curve = bend->AddComponent<BezierSpline>();
    // The points are relative to the bend's centre at x = 20, so the curve runs from x = 2 to x =
    // 38 and leaves 2 m of straight at either end. These are the coordinates that the log must
    // show at the end of the test.
    curve->points = {{-18, 0, 0}, {-10, 0, 10}, {10, 0, 10}, {18, 0, 0}};
    bend->AddComponent<Trajectory>()->Set(connector(bend, {0, 0, 500}), curve, connector(bend, {40, 0, 500}), true);
    const auto bendHolder = bend->AddComponent<ApronChunkNavigationHolder>();
    bendHolder->Set(ApronLayer::Taxiway, ApronLayer::Taxiway, {});
    const Chunk east = bendHolder->GetApronChunk(), west = Lay({0, 0, 500}, {-40, 0, 500});
    const ApronConnectivity connectivity({east, west}, {-100, 400, 200, 200});

    std::vector<std::string> said;
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.message.find("MoveAlongTrajectory") != std::string::npos) said.push_back(entry.message);
    });
    // A two-way chunk can be entered at both connectors. Index 1 is the second one, at x = 40, so
    // the curve has to be followed against the order of its points.
    const Ptr<ApronConnector> entry = east->ConnectorsIn()[1];
    agent.Init(2, 0.1F, entry->Position(), "test");
    agent.SetOnGraph(east, entry);
    ASSERT_TRUE(agent.SetPath({east, west}, west->ConnectorsOut()[0]));
    agent.Actualize(3);
    // 3 s are 6 m: 2 m straight to the curve's end at x = 38, then about 4 m along the bend. That
    // is why z has already left 500.
    EXPECT_LT(agent.Position().x, 38);
    EXPECT_GT(agent.Position().z, 500.5F);
    // Past the bend's west end, on the lane.
    agent.Actualize(30);
    EXPECT_LT(agent.Position().x, -1);
    EXPECT_NEAR(agent.Position().z, 500, 0.01);

    ASSERT_GE(said.size(), 5U);
    EXPECT_TRUE(
        said[0].ends_with("Start movement backward  along trajectory from apronConnector (40.00, 0.00, 500.00) "
                          "to apronConnector (0.00, 0.00, 500.00) starting at (40.00, 0.00, 500.00).\n"))
        << said[0];
    EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& line) {
        return line.ends_with(
            "Set MoveAlongSplineBehaviour Spline((2.00, 0.00, 500.00), (38.00, 0.00, 500.00)) "
            "backward=true.\n");
    }));
}

TEST_F(Navigation, AClosedRuleStopsEvenALongMoveAndAWarpAtItsEntry) {
    SetOff();
    EXPECT_FALSE(agent.Actualize(1000));
    EXPECT_NEAR(agent.Position().x, 80, 0.01);
    // The rule hears of the agent once although it is still closed and the agent is held at its
    // entry.
    EXPECT_EQ(gate->passes, 1);

    agent.Reset();
    SetOff();
    // Index 2 is the third chunk. The warp sets the agent down at its entry, x = 80, without
    // taking it past the rule.
    ASSERT_TRUE(agent.WarpOnPath(2));
    EXPECT_FALSE(agent.Actualize(1000));
    EXPECT_NEAR(agent.Position().x, 80, 0.01);
    gate->open = true;
    EXPECT_FALSE(agent.Actualize(10));
    // Once the rule opens, 10 s carry it 20 m further, from 80 to 100.
    EXPECT_NEAR(agent.Position().x, 100, 0.01);
}

TEST_F(Navigation, AnAircraftFinishesItsWayWhenTheApronIsRebuiltUnderIt) {
    gate->open = true;
    SetOff();
    agent.Actualize(10);
    ApronNavigation::Instance().Clear();
    // The scene objects go while the agent is at x = 20. The fixture's lane still holds the
    // chunks, so the agent must finish from them without touching the destroyed objects. 71 s are
    // worth 142 m, enough for the 140 m left.
    Destroy(root);
    RunFrames(2);
    EXPECT_TRUE(agent.Actualize(71));
    EXPECT_NEAR(agent.Position().x, 160, 0.01);
}

}  // namespace
}  // namespace paxhaven
