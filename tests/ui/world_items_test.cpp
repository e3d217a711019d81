/*
 * Checks what floats over the airport and what its popups show: bubbles, pins, switches and
 * counters, then some rules of the overview panels. A WorldItems test usually calls a controller,
 * which puts an element under UIElementDisplayer, and then counts the visible ones, since pooled
 * elements may stay there hidden. Time is driven by hand with RunFrames, often in quarter seconds,
 * so that lifetimes come out as whole numbers of frames. The later tests on plain functions and
 * models need no airport.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "airport/buildables/equipment.h"
#include "airport/building_test.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/vehicles/vehicle.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/settings/ui_settings.h"
#include "economy/wallet/currency_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "progression/pins/pin_model.h"
#include "progression/tutorial/game_interactions.h"
#include "support/engine_test.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/switches.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/simviews/aircraft_popup.h"
#include "ui/simviews/paxoverview/pax_overview_panels.h"
#include "ui/simviews/paxoverview/pax_overview_window_config.h"
#include "ui/simviews/random_pax.h"
#include "ui/simviews/ui_popup_pax_thought_panel.h"
#include "ui/widgets/switch_toggle.h"
#include "ui/worlditems/boarding_gate_texts.h"
#include "ui/worlditems/controllers/actor_controllers.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/elements/actor_bubbles.h"
#include "ui/worlditems/elements/buildable_signs.h"
#include "ui/worlditems/elements/builder_elements.h"
#include "ui/worlditems/elements/money_bubbles.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {
namespace {

// Shared helpers for tests that need a running airport with its displayer and controllers.
class WorldItems : public BuildingTest {
protected:
    template <class TElement>
    static int Shown() {
        // Matches by type, derived types included, so asking for UIElement counts whatever is
        // still showing.
        const auto elements = UIElementDisplayer::Instance()->GetComponentsInChildren<TElement>();
        return static_cast<int>(
            std::ranges::count_if(elements, [](const auto& element) { return element->IsVisible(); }));
    }

    static Ref<SceneObject> Add(const std::string& prefab) {
        // Placed under the displayer, where the game's own world items live.
        return Instantiate(Assets::Load<SceneObject>(prefab), UIElementDisplayer::Instance());
    }
};

TEST_F(WorldItems, APoolKeepsOnlyItsMaximumAndRefusesASecondRelease) {
    UIWorldItemPooler& pooler = UIWorldItemManager::Instance()->Pooler();
    const auto keepsTwo = Assets::Load<UIWorldItemIdentifier>("InfoBubbleItem");
    const std::array items{pooler.GetNew(keepsTwo), pooler.GetNew(keepsTwo), pooler.GetNew(keepsTwo)};
    // Released in the order 0, 1, 2. The pool has room for two, so the third is destroyed instead
    // of kept.
    for (const auto& item : items) pooler.Release(item);
    // A second release must throw: an item kept twice would later be handed to two users at once.
    EXPECT_THROW(pooler.Release(items[0]), std::logic_error);
    // The destroyed item is gone only after a frame; its Ref then tests false.
    RunFrames(1);
    EXPECT_FALSE(items[2]);
    // The item released last among those kept comes out first, so it is items[1] and not items[0].
    EXPECT_EQ(pooler.GetNew(keepsTwo), items[1]);
}

TEST_F(WorldItems, NothingIsLeftFloating) {
    const Ref<Buildable> shop = Spawn("newsstand", {0, 0, 14});
    // Asking twice shows which elements are shared. The closed sign and the builder bubble stay at
    // one for the same shop, while each earning gets its own, hence two.
    for (int repeat = 0; repeat < 2; ++repeat) {
        UIWorldItemBuildableCloseController::Instance()->BuildableClosedFeedback(shop, true);
        UIWorldItemMicroInformationBuilderController::Instance()->Show(shop);
        UIWorldItemMoneyEarningPaxController::Instance()->DisplayNewEarning(1500, {});
    }
    // Neither a building nor an amount: there is nothing to write, so the count of builder bubbles
    // stays at one.
    UIWorldItemMicroInformationBuilderController::Instance()->Show({}, 0);
    UIElementDisplayer::Instance()->ShowBuildableFocusHint(shop);
    // Hiding the hint of another building must leave the shop's hint alone.
    UIElementDisplayer::Instance()->HideBuildableFocusHint(Find("checkin_desk"));
    EXPECT_EQ(Shown<UIElementBuidableClosed>(), 1);
    EXPECT_EQ(Shown<MicroInformationBuilderBubble>(), 1);
    EXPECT_EQ(Shown<UIElementMoneyEarningFeedback>(), 2);
    EXPECT_EQ(Shown<UIElementBuildableFocusHint>(), 1);

    // The signs and the hint hang on the shop, the others on time. Five seconds, 20 frames of
    // 0.25, must clear both kinds.
    shop->Dismantle();
    RunFrames(20, 0.25);
    EXPECT_EQ(Shown<UIElement>(), 0);
}

// A vehicle's bubble stays three seconds after it was filled, the frame of the fill not counted, and goes on the next
// frame; a second fill starts its time again.
TEST_F(WorldItems, AVehiclesBubbleStaysThreeSecondsAfterItsLastFill) {
    const std::vector<Ref<Vehicle>> vehicles = FindObjectsOfType<Vehicle>();
    ASSERT_FALSE(vehicles.empty());
    UIWorldItemVehicleInfoController& bubbles = *UIWorldItemVehicleInfoController::Instance();
    // Filled between frames. The twelve frames that follow make up the three seconds, and the
    // thirteenth takes the bubble away.
    bubbles.ShowVehicleBubbleInfo(vehicles.front());
    RunFrames(12, 0.25);
    ASSERT_EQ(Shown<UIElementVehicleBubbleInfo>(), 1) << "shown on twelve frames of a quarter of a second";
    RunFrames(1, 0.25);
    EXPECT_EQ(Shown<UIElementVehicleBubbleInfo>(), 0);

    bubbles.ShowVehicleBubbleInfo(vehicles.front());
    RunFrames(8, 0.25);
    // Filled again after two seconds. Twelve more frames put it five seconds past the first fill,
    // so it could not still show if the time had not started anew.
    bubbles.ShowVehicleBubbleInfo(vehicles.front());
    RunFrames(12, 0.25);
    EXPECT_EQ(Shown<UIElementVehicleBubbleInfo>(), 1) << "filled again, it counts from then";
}

// A tutorial that switches vehicle selection off used to leave a tap on a vehicle free to open its bubble.
TEST_F(WorldItems, ATapOnAVehicleOpensItsBubbleOnlyWhileVehicleSelectionIsAllowed) {
    const std::vector<Ref<Vehicle>> vehicles = FindObjectsOfType<Vehicle>();
    ASSERT_FALSE(vehicles.empty());
    // A reference into the loaded asset, so a change here is what the vehicle reads on the tap.
    ReactiveProperty<bool>& allowed = Assets::Load<TruckSelectionInteraction>("TruckSelectionInteraction")->Authorized;
    for (const bool authorized : {false, true}) {
        allowed.SetValue(authorized);
        // The result says whether the tap was used up, not whether a bubble opened, so it is true
        // even while selection is switched off.
        EXPECT_TRUE(vehicles.front()->TrySelectByTap(false)) << "the tap is taken either way";
        RunFrames(2);
        EXPECT_EQ(Shown<UIElementVehicleBubbleInfo>(), authorized ? 1 : 0) << authorized;
    }
}

TEST_F(WorldItems, TheBuilderBubbleWritesThePriceInRedAndAnAmountInGreen) {
    const Ref<Buildable> shop = Spawn("newsstand", {0, 0, 14});
    const auto shownText = [] {
        for (const auto& bubble :
             UIElementDisplayer::Instance()->GetComponentsInChildren<MicroInformationBuilderBubble>())
            if (bubble->IsVisible()) return bubble->GetComponentInChildren<Text>()->GetText();
        // With no visible bubble the text is empty, and the comparisons then fail instead of
        // reading a hidden one.
        return std::string();
    };
    const auto& price = shop->Configuration()->Price();
    UIWorldItemMicroInformationBuilderController::Instance()->Show(shop);
    // Building costs money, so the price is written with its sign turned, in red and behind the
    // sign of its own currency.
    EXPECT_EQ(shownText(), TextIconSheet::GetCurrencySpriteTag(price.Currency()->GetCurrencyType()) +
                               "<color=#FF0C0C>" + Numbers::FormatNumberWithSeparator(-price.Value()) + "</color>");
    // Five seconds let the first bubble go, so that shownText cannot pick up its text in the next
    // check.
    RunFrames(20, 0.25);

    // Without a building the amount is written as it is: a gain in dollars, with a plus and in
    // green.
    UIWorldItemMicroInformationBuilderController::Instance()->Show({}, 1500);
    EXPECT_EQ(shownText(),
              TextIconSheet::GetDollarSpriteTag() + "<color=#3CFF2DFF>+</color> <color=#3CFF2DFF>1,500</color>");
}

TEST_F(WorldItems, TheBuilderBubbleFadesAsItDriftsAndThenGoesBackToItsPool) {
    const auto config = Assets::Load<MicroUIConfig>("MicroUIConfig");
    UIWorldItemMicroInformationBuilderController::Instance()->Show({}, 1500);
    // Kept by reference, because once the bubble has faded it can no longer be found by being
    // visible.
    Ref<MicroInformationBuilderBubble> shown;
    for (const auto& bubble : UIElementDisplayer::Instance()->GetComponentsInChildren<MicroInformationBuilderBubble>())
        if (bubble->IsVisible()) shown = bubble;
    ASSERT_TRUE(shown);
    constexpr float kFrame = 0.01F;
    // Rounded, not cut off: a quotient such as 0.5 / 0.01 may come out just under 50 in floating
    // point, and cutting would lose a frame.
    const auto framesOf = [](float seconds) { return RoundToInt(seconds / kFrame); };
    // Runs through the whole opening animation and then half of the display time, which is when
    // the fade takes place.
    RunFrames(framesOf(config->MicroInfoBuilderAnimationDuration() + config->MicroInfoBuilderDisplayTime() / 2),
              kFrame);
    // Half way, its fade, eased as the engine's are, has taken three quarters of it.
    EXPECT_NEAR(shown->GetComponent<CanvasGroup>()->Alpha(), 0.25F, 0.05F);
    // Two frames beyond the end absorb the rounding of the two counts. An inactive object, and not
    // just a transparent one, shows that the bubble was put away.
    RunFrames(framesOf(config->MicroInfoBuilderDisplayTime() / 2) + 2, kFrame);
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_FALSE(shown->GetSceneObject().ActiveSelf());
}

TEST_F(WorldItems, AHygieneBubbleTellsDirtFromCleaningByItsGlyphAsWellAsItsColour) {
    const Ref<Buildable> kiosk = Spawn("coffee_kiosk", {-4, 0, 12}), bins = Spawn("recycling_bins", {2, 0, 14});
    // The test rests on one building that dirties and one that cleans, so their signs are checked
    // first.
    ASSERT_LT(UIElementHygieneBubble::ValueOf(*kiosk), 0);
    ASSERT_GT(UIElementHygieneBubble::ValueOf(*bins), 0);
    // The glyph and the colour of each building's bubble, the first shown alone, so that the second may take its
    // bubble back from the pool.
    std::map<std::string, std::pair<std::string, Color>> looks;
    auto& controller = *UIWorldItemHygieneBubbleController::Instance();
    // The bins come twice. The second time their bubble may be the one that has just served the
    // kiosk, and the new entry overwrites the first: a glyph or colour left over from the kiosk
    // would then make the two looks equal.
    for (const auto& buildable : {bins, kiosk, bins}) {
        controller.ShowHygieneBubble(true, buildable);
        RunFrames(2);
        for (const auto& bubble : UIElementDisplayer::Instance()->GetComponentsInChildren<UIElementHygieneBubble>()) {
            if (!bubble->IsVisible()) continue;
            for (const auto& image : bubble->GetComponentsInChildren<Image>())
                if (!image->Icon().empty())
                    looks[buildable->BuildableId()] = {image->Icon(),
                                                       bubble->GetComponentInChildren<Text>()->GetColor()};
        }
        controller.ShowHygieneBubble(false, buildable);
        RunFrames(2);
    }
    // Checked before the lookups, as operator[] would quietly add an empty look for a missing
    // building and let the comparisons pass.
    ASSERT_EQ(looks.size(), 2);
    EXPECT_NE(looks["coffee_kiosk"].first, looks["recycling_bins"].first);
    EXPECT_NE(looks["coffee_kiosk"].second, looks["recycling_bins"].second);
}

TEST_F(WorldItems, APinShowsOnItsOwnSideWhileItsModelAgrees) {
    // Has sent nothing yet when the pin is shown; the pin does not wait for a first word.
    Subject<bool> mayShow;
    const PinModel model(3, "exterior/buildable/fuel_depot", "depot-1", nullptr, nullptr, {});
    const auto pin = Make<PooledPinModel>(model, nullptr, mayShow);
    // The same pin is asked for with both values of the flag, and it shows for true alone.
    UIWorldItemPinController::Instance()->ShowPin(pin, false);
    EXPECT_EQ(Shown<UIElementPooledPin>(), 0);
    UIWorldItemPinController::Instance()->ShowPin(pin, true);
    EXPECT_EQ(Shown<UIElementPooledPin>(), 1);
    // The model's refusal takes down a pin that already stands, with no frame in between.
    mayShow.OnNext(false);
    EXPECT_EQ(Shown<UIElementPooledPin>(), 0);
}

TEST_F(WorldItems, ASwitchActsOnlyOnTheBuildingThatItShows) {
    const auto first = Spawn<Equipment>("newsstand", {0, 0, 14}), second = Spawn<Equipment>("newsstand", {10, 0, 14});
    const Ref<SceneObject> object = Add("ui/widgets/switch");
    const auto binding = object->AddComponent<EquipmentOpenCloseSwitchToggle>();
    SwitchToggle& toggle = *object->GetComponent<SwitchToggle>();
    binding->Initialize(first);
    // Closes the first shop, which must stay closed when the switch is handed over to the second.
    toggle.OnClick();
    binding->Initialize(second);
    EXPECT_TRUE(first->IsClosed());
    // Two clicks close the second shop and open it again, while the first stays as it is.
    toggle.OnClick();
    toggle.OnClick();
    binding->OnPopupClosed();
    // After the popup has closed the binding has let go of its building. This click would close
    // the second shop if it had not.
    toggle.OnClick();
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
}

TEST_F(WorldItems, ACounterTellsOnlyTheValuesThatItAccepts) {
    AssignCounter& counter = *Add("ui/equipmentpopups/assign_counter")->GetComponent<AssignCounter>();
    std::vector<float> told;
    counter.Setter = [&](float value) { told.push_back(value); };
    counter.Validator = [](float value) { return value != 3; };
    // The range is 1 to 5 and the start is 2. Neither this call nor the start value is told to the
    // setter.
    counter.Initialize(1, 5, 2, 1);
    // Would give 3, which the validator refuses: nothing is told and the value stays 2.
    counter.Increase(1);
    // 12 is held to the maximum, 5, and told as that; at the maximum the plus button goes dead.
    counter.Increase(10);
    EXPECT_FALSE(counter.GetSceneObject().Find("Plus")->GetComponent<Button>()->Interactable());
    // -5 is held to 1, the next step gives 2, and the last decrease is refused by its callback. So
    // the setter hears 5, 1 and 2.
    counter.Decrease(10);
    counter.Increase(1);
    counter.SetCanDecreaseCallback([] { return false; });
    counter.Decrease(1);
    EXPECT_EQ(told, (std::vector<float>{5, 1, 2}));
}

// A shop's coin to collect its takings and a finished works' tick stand side by side in the hall, both round buttons
// over the airport: the coins are gold, as money is, with their sign dark enough on it to read, and the tick keeps the
// green of a thing done, so that neither is taken for the other at a glance.
TEST_F(WorldItems, ACoinToCollectIsGoldAndAWorksTickGreen) {
    // The hue in degrees, from 0 to 360. For gold at 1, 0.8, 0 the span is 1 and the red branch
    // gives 6.8, which fmod brings to 0.8, so 48 degrees. Adding 6 keeps reds that lean to blue
    // from turning negative. A grey has no hue and gets -1, which lies outside every range below.
    const auto hue = [](const Color& c) {
        const float top = std::max({c.r, c.g, c.b}), span = top - std::min({c.r, c.g, c.b});
        if (span <= 0) return -1.0F;
        // Comparing floats for equality holds here, since top is a copy of one of the three.
        const float sector = top == c.r   ? std::fmod((c.g - c.b) / span + 6, 6.0F)
                             : top == c.g ? (c.b - c.r) / span + 2
                                          : (c.r - c.g) / span + 4;
        return sector * 60;
    };
    // The colour's lightness as the eye weighs it. The channels are made linear first, because
    // their stored values do not grow evenly with light.
    const auto luminance = [](const Color& c) {
        const auto linear = [](float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); };
        return 0.2126F * linear(c.r) + 0.7152F * linear(c.g) + 0.0722F * linear(c.b);
    };
    struct Case {
        const char* prefab;
        const char* button;
        float leastHue, mostHue;
    };
    for (const Case& test : {Case{"ui/worlditems/items/shop_earnings", "button", 35, 55},
                             Case{"ui/worlditems/items/tap_to_leave", "Collect", 35, 55},
                             Case{"ui/worlditems/items/construction_timer", "Open", 100, 170}}) {
        const Ref<SceneObject> button = Add(test.prefab)->Find(test.button);
        ASSERT_TRUE(button) << test.prefab;
        const Color face = button->GetComponent<Button>()->TargetGraphic()->GetColor();
        const Color sign = button->Find("face/icon")->GetComponent<Image>()->GetColor();
        EXPECT_THAT(hue(face), testing::AllOf(testing::Ge(test.leastHue), testing::Le(test.mostHue))) << test.prefab;
        const float one = luminance(face), other = luminance(sign);
        // The contrast between sign and face: 1 for equal lightness and 21 for black on white.
        // Taking the larger over the smaller makes it work for a dark sign as well as for a light
        // one.
        EXPECT_GE((std::max(one, other) + 0.05F) / (std::min(one, other) + 0.05F), 3.0F) << test.prefab;
    }
}

TEST_F(WorldItems, TheGateUsesTheDaysWholeClockAndTheBestGradeSmiles) {
    // A time after noon is used so that a twelve-hour clock, which would write 3:30, fails.
    EXPECT_EQ(
        BoardingGatePaxCountObservableReactiveText::Describe(0, 120, DateTime(2026, 3, 2, 15, 30).ToUnixSeconds()),
        "Boarding at 15:30");
    const auto config = Assets::Load<PaxOverviewWindowConfig>("PaxOverviewWindowConfig");
    // The two ends of the scale, 1 and -1, must map to the best and the worst grade. Grades from
    // the top down to B share a face, but F has another.
    EXPECT_EQ(config->GetRankingByValue(1), Ranking::APlus);
    EXPECT_EQ(config->GetRankingByValue(-1), Ranking::F);
    EXPECT_EQ(config->GetFace(Ranking::APlus), config->GetFace(Ranking::B));
    EXPECT_NE(config->GetFace(Ranking::APlus), config->GetFace(Ranking::F));
}

// A walking passenger's thought, on a loaded machine whose picture lags: a tap where the player saw it finds it at
// each place it was drawn over the last moments, the latest of them where two overlap, while it stands still as well
// as after it moved on, and no longer once the lag has passed since it was drawn there.
TEST(DrawnTrail, ATapFindsAThoughtWhereverItWasDrawnWithinThePicturesLag) {
    // The cases ask at 11.0 for a place last drawn at 10.2, so they hold only for a lag of at
    // least 0.8 seconds.
    const double lag = FocusableSceneObject::PictureLagSeconds;
    DrawnTrail trail;
    // A place is x, y, width and height, with the time it was drawn. This one covers x from 100 to
    // 160 and y from 100 to 130.
    trail.Keep({100, 100, 60, 30}, 10.0);
    trail.Keep({101, 100, 60, 30}, 10.2);  // a pixel on: it stood still, drawn there until now
    trail.Keep({140, 100, 60, 30}, 10.5);  // walked on, over part of where it stood
    trail.Keep({300, 200, 60, 30}, 11.0);
    struct Case {
        Vector2 point;
        double now;
        // The time at which the thought was last drawn over the point, or nothing when the tap
        // misses.
        std::optional<double> drawn;
    };
    // The point 150, 110 lies in both the first place and the third, which begins at x 140, and
    // the later time wins. The times near the end of the lag keep 0.01 away from it on either
    // side, so that rounding cannot decide a case.
    const Case cases[] = {
        {{110, 110}, 11.0, 10.2},          // where it stood
        {{150, 110}, 11.0, 10.5},          // where it stood and walked on: the later
        {{320, 210}, 11.0, 11.0},          // where it is now
        {{250, 150}, 11.0, std::nullopt},  // between two places, where it never was
        {{110, 110}, 10.19 + lag, 10.2},   // as the lag runs out
        {{110, 110}, 10.21 + lag, std::nullopt},
        {{150, 110}, 10.21 + lag, 10.5},
        {{320, 210}, 11.01 + lag, std::nullopt},
    };
    for (const Case& each : cases)
        EXPECT_EQ(trail.LastDrawnOver(each.point, each.now), each.drawn)
            << each.point.x << "," << each.point.y << " at " << each.now;
    // Drops the places older than the lag, those up to 10.5, and returns true because the one from
    // 11.0 is left. Once that has run out too, the answer is false.
    EXPECT_TRUE(trail.Forget(10.6 + lag));
    EXPECT_EQ(trail.LastDrawnOver({150, 110}, 10.6 + lag), std::nullopt);
    EXPECT_EQ(trail.LastDrawnOver({320, 210}, 10.6 + lag), 11.0);
    EXPECT_FALSE(trail.Forget(11.01 + lag));
}

TEST(PaxOverview, ComplaintsComeFirstAndRareThoughtsNotAtAll) {
    // Shares are taken of 100 passengers and the limit is 5 percent. The two Density rows, 4 each,
    // fall short alone but are added up to 8 across their places, while Luxury, with 4, is
    // dropped.
    const auto thoughts = PaxOverviewThoughtsPanel::Summarize({{"a", "Food", "Gate", 4, 30},
                                                               {"a", "Comfort", "Gate", 4, 10},
                                                               {"a", "CheckIn", "CheckIn", 0, 6},
                                                               {"a", "Density", "Gate", 0, 4},
                                                               {"b", "Density", "Security", 0, 4},
                                                               {"b", "Luxury", "Gate", 1, 4}},
                                                              100, 0.05F);
    std::vector<std::string> order;
    for (const PaxThoughtShare& thought : thoughts) order.push_back(thought.Target);
    // The thoughts rated 0 come first, the larger share leading, 8 before 6. Among the others the
    // smaller share leads, Comfort with 10 before Food with 30.
    EXPECT_EQ(order, (std::vector<std::string>{"Density", "CheckIn", "Comfort", "Food"}));
}

TEST(PaxOverview, TheWeekBeginsOnMonday) {
    const DateTime monday(2026, 3, 9);
    // One flight lands a second before Monday begins and one right at its start, so the pair pins
    // the border down.
    const PaxOverviewFlights flights{{.TheoreticalLandingStartTime = monday.ToUnixSeconds() - 1},
                                     {.TheoreticalLandingStartTime = monday.ToUnixSeconds()}};
    EXPECT_EQ(PaxOverviewHeader::OfThisWeek(flights, monday).size(), 1U);
    EXPECT_EQ(PaxOverviewHeader::OfThisWeek(flights, DateTime(2026, 3, 15, 23)).size(), 1U);
    // Late on the Sunday before, the week is the one that began on the 2nd. Both flights count,
    // also the one still to come on the 9th: a landing ahead is not cut off here.
    EXPECT_EQ(PaxOverviewHeader::OfThisWeek(flights, DateTime(2026, 3, 8, 23)).size(), 2U);
}

TEST(RandomPax, OneSeedGivesOneIdentity) {
    // Two objects built one after the other must agree, so the identity comes from the seed and
    // not from a generator that moves on between them.
    EXPECT_EQ(RandomPax(7, true).IdText, RandomPax(7, true).IdText);
    EXPECT_NE(RandomPax(7, true).IdText, RandomPax(8, true).IdText);
    EXPECT_EQ(RandomPax(7, false).IdText.size(), 121U);
}

// Needs the engine and the panel's prefab but no airport, unlike the tests above.
class PassengerPopupDrawer : public EngineTest {};

TEST_F(PassengerPopupDrawer, ItsTabPullsItOutLitAndItFoldsBackWhereItWasAuthored) {
    const Ref<SceneObject> drawer = Instantiate(Assets::Load<SceneObject>("ui/simviews/thought_panel"));
    const Ref<UIPopupPaxThoughtPanel> panel = drawer->GetComponent<UIPopupPaxThoughtPanel>();
    RectTransform& place = *drawer->GetComponent<RectTransform>();
    Toggle& tab = *drawer->Find("Tab")->GetComponent<Toggle>();
    const Ref<SceneObject> holder = drawer->Find("Thoughts");
    const Image& sign = *drawer->Find("Tab/Sign")->GetComponent<Image>();
    // Read before anything moves, since folding back is measured against the place the prefab
    // gives. Were it the origin, the open and folded places could not be told apart.
    const Vector2 folded = place.AnchoredPosition();
    ASSERT_NE(folded, Vector2(0, 0)) << "folded, it lies under the popup";

    // Turning the tab on drives the whole drawer; the checks follow at once, with no frame run.
    tab.SetIsOn(true);
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(place.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(sign.GetColor(), Colors::YellowColor);

    // Closed from the panel this time, not from the tab, so the tab has to be switched off along
    // with the rest.
    panel->CloseThoughtPanel();
    EXPECT_FALSE(tab.IsOn());
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(place.AnchoredPosition(), folded);
    EXPECT_EQ(sign.GetColor(), Color::White());
}

TEST(AircraftPopupTimer, AStepInTheNeutralWhiteFillsOrangeAndAnyOtherInItsOwnColour) {
    // White counts as neutral within a small tolerance: an alpha of 0.9999999 still fills orange,
    // while 0.99 is far enough off to be kept as a colour of its own. A plain comparison would
    // miss the second case.
    const struct {
        Color status, fill;
    } cases[] = {
        {Color::White(), Colors::WarningOrange},
        // As a colour worked out by arithmetic comes out, a hair under opaque white.
        {{1, 1, 1, 0.9999999F}, Colors::WarningOrange},
        {{1, 1, 1, 0.99F}, {1, 1, 1, 0.99F}},
        {{0, 1, 0, 1}, {0, 1, 0, 1}},
    };
    for (const auto& [status, fill] : cases)
        EXPECT_EQ(AircraftPopupTimer::FillColourFor(status), fill) << status.ToHex();
}

TEST(AircraftPopupTimer, AStepWithNothingToCountShowsAnEmptyBar) {
    // 90 of 180 fills half. With a maximum of 0 a bare division would give no number for 0 and
    // infinity for 3, so both must come out as an empty bar.
    const struct {
        double progress, max;
        float fill;
    } cases[] = {{90, 180, 0.5F}, {180, 180, 1}, {0, 0, 0}, {3, 0, 0}};
    for (const auto& [progress, max, fill] : cases)
        EXPECT_EQ(AircraftPopupTimer::FillAmountFor(progress, max), fill) << progress << " of " << max;
}

}  // namespace
}  // namespace paxhaven
