/*
 * Drives the screen stack and the UI pieces around it through scripted scenes, and compares what
 * they end up as with names, numbers and texts worked out beforehand. Most cases share a fixture
 * that writes a small set of screen assets on one common stack, so opening or closing one screen
 * can be read off the others. Stack contents are checked straight after a call, while visibility,
 * animation, typing and queued work are checked after frames have been run. Small helper
 * components record what the framework hands them. The cases on tooltip records, tooltip angles
 * and queue entry texts need no scene and run without the fixture.
 */
#include "app/startup/game_initialization_status.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/navigation/animation/animator_component.h"
#include "ui/framework/navigation/input/canvas_activator.h"
#include "ui/framework/navigation/input/input_blocker.h"
#include "ui/framework/navigation/input/preventable_input_module.h"
#include "ui/framework/navigation/reactive_components.h"
#include "ui/framework/navigation/relayn.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/skeleton.h"
#include "ui/framework/navigation/tooltips/tooltip_placement.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"
#include "ui/framework/navigation/type_writer_effect.h"
#include "ui/shell/post_load/relayn_state_factory.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {
namespace {

/// Swallows the input when told to, and keeps the number of clicks that it was shown each time.
class TestPreventer final : public Behaviour, public IInputModulePreventer {
    REFLECTED(TestPreventer, Behaviour);

public:
    // The module asks this before it shows any clicks; while it is false, no call reaches
    // PreventInputs and nothing is added to the record.
    bool IsEnabled() const override { return listening; }
    // Records the size first and then answers, so swallowed calls are in the record as well as
    // those let through.
    bool PreventInputs(const std::vector<Ref<SceneObject>>& clickedObjects) override {
        shown.push_back(static_cast<int>(clickedObjects.size()));
        return prevent;
    }

    // The two flags are independent: listening decides whether it is asked at all, prevent decides
    // what it answers.
    bool listening = true, prevent = false;
    std::vector<int> shown;
};
REFLECT(TestPreventer);

// Screens A, B and C sit on the same stack, and AB is a composite of A and B alone. C is left out
// of it on purpose of the cases that need an outsider, so adding C to the content of AB would
// change what they prove.
class ScreensTest : public UiTest {
protected:
    ScreensTest() {
        // The file name gives the first half of an asset's path and the key the second: key A in
        // t.assets.yaml is loaded as t/A. The content has to be written before the loads that
        // follow.
        WriteContent("t.assets.yaml", R"(
type: ScreenElement
stack: { type: ScreenStack }
A: { _stack: t/stack }
B: { _stack: t/stack }
C: { _stack: t/stack }
AB: { type: CompositeScreenElement, _stack: t/stack, _screenElements: [t/A, t/B] })");
        a = Assets::Load<ScreenElement>("t/A"), b = Assets::Load<ScreenElement>("t/B"),
        c = Assets::Load<ScreenElement>("t/C");
    }
    // Reads the stack from the bottom up as one string of names, such as "ABC", and gives "" for
    // an empty stack. Going through A is enough because the three screens share the stack.
    std::string Open() const {
        return Join(a->Stack()->Elements(), "", [](const ElementInformation& entry) { return entry.Screen->Name(); });
    }
    bool Shows(std::string_view path) const { return Get<Canvas>(path)->Enabled(); }

