/*
 * Checks how a limited number of pins is shared out among anchors, and which paths a flow lights.
 * The fixture writes its own content, instantiates a scheduler from it and hands pins to it either
 * directly or through an anchor's flow. Each anchor goes by its order of creation, and that one
 * index links the anchor list, the shown and hidden counts and the result of Active(). Refilling
 * waits for the end of the frame, so the tests check the state both before and after RunFrames.
 */
#include "progression/pins/pin_scheduler.h"

#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "progression/pins/pin_flows.h"
#include "progression/pins/pin_model.h"
#include "progression/pins/pin_tree.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

// Five sets no limit of its own, so the tests that use it rely on the default count of five, while
// None sets the limit to zero. Low and High share the depot path but differ in priority, which
// lets one anchor on that path change from one flow to the other.
constexpr std::string_view kPins = R"(
Colour: { type: Material }
Tree: { type: NotificationPinTreeElement }
Depots: { type: PinPathAsset, _path: exterior/buildable/fuel_depot }
Stations: { type: PinPathAsset, _path: exterior/buildable/fuel_station }
Low: { type: PinFlowConfig, id: low, _priority: 3, _level: Warning, _pins: [{ _path: p/Depots }, { _path: p/Stations }] }
High: { type: PinFlowConfig, id: high, _priority: 9, _level: Error, _pins: [{ _path: p/Depots }] }
Five: { type: PinFlowLibrary, id: five, _pinLevelColors: [{ Level: Error, Material: p/Colour }, { Level: Warning, Material: p/Colour }], _configs: [p/Low, p/High] }
None: { type: PinFlowLibrary, id: none, _maxPinDisplayedCount: 0, _pinLevelColors: [], _configs: [] }
)";

// The doubled braces come out of fmt as single ones. Both empty pairs take the library's name, so
// the scheduler and the tree holder work from the same library.
constexpr std::string_view kScheduler =
    "components: {{ PinScheduler: {{ library: p/{} }}, PinTreeHolder: {{ tree: p/Tree, lib: p/{} }} }}";

/// A count of an anchor from before the counts were cleared is left out.
void Count(std::vector<int>& counts, int index) {
    // Callbacks hold an index, not a reference, so they may run after the vectors were emptied:
    // index 6 against a size of 0 is dropped instead of written out of bounds.
    if (index < static_cast<int>(counts.size())) ++counts[static_cast<std::size_t>(index)];
}

/// Anchors that count what the scheduler tells them.
class PinSchedulerTest : public EngineTest {
protected:
    // The content has to be written before the load that reads it. The library's name also becomes
    // the prefab's, so "Five" is loaded as p/Five.
    void SetUpScheduler(std::string_view library) {
        WriteContent("p.assets.yaml", kPins);
        WriteContent(fmt::format("p/{}.prefab.yaml", library), fmt::format(fmt::runtime(kScheduler), library, library));
        _scheduler = Instantiate(Assets::Load<PinScheduler>(fmt::format("p/{}", library)));
    }

    Ref<PinModelBinder> Anchor() {
        const Ref<PinModelBinder> anchor = SceneObject::Create("Anchor")->AddComponent<PinModelBinder>();
        // Taken before the anchor is pushed, so it equals the anchor's place in the list and in
        // both count vectors. The three must grow and be cleared together.
        const int index = static_cast<int>(_anchors.size());
        // The callbacks capture a copy of the shared pointer rather than the fixture, which keeps
        // the counts alive for as long as a callback may still run.
        anchor->OnAddObservable()
            .Subscribe([counts = _counts, index](const auto&) { Count(counts->shown, index); })
            .AddTo(anchor);
        anchor->OnRemoveObservable()
            .Subscribe([counts = _counts, index] { Count(counts->hidden, index); })
            .AddTo(anchor);
        _anchors.push_back(anchor);
        _counts->shown.push_back(0);
        _counts->hidden.push_back(0);
        return anchor;
    }

