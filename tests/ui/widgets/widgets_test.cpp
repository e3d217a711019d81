/*
 * Builds small scenes from YAML, sets models or sends clicks, and reads back what the widgets then
 * show. In the view tests a model goes into a ModelHolder through SetModel, and views on that
 * object or below it take their values from it with no frame in between. Tweens, held buttons and
 * registered conditions work over time, so their tests run frames before they look. Errors that a
 * view logs are fetched with TakeErrors and compared as a whole list. The tests of abbreviations
 * and of the collection helper build no scene.
 */
#include "app/config/aircraft/haul_type.h"
#include "engine/art/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/reactive/models/model_holder.h"
#include "foundation/reactive/models/view_model.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "ui/widgets/abbreviation_utility.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/custom_toggle.h"
#include "ui/widgets/highlight_button_animation.h"
#include "ui/widgets/incremental_button.h"
#include "ui/widgets/placement_views.h"
#include "ui/widgets/reactive_collection_helper.h"
#include "ui/widgets/reactive_view_holders.h"
#include "ui/widgets/switch_toggle.h"
#include "ui/widgets/unlock_condition_expand_button.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

namespace {

using WidgetsTest = UiTest;

// A model with nothing but the icon; the view finds it by the interface, so no real game row is
// needed.
struct HaulRow : ViewModel, IHaulTypeIcon {};

// A haul's icon follows its row's model, and a holder left without one shows no picture rather than the last one.
TEST_F(WidgetsTest, AHaulIconFollowsItsRowAndGoesWithIt) {
    Show(R"(
- name: Icon
  components: { ModelHolder: {}, Image: {}, HaulTypeIconView: {} })");
    const Ref<Image> image = Get<Image>("Icon");
    // Before a first model there is no picture either, so the image starts out disabled.
    EXPECT_FALSE(image->Enabled());
    for (const HaulType haul : {HaulType::ShortHaul, HaulType::LongHaul}) {
        HaulRow row;
        row.HaulTypeIcon = HaulTypeExtensions::GetIcon(haul);
        // Without this check a missing icon would be compared with an empty sprite below, and the
        // two would agree.
        ASSERT_TRUE(row.HaulTypeIcon);
        Get<ModelHolder>("Icon")->SetModel(row);
        EXPECT_TRUE(image->Enabled());
        EXPECT_EQ(image->GetSprite(), row.HaulTypeIcon);
    }
    // An empty model must both disable the image and drop its sprite, or the last haul's icon
    // would come back when the image is next enabled.
    Get<ModelHolder>("Icon")->SetModel({});
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(image->GetSprite());
}

// Carries the flags of an airline's hauls; each call of show below makes a fresh one.
struct AirlineHauls : ViewModel, IAirlineHaulType {};

// An airline's hauls show as one icon with its name or as the icons of the pair or the three; a value that names no
// haul is logged and leaves what was shown.
TEST_F(WidgetsTest, AnAirlinesHaulsShowAsIconsAndAValueNamingNoHaulIsRefused) {
    Show(R"(
- name: Hauls
  components: { ModelHolder: {}, AirlineHaulTypeView: { _haulTypeImage: $icon, _haulTypeText: $name } }
  children:
    - { id: icon, components: { Image: {} } }
    - { id: name, components: { Text: {} } })");
    const auto show = [&](HaulTypeFlags hauls) {
        AirlineHauls model;
        model.HaulType = hauls;
        Get<ModelHolder>("Hauls")->SetModel(model);
    };
    // Collects the sprites in the order of the children, so the comparisons check the order of the
    // icons as well as their number.
    const auto shown = [&] {
        std::vector<Ref<Sprite>> icons;
        for (const Ref<Image>& image : _root->Find("Hauls")->GetComponentsInChildren<Image>())
            icons.push_back(image->GetSprite());
        return icons;
    };
    const Ref<SceneObject> name = _root->Find("Hauls/name");
    show(HaulTypeFlags::ShortAndLong);
    EXPECT_EQ(shown(), (std::vector{HaulTypeExtensions::GetIcon(HaulType::ShortHaul),
                                    HaulTypeExtensions::GetIcon(HaulType::LongHaul)}));
    EXPECT_FALSE(name->ActiveSelf());
    // Going from a pair to a single haul must take the second icon away again and bring the name
    // back.
    show(HaulTypeFlags::Medium);
    EXPECT_EQ(shown(), std::vector{HaulTypeExtensions::GetIcon(HaulType::MediumHaul)});
    EXPECT_TRUE(name->ActiveSelf());
    // The last valid value was Medium, so after each stray value its one icon must still be there.
    // TakeErrors hands over the errors logged so far and empties the list, which is why every
    // round expects exactly one.
    for (const int stray : {0, 3, 16}) {
        EXPECT_NO_THROW(show(static_cast<HaulTypeFlags>(stray)));
        EXPECT_EQ(TakeErrors(), std::vector{fmt::format("haulType {} is out of range", stray)});
        EXPECT_EQ(shown(), std::vector{HaulTypeExtensions::GetIcon(HaulType::MediumHaul)}) << stray;
    }
}

// Wraps the sprite under test in the interface that the view listens for.
struct Picture : ViewModel, IAdaptableSpriteDefault {};

// A picture with neither a sprite nor an address is logged and leaves the image as it was, and the view goes on
// showing the pictures that follow; it was thrown at whoever set the model.
TEST_F(WidgetsTest, APictureWithNothingToShowIsLoggedAndTheNextOneShows) {
    Show(R"(
- name: Picture
  components: { ModelHolder: {}, Image: {}, AdaptableSpriteDefaultView: {} })");
    const Ref<Image> image = Get<Image>("Picture");
    const Ref<Sprite> first = HaulTypeExtensions::GetIcon(HaulType::ShortHaul);
    const Ref<Sprite> next = HaulTypeExtensions::GetIcon(HaulType::LongHaul);
    // Both icons must exist, or the comparisons below could agree on two empty sprites.
    ASSERT_TRUE(first && next);
    const auto show = [&](const AdaptableSprite& sprite) {
        Picture picture;
        picture.AdaptableSprite = sprite;
        Get<ModelHolder>("Picture")->SetModel(picture);
    };
    show(AdaptableSprite::CreateFromSprite(first));
    // A default AdaptableSprite has neither source. The image must keep the first sprite, not go
    // blank.
    EXPECT_NO_THROW(show(AdaptableSprite()));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"AdaptableSprite has no URL and no sprite"});
    EXPECT_EQ(image->GetSprite(), first);
    // Shows that the failed picture did not end the view's subscription: a later model still gets
    // through.
    show(AdaptableSprite::CreateFromSprite(next));
    EXPECT_EQ(image->GetSprite(), next);
}