    Ref<ScreenElement> a, b, c;
};

// B opens a flow of its own above A, so C, replacing inside that situation, closes neither of them
// and the stack reads ABC. Opening A again then closes what lies above it. In the second half A
// and B are in one flow, so B's Replace removes A but must not remove B itself.
TEST_F(ScreensTest, ReplacingStaysWithinTheCurrentFlow) {
    a->Open(ScreenLayer::Window);
    b->OpenInNewFlow(ScreenLayer::Popup);
    c->Replace(ScreenLayer::Window);
    EXPECT_EQ(Open(), "ABC");
    a->Open(ScreenLayer::Popup);
    EXPECT_EQ(Open(), "A");
    b->Open(ScreenLayer::Popup);
    b->Replace(ScreenLayer::Window);
    EXPECT_EQ(Open(), "B") << "a screen that moves down stays open";
    EXPECT_TRUE(b->IsInStack().Value());
}

TEST_F(ScreensTest, ThePopFunctionMayRefuseOrOpenAnotherScreen) {
    a->Open(ScreenLayer::Window, [] { return false; });
    // The comma operator drops the result of Open and returns true, so the pop is allowed although
    // C has just landed on top of B. The entry that goes must be B and not whatever is last by
    // then, which leaves AC.
    b->Open(ScreenLayer::Popup, [this] { return c->Open(ScreenLayer::Popup), true; });
    EXPECT_EQ(a->Stack()->PopLast(), PopLastResult::Successful);
    EXPECT_EQ(Open(), "AC");
    c->Close();
    // A's function returns false, so A is still there and the caller learns that the pop was
    // refused, not that the stack was empty.
    EXPECT_EQ(a->Stack()->PopLast(), PopLastResult::NotAllowed);
}

// Opening a screen that is already in the stack goes back to its existing entry: the layer, flow
// and animation flag given the first time stand, and the new arguments are not taken over.
// Identity goes by name, so a second asset called A finds, and closes, the entry of the first.
TEST_F(ScreensTest, AnOpenScreenKeepsItsEntryAndScreensOfOneNameAreOne) {
    WriteContent("u.assets.yaml", "A: { type: ScreenElement, _stack: t/stack }");
    const Ref<ScreenElement> namesake = Assets::Load<ScreenElement>("u/A");
    // Held by reference, so the later checks read the stack as it is at that moment.
    const auto& entries = a->Stack()->Elements();
    a->OpenInNewFlow(ScreenLayer::Window);
    b->OpenInNewFlow(ScreenLayer::Popup);
    c->OpenInNewFlow(ScreenLayer::Popup);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(entries[index].FlowIndex, index) << "a first flow is flow 0";

    // Asks for Popup and for an animation, both different from the first opening, to show that
    // neither replaces what the entry holds.
    a->Open(ScreenLayer::Popup, {}, true);
    EXPECT_EQ(Open(), "A");
    EXPECT_TRUE(entries[0].Layer == BoxedEnum(ScreenLayer::Window)) << "it keeps its first layer";
    EXPECT_FALSE(entries[0].Animated);
    EXPECT_TRUE(a->Stack()->PendingAnimations().IsEmpty()) << "and plays no opening";

    namesake->Open(ScreenLayer::Popup);
    EXPECT_EQ(Open(), "A");
    namesake->Close();
    EXPECT_EQ(Open(), "");
    EXPECT_EQ(a->Stack()->PopLast(), PopLastResult::Empty);
}

// A screen has at most one pending animation. The closing takes over the slot of the opening, and
// the end of the animation empties it and returns the property to Idle.
TEST_F(ScreensTest, AClosingThatStartsDuringTheOpeningTakesItsPlace) {
    const auto& pending = a->Stack()->PendingAnimations();
    a->Open(ScreenLayer::Popup, {}, true);
    EXPECT_EQ(a->Animation().Value(), AnimationType::Idle) << "a property made now misses what is pending";
    a->Close();
    // Adds the closing once more by hand after Close, and the count must still be 1.
    a->Stack()->AddToPendingAnimations({a, BoxedEnum(ScreenLayer::Popup), 0, true}, AnimationType::Closing);
    ASSERT_EQ(pending.Count(), 1);
    EXPECT_EQ(pending[0].Type, AnimationType::Closing);
    EXPECT_EQ(a->Animation().Value(), AnimationType::Closing);
    a->OnAnimationEnd();
    EXPECT_TRUE(pending.IsEmpty());
    EXPECT_EQ(a->Animation().Value(), AnimationType::Idle);
}

TEST_F(ScreensTest, AnAnimationLastsAsLongAsItsLongestPartAndAnotherCancelsIt) {
    WriteContent("test/grow.asset.yaml", R"(
type: AnimationData
_variables:
  - { type: AlphaAnimationVariable, _duration: 0.3 }
  - { type: ScaleAnimationVariable, _duration: 0.5, _delay: 0.2, _startScale: 2, _endScale: 3 })");
    EXPECT_FLOAT_EQ(Assets::Load<AnimationData>("test/grow")->GetMaxDuration(), 0.7F);
    Show("- { name: P, components: { Image: {}, AnimatorComponent: { _controller: None, _opening: test/grow } } }");
    const Ref<AnimatorComponent> animator = Get<AnimatorComponent>("P");
    std::string states;
    const Subscription listener = animator->StateProperty().Subscribe(
        [&](AnimationType type, AnimationEvent event) { states += ToString(type) + "/" + ToString(event) + " "; });

    animator->StartOpeningAnimation();
    EXPECT_EQ(Get<Image>("P")->GetColor().a, 0) << "every part starts at its first value, a delayed one too";
    // The scale part has not begun yet because of its delay of 0.2, but its start value of 2 must
    // already be in force, or the object would jump when the delay runs out.
    EXPECT_EQ(Get("P")->LocalScale().x, 2);
    RunFrames(41);
    EXPECT_EQ(states, "Idle/None Opening/Start Opening/Running ");
    RunFrames(2);
    EXPECT_EQ(states, "Idle/None Opening/Start Opening/Running Opening/End Idle/None ");
    EXPECT_NEAR(Get("P")->LocalScale().x, 3, 1e-4);
    // The scaling from 2 to 3 leaves the depth at 1.
    EXPECT_EQ(Get("P")->LocalScale().z, 1);

    // Only the states of the second run are wanted from here on. It is cut off after 10 frames, so
    // Opening/End must be missing from the text.
    states.clear();
    animator->StartOpeningAnimation();
    RunFrames(10);
    animator->StartClosingAnimation();
    EXPECT_EQ(states, "Opening/Start Opening/Running Idle/None Closing/Start Closing/End ")
        << "the opening never ends, and a closing without data ends at once and stays there";
    EXPECT_EQ(Get<Image>("P")->GetColor().a, 1) << "the rectangle is put back first";
    EXPECT_EQ(Get("P")->LocalScale().x, 1);
}

// Each case opens one layer over another and tells whether the lower one can still be seen: Window
// hides Background and FullScreen hides Popup, but Popup leaves Window and Window leaves
// FullScreen visible. B stays closed, so the composite AB has to give the same answer as A.
TEST_F(ScreensTest, ALayerHidesThoseWhoseBitsItHas) {
    using enum ScreenLayer;
    const auto both = Assets::Load<ScreenElement>("t/AB")->IsVisible();
    const struct {
        ScreenLayer below, above;
        bool visible;
    } cases[] = {
        {Background, Window, false}, {Window, Popup, true}, {Popup, FullScreen, false}, {FullScreen, Window, true}};
    for (const auto& [below, above, visible] : cases) {
        a->Open(below);
        c->Open(above);
        RunFrames(2);
        EXPECT_EQ(a->IsVisible().Value(), visible) << ToString(above);
        EXPECT_EQ(both.Value(), visible);
        a->Close();
    }
}

// The two properties are taken before C joins, so the composite must update properties it has
// already handed out. C is open before that, which shows that joining counts at once and does not
// wait for C to open again.
TEST_F(ScreensTest, AScreenAddedToACompositeCountsFromThenOn) {
    const auto ab = Assets::Load<CompositeScreenElement>("t/AB");
    const auto& visible = ab->IsVisible();
    const auto& inStack = ab->IsInStack();
    c->Open(ScreenLayer::Window);
    RunFrames(2);
    ASSERT_FALSE(visible.Value()) << "not yet one of them";

    ab->Add(c);
    // A second Add of the same screen must not make a second member: A, B and C give 3.
    ab->Add(c);
    RunFrames(2);
    EXPECT_TRUE(visible.Value());
    EXPECT_TRUE(inStack.Value());
    EXPECT_EQ(ab->ScreenElements().size(), 3U) << "once only";
    // Closing the composite closes its members, and C is the only one open here.
    ab->Close();
    RunFrames(2);
    EXPECT_FALSE(c->IsInStack().Value());
    EXPECT_FALSE(visible.Value());
}

// The visibility of a composite has to be worked out in the same frame as that of its members, and
// only after all of them have settled, or it would lag by a frame or flicker when one member
// follows another.
TEST_F(ScreensTest, ACompositeTurnsInTheFrameItsMembersDo) {
    const auto &both = Assets::Load<CompositeScreenElement>("t/AB")->IsVisible(), &first = a->IsVisible(),
               &second = b->IsVisible();
    std::string seen;
    const Subscription listener = both.Subscribe([&](bool visible) { seen += visible ? "1" : "0"; });
    a->Open(ScreenLayer::Window);
    RunFrames(1);
    EXPECT_TRUE(first.Value() && both.Value());
    a->Close();
    RunFrames(1);
    EXPECT_FALSE(first.Value());
    EXPECT_FALSE(both.Value()) << "the backdrop goes with the last window, not a frame later";

    a->Open(ScreenLayer::Window);
    RunFrames(1);
    // A closes and B opens with no frame in between. The text gets 1 for the first opening, 0 for
    // the closing and 1 for the reopening; a flicker at this handover would make it 10101.
    a->Close();
    b->Open(ScreenLayer::Window);
    RunFrames(1);
    EXPECT_TRUE(!first.Value() && second.Value() && both.Value());
    RunFrames(2);
    EXPECT_EQ(seen, "101") << "one member that takes another's place in a frame keeps it visible throughout";
}

// A popup hides the popup below it, but not before its own opening has played: both show after 6
// frames and only B after 16. On closing, A comes back at once while B stays visible until its
// animation ends.
TEST_F(ScreensTest, AnimatedScreensShowUntilTheirAnimationEnds) {
    Show(
        "- { use: ui/kit/popup_screen, name: A, element: t/A }\n- { use: ui/kit/popup_screen, name: B, element: t/B }");
    a->Open(ScreenLayer::Popup);
    b->Open(ScreenLayer::Popup, {}, true);
    RunFrames(6);
    EXPECT_TRUE(Shows("A") && Shows("B"));
    RunFrames(10);
    EXPECT_TRUE(!Shows("A") && Shows("B"));
    b->Close();
    RunFrames(6);
    EXPECT_TRUE(Shows("A") && Shows("B"));
    RunFrames(10);
    EXPECT_FALSE(Shows("B"));
    // Opens B without an animation, so nothing would put its frame right if the closing had left
    // it scaled.
    b->Open(ScreenLayer::Popup);
    RunFrames(2);
    EXPECT_TRUE(Shows("B"));
    EXPECT_EQ(Get("B/frame")->LocalScale().x, 1) << "the closing leaves no trace";
}

// The middle is at (960, 540). A source at x 1000 with width 40 has its centre at 1020, right of
// the middle, so the tip goes to its left; one at x 940 is centred exactly on 960 and the tip goes
// right. The same holds downwards, with the tie at y 520. Across the chosen direction the tip is
// centred on the source.
TEST_F(ScreensTest, ATooltipOpensTowardsTheMiddleOfTheScreen) {
    Show("- { name: Tip, size: [200, 100] }");
    using enum TooltipAlignment;
    const struct {
        TooltipAlignment alignment;
        Rect source, expected;
    } cases[] = {{HorizontalAuto, {1000, 500, 40, 40}, {788, 470, 200, 100}},
                 {HorizontalAuto, {940, 500, 40, 40}, {992, 470, 200, 100}},
                 {VerticalAuto, {500, 600, 40, 40}, {420, 480, 200, 100}},
                 {VerticalAuto, {500, 520, 40, 40}, {420, 580, 200, 100}}};
    for (const auto& [alignment, source, expected] : cases) {
        // The placement must come first, since the margin moves the tip on from where it stands.
        // In the first case the tip ends at 988, which is 12 short of the source: the margin of 10
        // and a gap of 2 from the placement itself. The vertical cases leave exactly the margin of
        // 20.
        TooltipPlacementUtils::RepositionToolTipNextToSource(*Get("Tip"), alignment, source,
                                                             *_root->GetComponent<CanvasScaler>());
        TooltipPlacementUtils::ApplyExtraMargin(*Get("Tip"), {10, 20}, source, alignment);
        EXPECT_TRUE(IsAt("Tip", expected));
    }
}

ENUM(TestTip, Gate);

// Adds no members of its own and takes over the constructors of its base, so whatever differs in
// the texts and copies below comes from the class alone.
struct GateTip final : TooltipViewModel {
    TOOLTIP_MODEL(GateTip);
    using TooltipViewModel::TooltipViewModel;
};

TEST(TooltipRecord, ItsTextListsItsMembersUnderItsOwnClass) {
    GateTip gate(TestTip::Gate);
    gate.Alignment = TooltipAlignment::Left;
    gate.BoundingRect = Rect{0, 0, 100, 50.5F};
    gate.ExtraMargin = {10, -20};
    // This copies only the base part into an object of the base class, so the text must start with
    // the base name. It is a separate record too: the flag set on it stays False in gate.
    TooltipViewModel plain = gate;
    plain.HideOutsideBounds = true;
    EXPECT_EQ(gate.ToString(),
              "GateTip { Alignment = Left, BoundingRect = (x:0, y:0, width:100, height:50.5), ExtraMargin = (10, -20), "
              "HideOutsideBounds = False, TooltipElement = Gate }");
    EXPECT_EQ(plain.ToString(),
              "TooltipViewModel { Alignment = Left, BoundingRect = (x:0, y:0, width:100, height:50.5), "
              "ExtraMargin = (10, -20), HideOutsideBounds = True, TooltipElement = Gate }");
}

// A builder carries its settings from one Build to the next, so the second result has both the
// alignment and the margin, but each result is a copy of its own. Neither the source record nor a
// result built earlier may change with later settings, and the copies must remain GateTip.
TEST(TooltipRecord, ABuilderChangesOnlyCopiesOfTheRecordsOwnClass) {
    GateTip gate(TestTip::Gate);
    gate.BoundingRect = Rect{0, 0, 100, 50};
    // Doubled braces are literal braces to the formatter; only the alignment and the margin vary
    // between the expected texts.
    const auto text = [](std::string_view alignment, std::string_view margin) {
        return fmt::format(
            "GateTip {{ Alignment = {}, BoundingRect = (x:0, y:0, width:100, height:50), "
            "ExtraMargin = {}, HideOutsideBounds = False, TooltipElement = Gate }}",
            alignment, margin);
    };
    TooltipBuilder builder = TooltipBuilder::Create(gate);
    const Ptr<ITooltip> left = builder.SetAlignment(TooltipAlignment::Left).Build();
    const Ptr<ITooltip> apart = builder.SetMargin({10, 20}).Build();
    EXPECT_EQ(gate.ToString(), text("VerticalAuto", "(0, 0)"));
    EXPECT_EQ(left->ToString(), text("Left", "(0, 0)")) << "built before the margin was set";
    EXPECT_EQ(apart->ToString(), text("Left", "(10, 20)"));
    EXPECT_EQ(TooltipBuilder::Create(TestTip::Gate).Build()->TooltipElement, BoxedEnum(TestTip::Gate));
}

// A value outside the enumeration is neither way.
TEST(TooltipPlacement, EachAlignmentIsHorizontalVerticalOrNeither) {
    using enum TooltipAlignment;
    const std::tuple<TooltipAlignment, bool, bool> cases[] = {
        {None, false, false},  {HorizontalAuto, true, false},       {Right, true, false},
        {Left, true, false},   {VerticalAuto, false, true},         {Top, false, true},
        {Bottom, false, true}, {TooltipAlignment(0), false, false}, {TooltipAlignment(42), false, false}};
    for (const auto& [alignment, horizontal, vertical] : cases) {
        EXPECT_EQ(IsHorizontal(alignment), horizontal) << static_cast<int>(alignment);
        EXPECT_EQ(IsVertical(alignment), vertical) << static_cast<int>(alignment);
    }
}

// Angles snap to the nearest quarter turn, and a quarter includes its lower bound: 44.9 gives 0
// while 45 gives 90. Values outside one turn are wrapped first: -90 becomes 270, and 820 becomes
// 100 and then 90. From 315 up the result is 0, not 360.
TEST(TooltipPlacement, ATailPointsUpLeftDownOrRight) {
    const std::pair<float, int> cases[] = {{44.9F, 0},    {45, 90},   {134.9F, 90},   {135, 180},
                                           {224.9F, 180}, {225, 270}, {314.9F, 270},  {315, 0},
                                           {-30, 0},      {-90, 270}, {720 + 100, 90}};
    for (const auto& [degrees, snapped] : cases)
        EXPECT_EQ(TooltipPlacementUtils::ModulateAngle(degrees), snapped) << degrees;
}

// The title is centred and so lies at (910, 520) with size 100 by 40. The first and third padding
// values come off the sides, the fourth and second off the top and bottom: 910 + 4 = 914, 100 - 4
// - 2 = 94, 520 + 3 = 523, 40 - 1 - 3 = 36.
TEST_F(ScreensTest, ASkeletonCoversItsWidgetsLessTheirPadding) {
    Show(R"(
- name: Row
  components: { SkeletonRootView: {} }
  children:
    - name: Title
      size: [100, 40]
      components:
        SkeletonElementView: { _padding: [4, 1, 2, 3], _config: { type: SkeletonElementConfig, _color: line } })");
    Get<SkeletonRootView>("Row")->Status().SetVisible(true);
    EXPECT_TRUE(IsAt("Row/[Skeleton] Layer 0/[Skeleton] Title", {914, 523, 94, 36}));
    Get<SkeletonRootView>("Row")->Status().SetVisible(false);
    RunFrames();
    // Only the title is left, so the layer made for the placeholders has gone and not just been
    // hidden.
    EXPECT_EQ(_root->Find("Row")->ChildCount(), 1);
}

// A placeholder's sprite may be drawn denser than its own pixels say: its sliced edges then narrow by as much.
TEST_F(ScreensTest, ASkeletonsSlicedSpriteNarrowsItsEdgesByItsDensity) {
    std::string rows;
    for (const char* density : {"1", "2"})
        rows += fmt::format(R"(
- name: Row{0}
  components: {{ SkeletonRootView: {{}} }}
  children:
    - name: Title
      size: [100, 40]
      components:
        SkeletonElementView:
          _config: {{ type: SkeletonElementConfig, _color: line }}
          _spriteConfig: {{ type: SkeletonSpriteConfig, _sprite: SP_Panel_Small, _preserveAspect: false }}
          _densityMultiplier: {0})",
                            density);
    Show(rows);
    // Measures the width of the left slice from the mesh: it sorts the x positions and takes the
    // distance from the leftmost to the next one that differs by more than 0.01, so vertices of
    // one column count as one. It gives 0 when there is no second column.
    const auto edge = [&](const std::string& row) {
        Get<SkeletonRootView>(row)->Status().SetVisible(true);
        const UiMesh& mesh = Get<Image>(row + "/[Skeleton] Layer 0/[Skeleton] Title")->UpdateMesh();
        std::vector<float> xs;
        for (const UiVertex& vertex : mesh.vertices) xs.push_back(vertex.position.x);
        std::ranges::sort(xs);
        const auto inner = std::ranges::find_if(xs, [&](float x) { return x > xs.front() + 0.01F; });
        return inner == xs.end() ? 0 : *inner - xs.front();
    };
    const float own = Assets::Load<Sprite>("SP_Panel_Small")->Border().x;
    // A sprite without a border would make both comparisons below meaningless, so the test stops
    // here.
    ASSERT_GT(own, 0);
    EXPECT_NEAR(edge("Row1"), own, 0.01F);
    EXPECT_NEAR(edge("Row2"), own / 2, 0.01F);
}

