/*
 * Loads the developer's "ApronGraph" scene over a running airport and checks that the two graphs
 * stay apart. The helpers open and close the scene and read its chunks with their priorities and
 * bounds. The first test records the airport's graph, compares the scene's kept and set-aside
 * chunks with the overlap rules, rebuilds the scene's graph twice, and finds the airport's graph
 * as recorded once the scene is closed. The second sends the scene's aircraft over its graph and
 * follows the first of them.
 */
#include "airport/apron/apron_collisions.h"
#include "airport/apron/apron_constructor.h"
#include "airport/apron_test.h"
#include "engine/scene/scene.h"
#include "foundation/core/developer_mode.h"
#include "foundation/helpers/geometry/rect_utils.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/apron/developer/graph_test.h"

namespace paxhaven {
namespace {

/// The developer's scene of the apron's graph, over the airport.
class ApronGraphScene : public ApronTest {
protected:
    void SetUp() override {
        ApronTest::SetUp();
        DeveloperMode::SetLaunchOption(true);
    }
    void TearDown() override {
        DeveloperMode::SetLaunchOption(false);
        ApronTest::TearDown();
    }

    static GraphTest& Open() {
        SceneManager::Load("ApronGraph");
        RunFrames(2);
        return *FindObjectOfType<GraphTest>();
    }
    static void Close() {
        SceneManager::UnloadAsync("ApronGraph");
        // The unload is asynchronous, so the frames have to run before a test can expect the
        // scene's objects to be gone.
        RunFrames(2);
    }

    static std::vector<Ref<ApronChunkNavigationHolder>> HoldersOf(const SceneObject& root) {
        // Chunks set aside are inactive objects, and a search without them would find only the
        // kept ones.
        return root.GetComponentsInChildren<ApronChunkNavigationHolder>(Inactive::Include);
    }
    static int PriorityOf(const ApronChunkNavigationHolder& holder) {
        return holder.GetComponent<ApronChunkBoundsHolder>()->Priority();
    }
    static Rect BoundsOf(const ApronChunkNavigationHolder& holder) {
        return holder.GetComponent<ApronChunkBoundsHolder>()->ComputeWorldBounds();
    }
};

TEST_F(ApronGraphScene, ItsGraphResolvesTheOverlapsOfEveryPieceAndTheAirportsGraphIsUntouched) {
    TaxiwayExpansionPurchase::Unlock(Expansion("faro_parallel_taxiway"));
    // A copy, not a reference: the end of the test compares the live graph with this earlier
    // state.
    const NavigationPath running = ApronNavigation::Instance().Chunks();
    const SceneObject& airportApron = ApronConstructor::Instance()->GetSceneObject();
    std::vector<bool> runningActive;
    for (const auto& holder : HoldersOf(airportApron)) runningActive.push_back(holder->GetSceneObject().ActiveSelf());
    const Rect near = RectUtils::GetRect(VectorExtensions::To2D(running.front()->Position()), {100, 100});
    const auto runningClosest = ApronNavigation::Instance().GetClosestConnector(near);

    GraphTest& graph = Open();
    const SceneObject& pieces = FindObjectOfType<ApronGraphPieces>()->GetSceneObject();
    const auto holders = HoldersOf(pieces);
    const NavigationPath& own = graph.Navigation().Chunks();
    ASSERT_FALSE(own.empty());
    for (const auto& chunk : own) EXPECT_EQ(std::ranges::count(running, chunk), 0);

    // Kept chunks never overlap; each one set aside overlaps a kept one that outranks or equals it.
    std::vector<Ref<ApronChunkNavigationHolder>> kept, aside;
    // The active state of a chunk's object is what tells a kept chunk from one set aside.
    for (const auto& holder : holders) (holder->GetSceneObject().ActiveSelf() ? kept : aside).push_back(holder);
    EXPECT_EQ(own.size(), kept.size());
    EXPECT_EQ(graph.SetAsideChunks(), std::ssize(aside));
    // With nothing set aside, the checks on the losers below would pass without testing anything.
    ASSERT_FALSE(aside.empty());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a chunk with itself, which would
        // collide: three kept chunks give the pairs 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < kept.size(); ++j)
            EXPECT_FALSE(RectUtils::Collides(BoundsOf(*kept[i]), BoundsOf(*kept[j])));
    }
    for (const auto& loser : aside) {
        EXPECT_TRUE(std::ranges::any_of(kept, [&](const auto& winner) {
            return RectUtils::Collides(BoundsOf(*loser), BoundsOf(*winner)) &&
                   PriorityOf(*winner) >= PriorityOf(*loser);
        }));
    }
    // The override outranks every piece, so none of its chunks is set aside.
    const int overrideRank = Config().GetPriority(Config().Overrides.front());
    EXPECT_TRUE(std::ranges::none_of(aside, [&](const auto& loser) { return PriorityOf(*loser) == overrideRank; }));

