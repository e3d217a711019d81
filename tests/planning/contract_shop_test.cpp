/*
 * Exercises the contract shop, its signing popup and the week timeline inside a booted game. Many
 * tests build offers by altering a saved contract row, hand them to UI objects found through the
 * UI manager, and then read texts, colours, money or callbacks. Licences, signed contracts,
 * dollars and experience live in managers that the tested code reads by itself, so a test sets
 * them there and does not pass them in. Changes to the sort criteria are published at the end of a
 * frame and the popup needs frames too, which is why such steps call RunFrames before they check.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/config_images.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/reactive/models/model_holder.h"
#include "planning/shop/contract_shop_sorting.h"
#include "planning/shop/contract_shop_view_models.h"
#include "planning/shop/ui_contract_popup.h"
#include "planning/shop/ui_contract_shop.h"
#include "planning/shop/ui_contract_sign_button.h"
#include "planning/timeline/ui_timeline.h"
#include "progression/licences/licence_screen_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "simulation/core/game_date.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

// Offers from this fixture share their airline, aircraft model, flight count and signing payment,
// and differ in id, services and slot, so a difference between two results comes from what the
// test varied.
class ContractShop : public RunningGameTest {
protected:
    // The frames after Boot let the screens come up before a test looks for their parts.
    ContractShop() {
        Boot();
        RunFrames(3);
    }

    // Dereferences what the manager returns, so the part has to exist already; there is no
    // fallback for a missing one.
    template <class T>
    static T& Part() {
        return *UIManager::Instance()->Get<T>();
    }

    /// A Coralwing offer that asks for those services, and nothing else.
    static Ptr<ContractInfo> Offer(const std::string& id, const std::vector<std::string>& services = {},
                                   SlotTime slot = SlotTime::ALL) {
        // The airline and aircraft model are borrowed from the first available contract, which
        // keeps them valid in the loaded game data. At least one contract must therefore be on
        // offer.
        ContractInfoRow terms = ContractManager::Instance()->GetAvailableContracts()[0]->Save();
        ContractInfoRow row{.ContractId = id,
                            .AirlineId = terms.AirlineId,
                            .ContractType = ContractType::Charter,
                            .AircraftModelName = terms.AircraftModelName,
                            .SlotTime = slot,
                            .FlightCount = 2,
                            .PaymentSigning = 1000};
        // A service row repeats the id of its contract, so the id given here must be the one that
        // the contract itself carries.
        for (const std::string& service : services) row.NecessaryServices.push_back({id, service});
        return ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(row));
    }

    // Goes through the real button: the contract must be set before the attempt, and the result
    // tells whether it was signed. The button keeps the contract afterwards, until the next
    // SetContract.
    static bool Sign(const Ptr<ContractInfo>& contract) {
        Part<UIContractSignButton>().SetContract(contract);
        return Part<UIContractSignButton>().TrySignContract();
    }
};

// The five taps run on the same sort holder, so a criterion tapped earlier goes on settling ties
// for a later one. A tap expects the order that the whole history of taps gives, not that of its
// own criterion alone.
TEST_F(ContractShop, TheCriterionChangedLastDecidesFirst) {
    const ContractShopModels models = {{Offer("a", {}, SlotTime::PM), ContractState::Signable, 300},
                                       {Offer("b", {}, SlotTime::AM), ContractState::Planned, 300},
                                       {Offer("c", {}, SlotTime::PM), ContractState::Signable, 100}};
    ContractShopSortGroupHolder& sorts = Part<ContractShopSortGroupHolder>();
    // Holds the latest published criteria, so that they can be read after a frame without a
    // callback.
    const auto criteria = ToReactiveProperty(sorts.SortParams());
    using enum ContractShopSortType;
    // Worked through: Reward ascending puts c (100) before a and b (300). SlotTime then puts b
    // (AM) first and leaves c before a by reward. Reward again turns to descending: b and a tie at
    // 300 and the slot puts b first. A further tap returns to ascending, not to none: c, then b
    // and a by slot. Flight last puts the planned b behind the two signable offers, with c still
    // before a by reward.
    const std::pair<ContractShopSortType, std::string> taps[] = {
        {Reward, "cab"}, {SlotTime, "bca"}, {Reward, "bac"}, {Reward, "cba"}, {Flight, "cab"}};
    for (const auto& [type, expected] : taps) {
        sorts.SetToNextDirection(type);
        // The holder publishes its criteria at the end of a frame; without this frame the sort
        // below would still use those of the previous tap.
        RunFrames();
        std::string order;
        for (const auto& model : SortContracts(models, criteria.Value())) order += model.Info->Id();
        EXPECT_EQ(order, expected) << ToString(type);
    }
}

// Here the criteria are passed straight to SortContracts, without the holder, so that the None
// direction can be tried as well as an empty list.
TEST_F(ContractShop, NewAircraftComeFirstOnlyWhileNoCriterionIsChosen) {
    // Copies a whole available contract and changes the id and the new-aircraft flag, so the three
    // offers are equal in slot and in the rest of their terms.
    const auto offer = [](const std::string& id, bool newAircraft) {
        ContractInfoRow row = ContractManager::Instance()->GetAvailableContracts()[0]->Save();
        row.ContractId = id;
        row.IsNewModel = newAircraft;
        return Ptr<ContractInfo>(ContractInfo::LoadFromSerializer(row));
    };
    const ContractShopModels models = {{offer("a", false), ContractState::Signable, 300},
                                       {offer("b", true), ContractState::Signable, 100},
                                       {offer("c", true), ContractState::Signable, 300}};
    using enum ContractShopSortType;
    using enum ContractShopSortDirection;
    // With no criterion, or one whose direction is None, the new b and c come before a. Reward
    // ascending gives b (100), then a and c, which tie at 300; descending gives a, c, b, so the
    // tie is not turned round with the direction. Under SlotTime all three tie, yet the new
    // aircraft get no preference and the order is a, b, c.
    const struct {
        ContractShopSortParams criteria;
        std::string expected;
    } cases[] = {
        {{}, "bca"},
        {{{Reward, None}}, "bca"},
        {{{Reward, Ascending}}, "bac"},
        {{{Reward, Descending}}, "acb"},
        {{{SlotTime, Ascending}}, "abc"},
    };
    for (const auto& [criteria, expected] : cases) {
        std::string order;
        for (const auto& model : SortContracts(models, criteria)) order += model.Info->Id();
        // An empty list has no first criterion to name, hence the separate word for it.
        EXPECT_EQ(order, expected) << (criteria.empty() ? "none" : ToString(criteria[0].first));
    }
}

// A shop that opens at the end of a frame fills its list in the next, which is the first to draw it.
TEST_F(ContractShop, TheSortsComeAtOnceToAShopThatOpensAndTheirChangesOnceAFrameAtItsEnd) {
    ContractShopSortGroupHolder& sorts = Part<ContractShopSortGroupHolder>();
    std::vector<ContractShopSortParams> heard;
    // Subscribing calls back at once with the current criteria, which is the first entry in the
    // list.
    const Subscription listening =
        sorts.SortParams().Subscribe([&heard](const ContractShopSortParams& criteria) { heard.push_back(criteria); });
    ASSERT_EQ(heard.size(), 1U);
    sorts.SetToNextDirection(ContractShopSortType::Reward);
    sorts.SetToNextDirection(ContractShopSortType::SlotTime);
    // Two taps within one frame have told the subscriber nothing yet.
    EXPECT_EQ(heard.size(), 1U);
    RunFrames();
    // Both taps arrive as a single notification: two entries in total, not three.
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_NE(heard.back(), heard.front());
}

/// A lesson's order: the shop's own, backwards.
struct Backwards final : IRecyclerViewOverrideSorting {
    // The list is taken by value, so the reversal works on a copy and the caller's models keep
    // their order.
    ContractShopModels OverrideSort(ContractShopModels list) const override {
        std::ranges::reverse(list);
        return list;
    }
};

// A lesson's order reaches the shop through its list, and each change of it has the shop built again whole, once.
TEST_F(ContractShop, ALessonsOrderHoldsOverTheShopsOwnUntilItIsTakenBack) {
    // Given in the order a, b, which the sorter must hand back untouched while no override is set.
    const ContractShopModels models = {{Offer("a"), ContractState::Signable, 300},
                                       {Offer("b"), ContractState::Signable, 200}};
    const auto order = [&](const FunnelRecyclerViewSortController& sorter) {
        std::string ids;
        for (const auto& model : sorter.OverrideSorting(models)) ids += model.Info->Id();
        return ids;
    };
    FunnelRecyclerViewSortController& sorter = Part<FunnelRecyclerViewSortController>();
    // Unlike the sort criteria, the refresh signal does not fire on subscribing: the count is
    // still expected to be 1 after the first override.
    int refreshes = 0;
    const Subscription counting = sorter.ForceRefresh().Subscribe([&refreshes] { ++refreshes; });
    EXPECT_EQ(order(sorter), "ab");

    const Backwards backwards;
    const auto list = Assets::Load<FunnelUIListReference>("ContractShopList");
    // The value is the address of a local object. Setting it back to null further down also keeps
    // the list from pointing at that object once the test is over.
    list->OverrideSortingMethod.SetValue(&backwards);
    EXPECT_EQ(order(sorter), "ba");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Part<ContractShopDataSetChangeHolder>().GetTriggerValue()) << "the list is built again whole";

    list->OverrideSortingMethod.SetValue(nullptr);
    EXPECT_EQ(order(sorter), "ab");
    // Taking the order back is a change like setting it, so the shop is told to build again a
    // second time.
    EXPECT_EQ(refreshes, 2);
}

// A heading runs the action of the model it shows; one without an action takes the click and does nothing.
TEST_F(ContractShop, ASortHeadingRunsItsModelsActionIfItHasOne) {
    UIContractShop& shop = Part<UIContractShop>();
    shop.Display(false);
    // The headings need their models before the search, which recognises them by the type of the
    // model that they hold.
    RunFrames(2);
    Ref<ModelHolder> heading;
    for (const Ref<ModelHolder>& holder : shop.GetComponentsInChildren<ModelHolder>(Inactive::Include))
        if (holder->Model().Is<ContractShopSortViewModel>() && holder->GetComponentInChildren<Button>())
            heading = holder;
    // Stops the test here, since the lines below dereference the heading.
    ASSERT_TRUE(heading) << "no sort heading in the shop";
    const Ref<Button> button = heading->GetComponentInChildren<Button>();
    // Both rounds use the same heading, so the second also shows that a new model's action
    // replaces the lack of one.
    for (const bool withAction : {false, true}) {
        SCOPED_TRACE(withAction ? "with an action" : "without one");
        int runs = 0;
        ContractShopSortViewModel model;
        if (withAction) model.OnClick = [&runs] { ++runs; };
        heading->SetModel(model);
        // In the round without an action the click reaches an empty OnClick, and no exception
        // shows that it is not called blindly.
        EXPECT_NO_THROW(button->OnClick().Invoke());
        EXPECT_EQ(runs, withAction ? 1 : 0);
    }
}

// An icon's background tells whether the service is lacking, and the licences obtained here decide
// which ones are.
TEST_F(ContractShop, WhatIsLackingShowsFirstAndTheLastIconStandsForWhatDoesNotFit) {
    const ContractShopViewModelFactory& factory = Part<ContractShopViewModelFactory>();
    // Four of the five services asked for below get their licence; luggage is left without one on
    // purpose.
    for (const char* id : {"faro_fuel", "faro_catering", "faro_inspection", "faro_cabin_cleaning"})
        LicenceScreenManager::Instance()->FindLicence(id)->Restore({id, LicenceState::Obtained});
    const auto shown = factory.GetRequiredServiceViewModelList(
        *Offer("all", {"fuel", "catering", "inspection", "cabin_cleaning", "luggage"}));
    // Five services go into four icons: luggage first because it is lacking, two of the licensed
    // ones, and a last icon that stands for the remaining two. Luggage is named last in the offer,
    // so its first place comes from the sorting and not from the order given.
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown[0].Icon, UiIconNamed("SP_Icon_Luggage"));
    EXPECT_EQ(shown[0].BackgroundColor, Theme::GetColor("bad"));
    EXPECT_EQ(shown[3].Icon, UiIconNamed("SP_Icon_MoreServices"));
    // Both services behind the last icon are licensed, so it does not take the colour of something
    // lacking.
    EXPECT_NE(shown[3].BackgroundColor, Theme::GetColor("bad"));

    // A lost licence is lacking too: signing waits for it.
    LicenceScreenManager::Instance()->FindLicence("faro_fuel")->Restore({"faro_fuel", LicenceState::Lost});
    const auto lost = factory.GetRequiredServiceViewModelList(*Offer("lost", {"fuel"}));
    ASSERT_EQ(lost.size(), 1U);
    EXPECT_EQ(lost[0].BackgroundColor, Theme::GetColor("bad"));
    // The sign button must agree with the icon: a lost licence refuses the contract just as one
    // that was not obtained.
    EXPECT_FALSE(Sign(Offer("lost_signed", {"fuel"})));
}

// Two refusals frame the successful signings, one for a missing licence and one for a missing
// slot. The totals at the end cover both, so a refusal that paid or added something would show
// there.
TEST_F(ContractShop, SigningPaysOnceAndARefusalChangesNothing) {
    // Reads the balance anew at each call; a stored number would miss the payments.
    const auto money = [] { return CurrencyManager::GetAmount(CurrencyType::Dollar); };
    const std::int64_t before = money();
    EXPECT_FALSE(Sign(Offer("unlicensed", {"fuel"})));

    // Read from the game and not written out, so the test goes on filling exactly the unlocked
    // slots if their number changes.
    const int slots = PlayerContractManager::Instance().UnlockedPlanningSlotsAmount();
    for (int slot = 0; slot < slots; ++slot) {
        EXPECT_TRUE(Sign(Offer(fmt::format("fits_{}", slot))));
        // The popup closes over a few frames, and a second tap on its button would sign the contract again.
        EXPECT_FALSE(Part<UIContractSignButton>().GetSceneObject().ActiveSelf());
        // Shown again by hand, as otherwise the next round's check could pass on the deactivation
        // left by this one.
        Part<UIContractSignButton>().GetSceneObject().SetActive(true);
    }
    EXPECT_FALSE(Sign(Offer("no_slot")));

    EXPECT_EQ(PlayerContractManager::Instance().SignedContracts().Count(), slots);
    // A signed offer pays its 1000 once: with three slots the balance would grow by 3000, and the
    // two refused offers add nothing.
    EXPECT_EQ(money(), before + 1000 * slots);
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience(), 20) << "only the airline's first contract earns any";
}

// A button that waits for a licence looks locked and names that licence over it before any tap. The popup shows the
// next contract on the same button, which looks as it should again once nothing is missing; hidden, as over a contract
// already signed, it leaves no note behind.
TEST_F(ContractShop, TheSignButtonNamesTheLicenceItWaitsFor) {
    UIContractSignButton& button = Part<UIContractSignButton>();
    SceneObject& sign = button.GetSceneObject();
    // The note hangs beside the button under their common parent, not inside it. Hiding the button
    // therefore does not hide the note, and the button has to clear it itself.
    const Ref<SceneObject> note = sign.Parent()->Find("LicenceNeeded");
    const Ref<SceneObject> faceObject = sign.Find("face");
    // Both are looked up by name and dereferenced below, so a renamed object ends the test here.
    ASSERT_TRUE(note && faceObject);
    const Ref<Image> face = faceObject->GetComponent<Image>();
    // Taken before any contract is set, as the unlocked look to compare with.
    const Color signColor = face->GetColor();
    sign.SetActive(true);

    button.SetContract(Offer("unlicensed", {"fuel"}));
    EXPECT_TRUE(note->ActiveSelf());
    EXPECT_THAT(note->GetComponent<Text>()->GetText(), testing::HasSubstr("Fuel licence"));
    EXPECT_NE(face->GetColor(), signColor);
    // After the first, the count of the others, in as many words as they are.
    const auto noteFor = [&](const char* id, std::vector<std::string> services) {
        button.SetContract(Offer(id, std::move(services)));
        return note->GetComponent<Text>()->GetText();
    };
    // The first lacking service is named and the rest are counted: two lacking leave one, written
    // as a word; three lacking leave 2, written as a figure with a plural.
    EXPECT_EQ(noteFor("two_unlicensed", {"fuel", "catering"}), "Needs the Fuel licence and one more licence");
    EXPECT_EQ(noteFor("three_unlicensed", {"fuel", "catering", "inspection"}),
              "Needs the Fuel licence and 2 more licences");

    // An offer without services lacks nothing, so the same button must drop both the note and the
    // locked colour left by the offer before.
    button.SetContract(Offer("licensed"));
    EXPECT_FALSE(note->ActiveSelf());
    EXPECT_EQ(face->GetColor(), signColor);

    // The button is hidden before the contract is set, so the note must stay away even though the
    // fuel licence is lacking.
    sign.SetActive(false);
    button.SetContract(Offer("unlicensed_again", {"fuel"}));
    EXPECT_FALSE(note->ActiveSelf());
}

// A flight is paid its passengers' charge rounded to the dollar: the column of all the flights is what they are paid
// together, as the per-flight column times the flights, not the charge of all their seats rounded once.
TEST_F(ContractShop, TheEarningsOfAllTheFlightsAddUpToWhatEachFlightIsPaid) {
    // The odd price per passenger is what makes the two ways of rounding differ. With 31 seats,
    // for example, a flight charges 427.8, paid as 428, and four flights come to 1712; rounding
    // the charge of all the seats once would give 1711.
    ContractInfoRow terms = ContractManager::Instance()->GetAvailableContracts()[0]->Save();
    terms.ContractId = "odd_cents";
    terms.ContractType = ContractType::Charter;
    terms.FlightCount = 4;
    terms.PaymentPerTakeOff = 1800;
    terms.PaymentPerPax = 13.8;
    terms.NecessaryServices.clear();
    const Ptr<ContractInfo> contract = ContractInfo::LoadFromSerializer(terms);
    const int seats = contract->GetAircraftModel()->Pax();
    // Guards the test's own numbers: with 30 seats the charge is exactly 414, both ways agree, and
    // the checks below could not tell them apart.
    ASSERT_NE(std::lround(4 * 13.8 * seats), 4 * std::lround(13.8 * seats)) << seats << " seats round alike both ways";
    Part<UIContractPopup>().Show(contract);
    RunFrames(2);
    // Finds a figure by the name of its text object, the column, and that of the direct parent,
    // the line. A figure that is not found reads "none", which fails the comparison instead of
    // crashing.
    const auto figure = [](std::string_view line, std::string_view column) {
        for (const Ref<Text>& text : Part<UIContractPopup>().GetComponentsInChildren<Text>(Inactive::Include)) {
            const SceneObject& object = text->GetSceneObject();
            if (object.Name() == column && object.Parent() && object.Parent()->Name() == line) return text->GetText();
        }
        return std::string("none");
    };
    const int paid = static_cast<int>(std::lround(13.8 * seats));
    EXPECT_THAT(figure("paxCharge", "flight"), testing::HasSubstr(Numbers::FormatNumberWithSeparator(paid)));
    EXPECT_THAT(figure("paxCharge", "contract"), testing::HasSubstr(Numbers::FormatNumberWithSeparator(4 * paid)));
    EXPECT_THAT(figure("total", "flight"), testing::HasSubstr(Numbers::FormatNumberWithSeparator(1800 + paid)));
    // In the example of 31 seats a flight totals 1800 + 428 = 2228 and the contract 8912.
    EXPECT_THAT(figure("total", "contract"), testing::HasSubstr(Numbers::FormatNumberWithSeparator(4 * (1800 + paid))));
}

// A regular contract's terms count its days, one flight on each, and say so in full under the mouse; a charter, planned
// flight by flight, has no such days: its line of days is left out, and the mouse is told why.
TEST_F(ContractShop, TheTermsCountARegularContractsDaysAndLeaveThemOutOfACharters) {
    // The expected texts are whole sentences, so a change of wording in the popup has to be made
    // here too.
    struct Case {
        ContractType type;
        std::string line, hint;
        bool lineShown;
    };
    // The charter first: the same popup then shows the regular contract, whose line must come back.
    const std::vector<Case> cases = {
        {ContractType::Charter, "Days, one flight each: -",
         "A charter is not flown daily: you plan each of its flights.", false},
        {ContractType::Regular, "Days, one flight each: 4",
         "Planned once, it flies every day at the same time, for 4 days in a row.", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(ToString(each.type));
        ContractInfoRow terms = ContractManager::Instance()->GetAvailableContracts()[0]->Save();
        terms.ContractId = "days_" + ToString(each.type);
        terms.ContractType = each.type;
        terms.FlightCount = each.type == ContractType::Regular ? 1 : 3;
        // With one flight in the regular contract, the 4 set here is the number of days that both
        // of its texts must give.
        terms.RegularContractDurationInWeeks = each.type == ContractType::Regular ? 4 : 1;
        Part<UIContractPopup>().Show(ContractInfo::LoadFromSerializer(terms));
        RunFrames(2);
        // The text named last, within the objects named before it, each within the one before.
        const auto text = [](std::vector<std::string_view> path) -> Ref<Text> {
            // Walks up from a text with the wanted name and ticks off the outer names from the
            // innermost outwards. For flights, Hint, label it starts at a label, climbs to Hint
            // and then to flights, passing over objects with other names in between.
            for (const Ref<Text>& text : Part<UIContractPopup>().GetComponentsInChildren<Text>(Inactive::Include)) {
                if (text->GetSceneObject().Name() != path.back()) continue;
                auto name = std::next(path.rbegin());
                for (const SceneObject* object = text->GetSceneObject().Parent(); object && name != path.rend();
                     object = object->Parent())
                    if (object->Name() == *name) ++name;
                // Every name was met on the way up; otherwise the search goes on with the next
                // text.
                if (name == path.rend()) return text;
            }
            return {};
        };
        const Ref<Text> line = text({"flights", "detail"});
        const Ref<Text> hint = text({"flights", "Hint", "label"});
        ASSERT_TRUE(line);
        EXPECT_EQ(line->GetText(), each.line);
        // For the charter the line still exists and holds a dash but is inactive, so the search
        // has to include inactive objects.
        EXPECT_EQ(line->GetSceneObject().ActiveSelf(), each.lineShown);
        ASSERT_TRUE(hint) << "no label under the mouse";
        EXPECT_EQ(hint->GetText(), each.hint);
        // Closed, with frames to finish, before the next contract is shown on the same popup.
        Part<UIContractPopup>().Close();
        RunFrames(2);
    }
}

// Days are counted from the game's starting date, so 6 is the last day of that week and 7 the
// first of the next.
TEST_F(ContractShop, TheWeekTimelineTellsOfEachNewDateOnceAndFollowsToday) {
    const DateTime monday = GameDate::Current().Date().Value().Date();
    // Today is put on the last day of the week, so that a single day more crosses into the next
    // one.
    GameDate::Current().Set(monday.AddDays(6).ToUnixSeconds());
    RunFrames();
    const Ref<UITimeline> timeline =
        Instantiate(Assets::Load<UITimeline>("planning/timeline/timeline"), UIManager::Instance());
    timeline->Initialize(monday.AddDays(6));
    timeline->Refresh();
    timeline->SetEnabled(true);
    std::vector<double> days;
    // Subscribed after the set-up, so the list holds the changes made below and not the initial
    // selection.
    const Subscription changes = timeline->OnSelectedDayChanged().Subscribe(
        [&] { days.push_back((timeline->SelectedDate() - monday).TotalDays()); });

    // An earlier week opens on its last day (-1), a later one on its first (7), and the current
    // one on today (6). The weeks are counted from today's week, not from the one shown, as both
    // zeros return to 6.
    for (const int week : {-1, 0, 1, 0}) timeline->NavigateToWeek(week);
    // That Sunday is day 6, already selected, so it must add no entry to the list.
    timeline->SelectDay(DayOfWeek::Sunday);
    GameDate::Current().Set(monday.AddDays(7).ToUnixSeconds());
    RunFrames();
    // Six steps give five entries: four from the weeks, none from the repeated Sunday, and a last
    // 7 when today moves on and the selection follows.
    EXPECT_EQ(days, (std::vector<double>{-1, 6, 7, 6, 7}));
}

}  // namespace

}  // namespace paxhaven