// The switches overlap without a frame in between: A comes back while B is still on, and then B
// goes. If the two used one blocker, B would take it along and leave A with none; if one were left
// behind, there would be two.
TEST_F(ScreensTest, TwoPopupsNeverShareABlocker) {
    Show(
        "- { name: A, components: { Canvas: {}, InputBlockerHandler: {} } }\n"
        "- { name: B, active: false, components: { Canvas: {}, InputBlockerHandler: {} } }");
    _root->Find("A")->SetActive(false);
    _root->Find("B")->SetActive(true);
    _root->Find("A")->SetActive(true);
    _root->Find("B")->SetActive(false);
    EXPECT_EQ(_root->GetComponentsInChildren<InputBlocker>().size(), 1U);
}

// Has no behaviour of its own; being a canvas listener is what lets the activator switch it off
// and on.
class RestingBehaviour final : public Behaviour, public ICanvasEnableListener {
    REFLECTED(RestingBehaviour, Behaviour);
};
REFLECT(RestingBehaviour);

TEST_F(ScreensTest, AHiddenCanvasWakesOnlyTheListenersThatItPutToRest) {
    Show("- { name: A, components: { Canvas: {}, CanvasActivator: {} } }");
    const auto on = _root->Find("A")->AddComponent<RestingBehaviour>(),
               off = _root->Find("A")->AddComponent<RestingBehaviour>();
    // Switched off by hand before the canvas hides, so the activator must not count it among those
    // to wake when the canvas shows again.
    off->SetEnabled(false);
    for (const bool shown : {false, true}) {
        Get<Canvas>("A")->SetEnabled(shown);
        RunFrames();
        EXPECT_EQ(on->Enabled(), shown);
        EXPECT_FALSE(off->Enabled());
    }
}