    // Goes straight to the scheduler, past the anchor's SetPinModel. The pins differ only in
    // priority and anchor, so nothing else can decide their order.
    void Schedule(const Ref<PinModelBinder>& anchor, int priority) {
        _scheduler->SchedulePin(
            nullptr, Make<PinModel>(priority, "exterior/buildable/fuel_depot", "", nullptr, nullptr, PinTap{}), anchor);
    }

    /// Which anchors show a pin, by their order of creation.
    std::vector<int> Active() const {
        std::vector<int> active;
        // Keeps the scheduler's own order, so comparisons also check that a promoted pin is
        // appended at the end: with 2 removed, 6 comes after 4.
        for (const Ptr<PinBinding>& binding : _scheduler->ActivatedPins())
            active.push_back(static_cast<int>(std::ranges::find(_anchors, binding->Binder) - _anchors.begin()));
        return active;
    }

    Ref<PinScheduler> _scheduler;
    std::vector<Ref<PinModelBinder>> _anchors;
    /// Shared with the anchors' callbacks, which the scene's teardown still calls after this fixture's members are
    /// gone.
    struct Counts {
        std::vector<int> shown, hidden;
    };
    std::shared_ptr<Counts> _counts = std::make_shared<Counts>();
};

TEST_F(PinSchedulerTest, FiveShowAtOnceAndAFreedPlaceGoesAtTheEndOfTheFrameToTheHighestWaitingPriority) {
    struct Case {
        int sixth, seventh, promoted;
    };
    // The waiting anchors have indexes 5 and 6. Priorities 2 and 7 promote 6, 7 and 2 promote 5,
    // and the tie of 4 and 4 goes to 5, which came first.
    for (const Case& each : {Case{2, 7, 6}, Case{7, 2, 5}, Case{4, 4, 5}}) {
        SCOPED_TRACE(fmt::format("waiting {} and {}", each.sixth, each.seventh));
        SetUpScheduler("Five");
        for (int i = 0; i < 5; ++i) Schedule(Anchor(), 5);
        Schedule(Anchor(), each.sixth);
        Schedule(Anchor(), each.seventh);
        // A waiting pin of priority 7 does not push out a shown one of priority 5: priority counts
        // only among those waiting.
        EXPECT_EQ(Active(), (std::vector{0, 1, 2, 3, 4}));
        EXPECT_EQ(_scheduler->WaitingCount(), 2);

        EXPECT_TRUE(_scheduler->RemovePin(_anchors[2]));
        EXPECT_EQ(_counts->hidden[2], 0) << "the anchor itself tells its views";
        EXPECT_EQ(Active(), (std::vector{0, 1, 3, 4})) << "the place is refilled only at the end of the frame";
        RunFrames(1);
        EXPECT_EQ(Active(), (std::vector{0, 1, 3, 4, each.promoted}));
        EXPECT_EQ(_counts->shown[static_cast<std::size_t>(each.promoted)], 1);
        // The two waiting indexes add up to 11, so this is the one that was not promoted: 5 when 6
        // was, and 6 when 5 was.
        EXPECT_EQ(_counts->shown[static_cast<std::size_t>(11 - each.promoted)], 0);

        // The next case numbers its anchors from 0 again and needs a scheduler with no pins. The
        // counts are cleared last, so callbacks run by the destruction still find their slots.
        for (const Ref<PinModelBinder>& anchor : _anchors) DestroyImmediate(&anchor->GetSceneObject());
        DestroyImmediate(&_scheduler->GetSceneObject());
        _anchors.clear();
        _counts->shown.clear();
        _counts->hidden.clear();
    }
}