// Joins a position and a length in one model, so that a single SetModel drives both views on the
// card.
struct CardSpot : ViewModel, IRectPosition, IRectAxisSize {};

// A planning card follows its flight while it is switched off, so that it comes back where the flight is; a model
// with no position leaves it in place.
TEST_F(WidgetsTest, ACardFollowsItsPlaceAndLengthWhileSwitchedOff) {
    Show(R"(
- name: Row
  components: { ModelHolder: {} }
  children:
    - name: Card
      components: { RectTransformPositionView: {}, RectTransformAxisSizeView: {} })");
    const Ref<SceneObject> card = _root->Find("Row/Card");
    // Switched off before a model arrives, so the views have to listen while their object is
    // inactive. The holder sits on the row, which stays active.
    card->SetActive(false);
    CardSpot spot;
    spot.HasPosition = true;
    spot.Position = {120, -4, 0};
    spot.Size = 300;
    Get<ModelHolder>("Row")->SetModel(spot);
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(120, -4, 0));
    EXPECT_EQ(RectTransform::Of(card)->Size().x, 300);
    // The position is zeroed as well: a view that ignored HasPosition would send the card to the
    // origin, and the last check would see it.
    spot.HasPosition = false;
    spot.Position = {0, 0, 0};
    Get<ModelHolder>("Row")->SetModel(spot);
    // Switching the card on must not apply the zero position late either.
    card->SetActive(true);
    EXPECT_EQ(card->GetTransform().LocalPosition(), Vector3(120, -4, 0));
}