struct CountingDisplay final : ComponentWithReactiveCollection<int> {
    REFLECTED(CountingDisplay, ComponentWithReactiveCollection);

    // The collection is observed from enable to disable, so changes made while the object is
    // inactive go unseen until it is enabled again.
    DisposableLifecycleMode DisposeLifecycle() const override { return DisposableLifecycleMode::EnableDisable; }
    const ReactiveCollection<int>& CollectionToObserve() override { return items; }
    void UpdateComponent(const ReactiveCollection<int>& all) override { counts += std::to_string(all.Count()); }

    ReactiveCollection<int> items;
    std::string counts;
};
REFLECT(CountingDisplay);

// The text reads 0 on being added, 1 after the first Add, nothing for Set, since that changes a
// value but not the count, nothing for the two items added while inactive, and 3 on waking.
TEST_F(ScreensTest, ACollectionDisplayFollowsTheCountWhileItIsEnabled) {
    const Ref<SceneObject> object = SceneObject::Create("Display");
    const auto display = object->AddComponent<CountingDisplay>();
    display->items.Add(1);
    display->items.Set(0, 2);
    object->SetActive(false);
    display->items.Add(3);
    display->items.Add(4);
    object->SetActive(true);
    EXPECT_EQ(display->counts, "013");
}

// The text has 3 letters, though they take 5 bytes in UTF-8 and the tags add 7 more. After 25
// frames all the letters are out but the end has not been announced yet; it follows within the
// next 7 frames, once.
TEST_F(ScreensTest, TheTypewriterCountsLettersNotTagsOrBytes) {
    Show("- { name: Line, components: { Text: {}, TypeWriterEffect: {} } }");
    int ends = 0;
    const Subscription listener = Get<TypeWriterEffect>("Line")->TextFullyDisplayed.Subscribe([&] { ++ends; });
    Get<TypeWriterEffect>("Line")->StartTextPlay("<b>été</b>");
    RunFrames(25);
    EXPECT_EQ(Get<Text>("Line")->MaxVisibleCharacters(), 3);
    EXPECT_EQ(ends, 0);
    RunFrames(7);
    EXPECT_EQ(ends, 1);
}