TEST_F(PinSchedulerTest, WithdrawingAWaitingPinTellsNobodyAndThreePlacesFreedInOneFrameTakeBothWaiting) {
    SetUpScheduler("Five");
    // Anchors 0 to 4 are shown and 5 to 7 wait. Withdrawing 7 leaves two waiting for the three
    // places freed below, so four pins are shown after the frame and one place stays open.
    for (int i = 0; i < 8; ++i) Schedule(Anchor(), 5);
    int removals = 0;
    _scheduler->ActivatedPins().ObserveRemove().Subscribe([&](const auto&) { ++removals; }).AddTo(_scheduler);

    EXPECT_FALSE(_scheduler->RemovePin(_anchors[7])) << "a waiting pin was never shown";
    EXPECT_EQ(removals, 0);
    EXPECT_FALSE(_scheduler->RemovePin(_anchors[7])) << "nothing is left to withdraw";
    for (int i : {0, 1, 2}) EXPECT_TRUE(_scheduler->RemovePin(_anchors[static_cast<std::size_t>(i)]));
    EXPECT_EQ(removals, 3);
    RunFrames(1);
    EXPECT_EQ(Active(), (std::vector{3, 4, 5, 6}));
    EXPECT_EQ(_scheduler->WaitingCount(), 0);
    // This anchor gets index 8, as the withdrawn 7 is still in the list. Even priority 1 is shown
    // without a frame passing, because nothing else waits.
    Schedule(Anchor(), 1);
    EXPECT_EQ(Active(), (std::vector{3, 4, 5, 6, 8})) << "a free place is taken at once";
}

TEST_F(PinSchedulerTest, ALimitOfZeroNeverShowsAPin) {
    SetUpScheduler("None");
    for (int i = 0; i < 3; ++i) Schedule(Anchor(), 5);
    // Frames pass so that the refill at the end of a frame is also seen to respect the limit, not
    // just the scheduling itself.
    RunFrames(2);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(_scheduler->WaitingCount(), 3);
}

TEST_F(PinSchedulerTest, AnAnchorWhoseFlowChangesHoldsOnlyItsNewPin) {
    SetUpScheduler("Five");
    const Ref<PinFlowLibrary> library = PinModelBinder::PinFlowLibrary();
    ASSERT_TRUE(library);

    const Ref<PinModelBinder> anchor = Anchor();
    // Configs are looked up by priority: 3 finds Low and 9 finds High. The same number comes back
    // as the model's FlowId.
    const Ref<PinFlowConfig> low = library->GetConfig(3), high = library->GetConfig(9);
    const std::string depots = "exterior/buildable/fuel_depot";
    anchor->SetPinModel(low, PinModelBinder::GetViewFromFlow(*low, depots), "");
    anchor->SetPinModel(high, PinModelBinder::GetViewFromFlow(*high, depots), "");
    ASSERT_EQ(Active(), (std::vector{0}));
    EXPECT_EQ(_scheduler->ActivatedPins()[0]->Model->FlowId(), 9);
    EXPECT_EQ(_counts->hidden[0], 1) << "the earlier pin was taken away first";

    anchor->Remove();
    EXPECT_TRUE(Active().empty()) << "no stale pin of the earlier flow keeps a place";
}

class PinFlows : public EngineTest {};

// A flow lights only its deepest paths: one under another is reached through the tree, a neighbour whose name only
// begins like another's is not.
TEST_F(PinFlows, AFlowLightsEachDeepestPathOnce) {
    WriteContent("f.assets.yaml", R"(
Buildables: { type: PinPathAsset, _path: exterior/buildable }
Depot: { type: PinPathAsset, _path: exterior/buildable/fuel_depot }
LargeDepot: { type: PinPathAsset, _path: exterior/buildable/fuel_depot_large }
Flow: { type: PinFlowConfig, id: flow, _priority: 7, _level: Warning, _pins: [{ _path: f/Buildables }, { _path: f/Depot }, { _path: f/LargeDepot }] }
)");
    // Buildables is a parent of both others and drops out. The text of fuel_depot begins
    // fuel_depot_large too, but it is no parent of it, so both stay. Each path ends in the flow's
    // priority, 7, and the comparison also fixes the order.
    EXPECT_EQ(Assets::Load<PinFlowConfig>("f/Flow")->PinPathActivators(),
              (std::vector<std::string>{"exterior/buildable/fuel_depot_large/7", "exterior/buildable/fuel_depot/7"}));
}

}  // namespace
}  // namespace paxhaven