TEST_F(WidgetsTest, AmountsAreAbbreviatedWithHalvesToEven) {
    // In the format, {0} is the shortened number, {1} the suffix and {2} the whole number with
    // separators. 1250 is 1.25 thousand: two decimals keep it, one decimal rounds the half to the
    // even 1.2. Below a thousand the suffix is empty, and -2500000 gives -2.5 rather than -2.50,
    // as trailing zeros are dropped.
    const struct {
        std::int64_t number;
        int decimals;
        const char* format;
        const char* expected;
    } cases[] = {
        {999, 2, "{0}{1}", "999"},
        {1250, 2, "{0}{1}", "1.25<size=+0>K"},
        {1250, 1, "{0}{1}", "1.2<size=+0>K"},
        {-2500000, 2, "{0}{1}", "-2.5<size=+0>M"},
        {1500, 2, "{0}{2}", "1,500"},
    };
    for (const auto& [number, decimals, format, expected] : cases)
        EXPECT_EQ(AbbreviationUtility::Format(number, AbbreviationMode::Short, decimals, format), expected);
    EXPECT_EQ(AbbreviationUtility::Format(1500, AbbreviationMode::None, 2, "{0}{1}"), "1.5<size=+0>K")
        << "no mode writes the literal suffix";
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleSelected) {
    Show(R"(
- name: Group
  components: { CustomToggleGroup: { _firstSelected: $a } }
  children:
    - { id: a, components: { Image: {}, CustomToggle: { _image: $self } } }
    - { id: b, components: { Image: {}, CustomToggle: { _image: $self } } })");
    const auto a = Get<CustomToggle>("Group/a");
    const auto b = Get<CustomToggle>("Group/b");
    // The group selects its first toggle by itself, before a click.
    EXPECT_TRUE(a->Selected());
    PointerEvent click;
    b->OnPointerClick(click);
    // The second click on the selected toggle must not clear it, or the group would be left with
    // none.
    b->OnPointerClick(click);
    EXPECT_FALSE(a->Selected());
    EXPECT_TRUE(b->Selected());
    a->SetInteractable(false);
    // A toggle that is not interactable refuses selection from code too, so b keeps it.
    a->SetSelected(true, true);
    EXPECT_TRUE(b->Selected());
}