TEST_F(ScreensTest, APreventerIsShownEveryClickSinceItLastSwallowedOneAndNothingWhileItDoesNotListen) {
    Show("- { name: Go, size: [200, 100], components: { Image: {}, Button: {} } }");
    int clicks = 0;
    Get<Button>("Go")->OnClick().Subscribe([&] { ++clicks; }).Detach();
    const Ref<SceneObject> input = SceneObject::Create("Input");
    const Ref<TestPreventer> preventer = SceneObject::Create("Preventer", input)->AddComponent<TestPreventer>();
    const Ref<PreventableInputModule> module = input->AddComponent<PreventableInputModule>();
    const Vector2 go = Get("Go")->WorldRect().Center();
    // Frames run after every change, so pressing and releasing are handled one after the other and
    // not together.
    const auto finger = [&](FingerChanged::Change change) {
        Input::Push(FingerChanged{0, change, go});
        RunFrames();
    };
    const auto tap = [&] {
        finger(FingerChanged::Change::Down);
        finger(FingerChanged::Change::Up);
    };
    int prevented = 0;
    module->OnInputPrevented().Subscribe([&](const auto&) { ++prevented; }).AddTo(input);

    // The clicks seen so far pile up with each release: the first tap shows 0 and 1, the second 1
    // and 2.
    tap();
    tap();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(preventer->shown, (std::vector<int>{0, 1, 1, 2})) << "the clicks let through are shown again";
    // The press is swallowed with both earlier clicks on show, which also empties the list. The
    // release after it must not count as a click.
    preventer->prevent = true;
    finger(FingerChanged::Change::Down);
    EXPECT_EQ(preventer->shown.back(), 2);
    EXPECT_EQ(prevented, 1);
    finger(FingerChanged::Change::Up);
    EXPECT_EQ(clicks, 2);

    preventer->prevent = false;
    preventer->listening = false;
    tap();
    EXPECT_EQ(clicks, 3);
    // The tap made while it was not listening reached the button but is not remembered, so this
    // one ends with 1 and not 2.
    preventer->listening = true;
    tap();
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(preventer->shown.back(), 1) << "what happened while it did not listen is forgotten";
}