    // The first piece alone, as laid, then every piece again.
    graph.Rebuild(false);
    const SceneObject& first = pieces.GetComponentInChildren<ApronExpansion>()->GetSceneObject();
    EXPECT_EQ(first.GetComponent<ApronExpansionPriorityHolder>()->Priority, 0);
    // HoldersOf counts inactive chunks too, so equal numbers mean that the piece alone loses none
    // of its chunks.
    EXPECT_EQ(graph.Navigation().Chunks().size(), HoldersOf(first).size());
    EXPECT_EQ(graph.SetAsideChunks(), 0);
    graph.Rebuild(true);
    // Going back from one piece to all must switch the chunks on and off anew and end at the same
    // number as the first build.
    EXPECT_EQ(graph.Navigation().Chunks().size(), kept.size());

    Close();
    EXPECT_FALSE(FindObjectOfType<GraphTest>());
    EXPECT_EQ(ApronNavigation::Instance().Chunks(), running);
    std::vector<bool> activeAfter;
    for (const auto& holder : HoldersOf(airportApron)) activeAfter.push_back(holder->GetSceneObject().ActiveSelf());
    EXPECT_EQ(activeAfter, runningActive);
    EXPECT_EQ(ApronNavigation::Instance().GetClosestConnector(near), runningClosest);
}

TEST_F(ApronGraphScene, ItsAircraftJoinTheGraphAndDriveToTheChunkNearestATap) {
    GraphTest& graph = Open();
    std::vector<Ref<ApronNavigationAgentHolder>> agents = FindObjectsOfType<ApronNavigationAgentHolder>();
    ASSERT_EQ(agents.size(), 3U);
    for (const auto& agent : agents) EXPECT_NE(agent->Agent().State(), ApronAgentState::None);
    RunFrames(300);
    const ApronNavigationAgentHolder& first = *agents.front();
    const Ptr<ApronChunkNavigation> start = first.Agent().CurrentChunk().Value();
    ASSERT_TRUE(start);
    // A chunk some way off that the first aircraft can reach.
    Ptr<ApronChunkNavigation> target;
    for (const auto& chunk : graph.Navigation().Chunks()) {
        // The loop does not stop at the first match, so the target is the last listed chunk whose
        // path from the start has four chunks or more.
        if (graph.Navigation().FindPath(*start, *chunk, {}).size() >= 4) target = chunk;
    }
    ASSERT_TRUE(target);
    graph.SendAgentsTo(target->Position());
    // Has to stop the test when it fails, because back() on an empty path is undefined.
    ASSERT_FALSE(first.Agent().Path().empty());
    EXPECT_EQ(first.Agent().Path().back(), target);
    RunFrames(60);
    EXPECT_NE(first.GetTransform().Position(), start->Position());

    // The right button takes it to the entry of the chunk at once, and it drives on into it.
    graph.WarpAgentsTo(target->Position());
    EXPECT_LT(glm::distance(first.GetTransform().Position(), target->Position()), 30);
    // Waits for at most ten rounds of 60 frames and stops as soon as the aircraft is in the target
    // chunk.
    for (int second = 0; second < 10 && first.Agent().CurrentChunk().Value() != target; ++second) RunFrames(60);
    EXPECT_EQ(first.Agent().CurrentChunk().Value(), target);
    // The object in the scene has to stand where its simulated agent is.
    EXPECT_LT(glm::distance(first.GetTransform().Position(), first.Agent().Position()), 0.01F);
    Close();
}

}  // namespace
}  // namespace paxhaven