// A switch's knob stands at once on the side it is set to, and slides to the other side as far and as long as the
// switch says when a click is let through; set again in mid-slide, it stands where it is set.
TEST_F(WidgetsTest, ASwitchsKnobSlidesAsFarAndAsLongAsTheSwitchSaysUnlessItsGuardRefuses) {
    Show(R"(
- name: Switch
  components:
    Button: {}
    BooleanButton: {}
    SwitchToggle:
      { _stateBackgroundImage: $self, _buttonRectTransform: $knob, _openColor: good, _closedColor: outline,
        _sliderPositionX: 10, _tweenDuration: 0.5, _slideOn: $self#on, _slideOff: $self#off }
    Image: {}
    TweenAnimationHolder#on: { _animation: ui/widgets/switch_slide, _resetStateOnPlay: false }
    TweenAnimationHolder#off: { _animation: ui/widgets/switch_slide, _resetStateOnPlay: false }
  children: [{ id: knob, name: Knob }])");
    // A reference into the scene, valid as long as the switch object lives, which here is the
    // whole test.
    SwitchToggle& toggle = *Get<SwitchToggle>("Switch");
    const auto knob = [&] { return Get("Switch/Knob")->LocalPosition(); };
    // The height the knob starts at. Comparing whole positions with it later shows that a slide
    // moves the knob sideways and nowhere else.
    const float y = knob().y;
    EXPECT_EQ(knob().x, -10) << "off at first";
    // Initialize places the knob without a slide: no frame runs before the next check. With
    // _sliderPositionX at 10, on is x 10 and off is x -10.
    toggle.Initialize(true);
    EXPECT_EQ(knob(), Vector3(10, y, 0));

    // The guard is asked when the switch is on and would go off. A refused click returns false and
    // must start no slide, which the frames after it would reveal.
    toggle.CanSwitchOff = [] { return false; };
    EXPECT_FALSE(toggle.OnClick());
    RunFrames(40);
    EXPECT_EQ(knob().x, 10) << "refused";

    // An empty function means no guard, so the click goes through.
    toggle.CanSwitchOff = {};
    EXPECT_TRUE(toggle.OnClick());
    // The slide takes 0.5 seconds. At 0.4 the knob has not arrived; at 0.55 it stands exactly at
    // -10.
    RunFor(TimeSpan::FromSeconds(0.4));
    EXPECT_GT(knob().x, -10) << "on its way";
    RunFor(TimeSpan::FromSeconds(0.15));
    EXPECT_EQ(knob(), Vector3(-10, y, 0));

    toggle.OnClick();
    RunFor(TimeSpan::FromSeconds(0.2));
    // The click began a slide towards 10, and 0.2 seconds in the switch is set to off. If that
    // slide were still running, the frames after this would carry the knob away from -10.
    toggle.Initialize(false);
    RunFrames(40);
    EXPECT_EQ(knob(), Vector3(-10, y, 0)) << "the slide that was under way is given up";
}

// The arrow that opens an unlock condition's card always turns the same way: a half turn as the card opens, and on
// round to where it began as it folds.
TEST_F(WidgetsTest, AnUnlockConditionsArrowTurnsOnTheSameWay) {
    Show(R"(
- name: Fold
  components:
    Toggle: {}
    UnlockConditionExpandButton:
      { _elementExpanded: [], _elementCollapsed: [], _arrowImage: $arrow, _arrowTurn: $self#turn, _fadedGroups: [] }
    TweenAnimationHolder#turn: { _animation: ui/kit/control_tweens/world_turn, _resetStateOnPlay: false }
  children: [{ id: arrow, name: Arrow }])");
    const auto angle = [&] { return Get("Fold/Arrow")->GetTransform().EulerAngles().z; };
    // after and before bound the angle in mid-turn, end is where it settles. Folding runs from 180
    // up to 360; an arrow turning back would pass below 180 and fail the first bound.
    const struct {
        bool expand;
        float after, before, end;
    } turns[] = {{true, 0, 180, 180}, {false, 180, 360, 0}};
    for (const auto& [expand, after, before, end] : turns) {
        Get<UnlockConditionExpandButton>("Fold")->ExpandButton(expand);
        RunFor(TimeSpan::FromSeconds(0.1));
        EXPECT_GT(angle(), after) << expand;
        EXPECT_LT(angle(), before) << expand;
        RunFor(TimeSpan::FromSeconds(0.2));
        // A full turn may be read as 0 or as a hair under 360. Adding 1 before the remainder and
        // taking it off after brings both close to 0: 359.995 becomes 0.995 and then -0.005, while
        // 180 stays 180.
        EXPECT_NEAR(std::fmod(angle() + 1, 360.0F) - 1, end, 0.01) << expand;
    }
}

TEST_F(WidgetsTest, AHeldButtonSpeedsUpAndEndsAtItsMaximum) {
    Show(R"(
- name: Plus
  components:
    Button: {}
    IncrementalButton:
      _settings:
        type: IncrementalButtonSettings
        _setToMaxOnLastThreshold: true
        _thresholds: [{ HoldTime: 0.5, IncrementValue: 1 }, { HoldTime: 1, IncrementValue: 10 }])");
    const auto button = Get<IncrementalButton>("Plus");
    // The maximum is what the button jumps to once the last threshold is through, since
    // _setToMaxOnLastThreshold is set.
    button->SetMax(99);
    std::vector<float> steps;
    // Both streams go into one list, so the order of the steps and of the final maximum is checked
    // together.
    button->OnIncrement()
        .Merge(button->OnMaxReached())
        .Subscribe([&](float step) { steps.push_back(step); })
        .AddTo(button);
    PointerEvent press;
    button->OnPointerDown(press);
    // The pointer is not released. The list shows three steps of 1, two of 10 and then the jump to
    // 99, with nothing after it although the button is still held.
    RunFrames(300);
    EXPECT_EQ(steps, (std::vector<float>{1, 1, 1, 10, 10, 99}));
}

// A button holds to the conditions put on it, by the end of the frame, also where no tutorial can run.
TEST_F(WidgetsTest, AButtonIsInteractableOnlyWhileEveryConditionHolds) {
    Show(R"(
- name: Open
  components: { Button: {}, ButtonInteractableHolder: {} })");
    const auto holder = Get<ButtonInteractableHolder>("Open");
    const auto button = Get<Button>("Open");
    // Conditions are kept by key. One that is false is enough to lock the button, whatever the
    // other says.
    holder->Register("level", true);
    holder->Register("screen", false);
    RunFrames();
    EXPECT_FALSE(button->Interactable());
    // With "screen" gone, "level" alone decides and it is true, but the button changes when the
    // frame ends, so several changes within a frame count as one.
    holder->Unregister("screen");
    EXPECT_FALSE(button->Interactable()) << "not before the end of the frame";
    RunFrames();
    EXPECT_TRUE(button->Interactable());
    // The same key turned false locks the button again.
    holder->Register("level", false);
    RunFrames();
    EXPECT_FALSE(button->Interactable());
}

TEST_F(WidgetsTest, AContainerFollowsTheNextChildAfterOneThatDiedInMidResize) {
    Show(R"(
- name: Box
  size: 10
  components: { ApplySizeFromChildBehaviour: { _axis: All } }
  children: [{ name: First, size: 100 }, { name: Second, size: 50 }])");
    // The box takes over the child's size at once, 140 by 100, with no frame in between.
    Get("Box/First")->SetSizeDelta({140, 100});
    EXPECT_EQ(Get("Box")->Size(), Vector2(140, 100));
    // No frame has run since the resize, so the child dies while the box is still busy with it.
    // The box must not go on waiting for that child; the frames below let it turn to the next one.
    DestroyImmediate(&Get("Box/First")->GetSceneObject());
    RunFrames(3);
    Get("Box/Second")->SetSizeDelta({60, 70});
    EXPECT_EQ(Get("Box")->Size(), Vector2(60, 70));
}

TEST_F(WidgetsTest, ASeparatorFoldsItsCategoryThroughItsViews) {
    Show(R"(
- name: Separator
  components:
    ModelHolder: {}
    Button: {}
    ButtonActionView: {}
    FoldableCategory: { _separatorModelHolder: $self, _elementsToHide: [$row], _foldedByDefault: true }
    RectTransformSizeDualStateApplier: { _selector: IFoldElement_IsFolded, _sizeOnTrue: 10, _sizeOnFalse: 90 }
- { id: row })");
    // The category starts folded and a click turns it over, so the rounds expect folded, open and
    // folded. The row is hidden while folded, and the separator is 10 wide instead of 90. State is
    // checked before the click, so the last click has no check after it.
    for (const bool folded : {true, false, true}) {
        EXPECT_EQ(Get("row")->GetSceneObject().ActiveSelf(), !folded);
        EXPECT_EQ(Get("Separator")->SizeDelta().x, folded ? 10 : 90);
        Get<Button>("Separator")->OnClick().Invoke();
    }
}

TEST_F(WidgetsTest, ATutorialLocksAndHearsOnlyTheRowsThatItMeans) {
    WriteContent("Row.asset.yaml", "type: FunnelUISelectableReference");
    Show(R"(
- { name: AB, components: { Button: {}, FunnelUIButton: { _reference: Row } } }
- { name: ABC, components: { Button: {}, FunnelUIButton: { _reference: Row } } })");
    // Both buttons share one reference asset and differ by the id given here. The ids are chosen
    // so that one contains the other.
    for (const char* id : {"AB", "ABC"}) UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*Get(id), 0, id);
    const auto row = Assets::Load<FunnelUISelectableReference>("Row");
    row->IsAListElement = true;
    row->ListSelectionType = ListSelectionType::ExactId;
    row->ElementIdInList = "AB";
    // The lock is set on the shared asset, yet with ExactId it must reach AB alone; a match by
    // content would lock ABC too.
    row->Interactable.SetValue(false);
    EXPECT_FALSE(Get<Button>("AB")->Interactable());
    EXPECT_TRUE(Get<Button>("ABC")->Interactable());

    int clicks = 0;
    row->ButtonClicked.Subscribe([&] { ++clicks; }).AddTo(Get("AB"));
    // This click comes from a row that does not match under ExactId and must not be counted. Under
    // IdContains the same click counts, since ABC contains AB: one click in total.
    Get<Button>("ABC")->OnClick().Invoke();
    row->ListSelectionType = ListSelectionType::IdContains;
    Get<Button>("ABC")->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

// The list item that the rows below are bound to; its id is what the tutorial's reference is
// compared with.
struct ListedAirline final : ViewModel {
    VIEW_MODEL(ListedAirline);
    explicit ListedAirline(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

// As the game's rows do, it tells the tutorial's wrappers under it which item it shows each time it is bound.
class ListedAirlineRow final : public PXHReactiveViewHolder {
    REFLECTED(ListedAirlineRow, PXHReactiveViewHolder);

    void BindData(const AnyModel& item) override {
        // The item must hold a ListedAirline, as the result of Get is used without a check. The id
        // is handed on at each bind, since a row is reused for other items.
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, AdapterPosition(), item.Get<ListedAirline>()->Id);
        PXHReactiveViewHolder::BindData(item);
    }
};
REFLECT(ListedAirlineRow);

// The rows are made before a lesson says which item it means, and a list sorted anew binds them to other items: the
// hint goes with its item to the row that shows it now.
TEST_F(WidgetsTest, AHintOnAListItemGoesWithItToTheRowThatShowsItNext) {
    WriteContent("Card.asset.yaml", "type: FunnelUISelectableReference");
    Show(R"(
- { name: First, components: { ListedAirlineRow: {} }, children: [{ name: Unlock, components: { Image: { _color: good }, Button: {}, FunnelUIButton: { _reference: Card } } }] }
- { name: Second, components: { ListedAirlineRow: {} }, children: [{ name: Unlock, components: { Image: { _color: good }, Button: {}, FunnelUIButton: { _reference: Card } } }] })");
    const Ref<ListedAirlineRow> first = Get<ListedAirlineRow>("First"), second = Get<ListedAirlineRow>("Second");
    const Ref<Image> firstButton = Get<Image>("First/Unlock"), secondButton = Get<Image>("Second/Unlock");
    // Bound before the reference names an item, so the buttons must react to the later change of
    // the reference and not just to their own binding.
    first->Bind(ListedAirline("vintara"));
    second->Bind(ListedAirline("zipwing"));
    const auto card = Assets::Load<FunnelUISelectableReference>("Card");
    card->IsAListElement = true;
    card->ListSelectionType = ListSelectionType::ExactId;
    card->ElementIdInList = "vintara";
    card->Hint.SetValue(true);
    // The hint's colour, compared right after the hint is set and with no frame run, so the first
    // colour of the blink is the one seen.
    const Color blinking{1, 0, 0, 1};
    EXPECT_EQ(firstButton->GetColor(), blinking);
    EXPECT_NE(secondButton->GetColor(), blinking);

    // Between these two binds both rows show zipwing and neither shows vintara. The hint must
    // outlast that gap and appear on the second row.
    first->Bind(ListedAirline("zipwing"));
    second->Bind(ListedAirline("vintara"));
    EXPECT_NE(firstButton->GetColor(), blinking) << "the row that showed it first lets it go";
    EXPECT_EQ(secondButton->GetColor(), blinking);
}

// The sweep plays while its object shows and sets out from its start at each showing; stopped, it leaves the light
// where it was.
TEST_F(WidgetsTest, AHighlightSweepsFromItsStartEachTimeItShows) {
    Show(R"(
- name: Glint
  active: false
  components:
    Image: {}
    AutoHighlightButtonAnimation: { _from: [0, 0.2, 0, 0], _to: [2, 0.2, 0, 0], _period: 2 })");
    const Ref<Image> glint = Get<Image>("Glint");
    const auto position = [&] { return glint->Values().GetVector("_Position"); };
    glint->GetSceneObject().SetActive(true);
    // The sweep covers 2 in 2 seconds, so two frames of 0.25 bring it to 0.5. Quarters are exact
    // in binary, which lets x be compared for equality.
    RunFrames(2, 0.25);
    EXPECT_EQ(position(), Vector4(0.5F, 0.2F, 0, 0));
    // Nine frames make 2.25 seconds, which is one whole period and 0.25 of the next.
    RunFrames(7, 0.25);
    EXPECT_EQ(position(), Vector4(0.25F, 0.2F, 0, 0)) << "round again";

    glint->GetSceneObject().SetActive(false);
    // While hidden the light must not move, or time spent hidden would shift it.
    RunFrames(2, 0.25);
    EXPECT_EQ(position(), Vector4(0.25F, 0.2F, 0, 0));
    glint->GetSceneObject().SetActive(true);
    RunFrames(2, 0.25);
    EXPECT_EQ(position(), Vector4(0.5F, 0.2F, 0, 0)) << "from the start again";

    // Stopping keeps the current 0.5; it neither goes back to the start nor runs on.
    glint->GetComponent<AutoHighlightButtonAnimation>()->HighlightAnimation(false);
    RunFrames(3, 0.25);
    EXPECT_EQ(position(), Vector4(0.5F, 0.2F, 0, 0));
}

// With no period the light stands still, at its start: the sweep a card starts by hand sets out from there as the one
// that starts with its object does.
TEST_F(WidgetsTest, AHighlightWithNoPeriodStandsAtItsStart) {
    // The second type is also found as a HighlightButtonAnimation below, so one body covers both.
    // The doubled braces are fmt's escape for a single one.
    for (const std::string_view sweep : {"HighlightButtonAnimation", "AutoHighlightButtonAnimation"}) {
        Show(fmt::format(R"(
- name: Glint
  components:
    Image: {{}}
    {}: {{ _animatedPosition: [9, 9, 0, 0], _from: [1, 0.2, 0, 0], _to: [2, 0.2, 0, 0] }})",
                         sweep));
        const Ref<Image> glint = Get<Image>("Glint");
        // The stored position is 9, 9 and _period is left out. The start must replace the stored
        // value even though there is no time to divide by.
        glint->GetComponent<HighlightButtonAnimation>()->HighlightAnimation(true);
        RunFrames(2, 0.25);
        EXPECT_EQ(glint->Values().GetVector("_Position"), Vector4(1, 0.2F, 0, 0)) << sweep;
    }
}

TEST(ReactiveCollectionHelper, AMatchingItemThatLeavesEndsTheStreamsSoFar) {
    using Item = Ptr<ReactiveProperty<int>>;
    // a and b pass the predicate, which wants a value above 0; other, at -1, does not.
    const Item a = Make<ReactiveProperty<int>>(1), b = Make<ReactiveProperty<int>>(2),
               other = Make<ReactiveProperty<int>>(-1);
    ReactiveCollection<Item> items;
    items.Add(a);
    items.Add(other);
    std::vector<int> seen;
    const Subscription watching = ReactiveCollectionHelper::ObserveItemPropertyIfExists(
                                      items, [](const Item& item) { return item->Value() > 0; },
                                      [](const Item& item) { return item->AsObservable(); })
                                      .Subscribe([&](int value) { seen.push_back(value); });
    // A matching item that joins is watched from then on and tells its value at once, which adds
    // the 2.
    items.Add(b);
    // An item that never matched may leave without ending anything: b's 3 still comes through.
    items.Remove(other);
    b->SetValue(3);
    // a did match, so its leaving ends b's stream as well, although b is still in the collection.
    // That is why the 4 is not seen.
    items.Remove(a);
    b->SetValue(4);
    EXPECT_EQ(seen, (std::vector{1, 2, 3}));
}

}  // namespace

}  // namespace paxhaven