// The highest priority goes first, and of equals the one registered last, so c runs before b and a
// comes at the end. The entries with priority 9 are higher still but are not Ready, and must
// neither run nor hold up the rest. Nothing starts before atHome is true.
TEST_F(ScreensTest, QueuedInformationRunsOneAtATimeByPriority) {
    std::string ran;
    ReactiveProperty<bool> showing, atHome;
    RelaynScheduler& scheduler = RelaynScheduler::Instance();
    const auto add = [&](char name, int priority, RelaynStatus status) {
        // The name is captured by value because the function runs long after add has returned;
        // what it captures by reference lives as long as the test.
        const auto run = [&, name] {
            ran += name;
            showing.SetValue(true);
            return showing.AsObservable();
        };
        scheduler.Register({run, priority, RelaynState().Add([status] { return status; })});
    };
    using enum RelaynStatus;
    add('a', 1, Ready), add('b', 5, Ready), add('c', 5, Ready), add('d', 9, NotReady), add('e', 9, Expired);
    const Subscription triggers = scheduler.SubscribeToTriggers(atHome);
    RunFrames(20);
    EXPECT_EQ(ran, "");
    atHome.SetValue(true);
    for (const char* expected : {"c", "cb", "cba", "cba"}) {
        RunFrames(20);
        EXPECT_EQ(ran, expected);
        // This ends the showing of the current entry and lets the next one start. Until then 20
        // frames pass without another, which proves that only one runs at a time.
        showing.SetValue(false);
    }
}

