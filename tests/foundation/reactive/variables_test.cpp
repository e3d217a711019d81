/*
 * Checks how an object in the scene finds the model set on a holder above it, and how reactive
 * variables start, notify and change. The model tests put a ModelHolder on an outer object and ask
 * for the model from within. The variable tests either write small YAML assets with WriteContent
 * and load them, or create variables in memory. Changes heard at once are compared directly, while
 * those gathered per frame need RunFrames before their result can be read.
 */
#include "engine/assets/assets.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/variables/listener_variable.h"
#include "foundation/reactive/variables/reactive_collection_variable.h"
#include "foundation/reactive/variables/registerers.h"
#include "foundation/reactive/variables/selected_item.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using VariablesTest = EngineTest;
using ModelHolderTest = EngineTest;

// The second base of GateModel, so that a view can ask for the number without naming the model's
// own type. Equality compares Number alone.
struct INumbered {
    int Number = 0;
    bool operator==(const INumbered&) const = default;
};

struct GateModel final : ViewModel, INumbered {
    VIEW_MODEL(GateModel);
    explicit GateModel(int number) : INumbered{number} {}
};

TEST_F(ModelHolderTest, ViewsGetChangedModelsThroughAnInterface) {
    const auto holder = SceneObject::Create("Row")->AddComponent<ModelHolder>();
    const auto view = SceneObject::Create("Label", holder);
    std::vector<int> each, perFrame;
    GetModelObservableNotNull<INumbered>(view)
        .Subscribe([&](const auto& model) { each.push_back(model->Number); })
        .AddTo(view);
    GetModelObservableNotNull<INumbered>(view, {.OnlyOncePerFrame = true})
        .Subscribe([&](const auto& model) { perFrame.push_back(model->Number); })
        .AddTo(view);
    // The second 1 notifies nobody, so four writes give 1, 2, 3. No frame runs between them, which
    // leaves the per-frame subscriber with the last value, 3.
    for (const int number : {1, 1, 2, 3}) holder->SetModel(GateModel(number));
    RunFrames(1);
    // A SceneObject is no INumbered, so the list of each change stays as it was. Asking for a
    // GateModel now throws instead of giving null.
    holder->SetModel(view);
    EXPECT_EQ(each, (std::vector{1, 2, 3}));
    EXPECT_EQ(perFrame, std::vector{3});
    EXPECT_THROW(GetModelHolder<GateModel>(view).Model(), std::bad_cast);
    EXPECT_TRUE(GetModelHolder<SceneObject>(view).Model() == view);
}

TEST_F(ModelHolderTest, TheLookupPassesOverOtherModelsOnlyWhenAsked) {
    const auto outer = SceneObject::Create("Outer")->AddComponent<ModelHolder>();
    const auto inner = SceneObject::Create("Inner", outer)->AddComponent<ModelHolder>();
    outer->SetModel(GateModel(7));
    // Without the flag the nearest holder answers even though it is empty. With it the search goes
    // on to the outer holder and finds 7.
    EXPECT_FALSE(GetModelHolder<GateModel>(inner).Model());
    EXPECT_EQ(GetModelHolder<GateModel>(inner, true).Model()->Number, 7);
    EXPECT_FALSE(GetModelHolder<SceneObject>(inner, true).Model()) << "falls back on the nearest";
    // With no holder at all the lookup itself throws, before there is a Model to ask for.
    EXPECT_THROW(GetModelHolder<GateModel>(SceneObject::Create("Alone")), NullReferenceError);
}

TEST_F(VariablesTest, StartFromTheirAuthoredValues) {
    WriteContent("test.assets.yaml", R"(
used: { type: IntReactiveVariable, _initialValue: 4 }
unused: { type: IntReactiveVariable, _initialValue: 4, _useInitialValue: false }
list: { type: IntReactiveCollectionVariable, _initialValues: [1, 2] }
listened: { type: "tools::IntVariable", _initialValue: 5 }
)");
    EXPECT_EQ(Assets::Load<IntReactiveVariable>("test/used")->Value(), 4);
    EXPECT_EQ(Assets::Load<IntReactiveVariable>("test/unused")->Value(), 0);
    EXPECT_EQ(Assets::Load<IntReactiveCollectionVariable>("test/list")->Property().Items(), (std::vector{1, 2}));
    EXPECT_EQ(Assets::Load<tools::IntVariable>("test/listened")->Value(), 5);
}

TEST_F(VariablesTest, ListenersHearEveryWriteNewestFirstAndMayLeaveMeanwhile) {
    const auto variable = Assets::Create<tools::IntVariable>("Count");
    std::string heard;
    const Subscription first = variable->RegisterListener([&](int) { heard += 'a'; });
    // Not const and captured by reference, because the listener disposes of its own subscription
    // while it is being called. The first write gives "ba" and the second, though of the same
    // value, adds "a".
    Subscription second = variable->RegisterListener([&](int) {
        heard += 'b';
        second.Dispose();
    });
    variable->SetValue(1);
    variable->SetValue(1);
    EXPECT_EQ(heard, "baa");
}

TEST_F(VariablesTest, ARegistererWithdrawsOnlyItsOwnComponent) {
    WriteContent("test_spots.asset.yaml", "type: TransformReactiveListVariable");
    WriteContent("test_spot.prefab.yaml",
                 "components: { RegisterTransformReactive: { _registerMode: List, _listVariable: test_spots } }");
    const auto spot = Assets::Load<Transform>("test_spot");
    const auto first = Instantiate(spot), second = Instantiate(spot);
    const auto spots = Assets::Load<TransformReactiveListVariable>("test_spots");
    // The remaining instance and the null make two entries; had the destroyed one stayed
    // registered there would be three.
    DestroyImmediate(&first->GetSceneObject());
    spots->Add(nullptr);
    EXPECT_EQ(spots->Count(), 2);
    spots->Sanitize();
    EXPECT_TRUE(spots->Items().Items() == std::vector{second});
}

TEST_F(VariablesTest, ASelectionFollowsItsCollectionAtTheEndOfTheFrame) {
    const auto selected = Assets::Create<SelectedItem<int>>("Selected");
    ReactiveCollection<int> items({11, 21});
    selected->SetSelection(21);
    // Items match by their tens. Clearing and adding 25 happen in one frame, so 21 finds 25 as its
    // successor (both give 2). Then 31 gives 3, nothing matches, and the selection falls back to
    // 0.
    const Subscription link = selected->LinkToReactiveCollection(items, [](int a, int b) { return a / 10 == b / 10; });
    items.Clear();
    items.Add(25);
    RunFrames(1);
    EXPECT_EQ(selected->Value(), 25);
    items.Set(0, 31);
    RunFrames(1);
    EXPECT_EQ(selected->Value(), 0);
}

// A list given whole is heard whole, once, however many items it replaces: never empty in between.
TEST_F(VariablesTest, AListSetWholeIsHeardOnceItIsWhole) {
    const auto list = Assets::Create<ReactiveListVariable<int>>("List");
    std::vector<std::vector<int>> heard;
    const Subscription listening =
        list->ObserveValues().Subscribe([&](const std::vector<int>& values) { heard.push_back(values); });
    list->SetValues({1, 2});
    list->SetValues({3});
    // The empty list at the front is the value at the time of subscribing.
    EXPECT_EQ(heard, (std::vector<std::vector<int>>{{}, {1, 2}, {3}}));
}

}  // namespace
}  // namespace paxhaven