// Without a method the text still has the dot after the equals sign, and a negative priority is
// printed as it is.
TEST(RelaynEntry, ItsTextNamesItsPriorityAndMethodEvenWithoutOne) {
    const struct {
        int priority;
        std::string method, text;
    } cases[] = {
        {5, "Owner.Method", "EventNotification[Priority=5| Method=Owner.Method]"},
        {-2, "", "EventNotification[Priority=-2| Method=.]"},
    };
    for (const auto& [priority, method, text] : cases) {
        EXPECT_EQ((RelaynEntry{.Priority = priority, .Method = method}.ToString()), text);
    }
}

// The conditions of the queue look at the stack and the clock each time they are asked.
TEST_F(ScreensTest, QueuedInformationIsReadyOnTopOfItsStackAndExpiresOnTheUtcClock) {
    using namespace RelaynStateFactory;
    using enum RelaynStatus;
    a->IsVisible(), c->IsVisible();  // They follow the stack from then on.
    Ref<ScreenStack> stack;
    Ref<ScreenElement> element;
    // Both getters refer to the local variables, so one condition sees each later assignment to
    // them. It must answer NotReady, and not fail, while either is null.
    const Condition onTop = GetScreenElementOnTop([&] { return stack; }, [&] { return element; });
    EXPECT_EQ(onTop(), NotReady) << "neither is there";
    element = b;
    EXPECT_EQ(onTop(), NotReady) << "no stack";
    stack = a->Stack();
    EXPECT_EQ(onTop(), NotReady) << "an empty stack";
    b->Open(ScreenLayer::Window);
    EXPECT_EQ(onTop(), Ready);
    c->Open(ScreenLayer::Popup);
    EXPECT_EQ(onTop(), NotReady) << "under another";
    // An empty getter for the stack counts as no stack.
    EXPECT_EQ(GetScreenElementOnTop({}, [&] { return element; })(), NotReady);
    EXPECT_EQ(ReadyWhenScreenElementOnTop(stack, c).GetState(), Ready);

    RunFrames(2);
    // An empty list is never ready, and of several screens one that is visible is enough: A is
    // closed, but C is open on top.
    EXPECT_EQ(GetScreenElementsAreVisible({})(), NotReady);
    EXPECT_EQ(GetScreenElementsAreVisible({a})(), NotReady);
    EXPECT_EQ(GetScreenElementsAreVisible({a, c})(), Ready);

    WallClock::SetTimeZone("Europe/Paris");
    // The time limit starts here and is checked after 29, 30 and 31 seconds. Only strictly more
    // than 30 counts as expired, and the change of time zone in between must add nothing.
    const RelaynState state = ExpiredFromTimeSpan(TimeSpan::FromSeconds(30));
    WallClock::Advance(TimeSpan::FromSeconds(29));
    EXPECT_EQ(state.GetState(), Ready);
    WallClock::SetTimeZone("Asia/Tokyo");
    EXPECT_EQ(state.GetState(), Ready) << "the local clock moved on by hours";
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(state.GetState(), Ready) << "30 s are not past 30 s";
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(state.GetState(), Expired);
}

// Of the triggers that serve the queue for one screen, each new one puts away the one before and takes its place, so
// that a third does the same to the second and one alone is left; one that goes leaves the place to the next.
TEST_F(ScreensTest, AQueuesTriggerForAScreenPutsAwayTheOneBeforeAndTakesItsPlace) {
    GameInitializationStatus::GameReady().SetValue(true);
    WriteContent("t/trigger.prefab.yaml", "components: { RelaynTrigger: { _screenStack: t/stack, _target: t/A } }");
    // Every call makes a new instance of the same prefab, so all of them compete for the same
    // stack and target. A reference turns false once its object has been destroyed.
    const auto trigger = [] { return Instantiate(Assets::Load<SceneObject>("t/trigger")); };
    const Ref<SceneObject> first = trigger();
    const Ref<SceneObject> second = trigger();
    EXPECT_FALSE(first);
    const Ref<SceneObject> third = trigger();
    EXPECT_FALSE(second);
    ASSERT_TRUE(third);
    // Shows that the second trigger, on its way out, did not clear a place that already belonged
    // to the third: the fourth must still find the third there to put it away.
    const Ref<SceneObject> fourth = trigger();
    EXPECT_FALSE(third) << "the second, put away, took the third out of its place";
    ASSERT_TRUE(fourth);

    // With the holder gone the place is free, so the next trigger must come up and stay.
    DestroyImmediate(fourth);
    EXPECT_TRUE(trigger());
}

}  // namespace
}  // namespace paxhaven
