/*
 * Boots the whole game on a small set of written airlines and drives their partnership rules
 * through the real managers. Each test starts from a fixture that writes the content, starts the
 * application and slips the test airlines into the game data before the game is ready. Tests then
 * act through the player's airline manager, contracts, flights, wallet and windows, and read back
 * state, texts or saved rows. Several restart the game halfway, so what they check afterwards
 * comes from the save. Player objects belong to one run of the game, so they are looked up again
 * after a restart.
 */
#include <gmock/gmock.h>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/ramp_planning.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/flight_penalty_computer.h"
#include "airlines/scoring/flight_report.h"
#include "airlines/unlock/airline_pass_list.h"
#include "airlines/unlock/ui_airline_unlock_list.h"
#include "airlines/unlock/ui_airline_unlock_objective_item.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/numbers/numbers.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/tables/airline_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/framework/navigation/ui_utils.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/airline_unlock_condition_tooltip.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

namespace {

// Entries with "use" inherit another entry and override single fields, so shut_air keeps
// open_air's model, contract type and first contract reward. The pass thresholds are increments:
// 100, 150 and 250 put ranks 1, 2 and 3 at totals of 100, 250 and 500. Ranks 1 and 2 form the
// first segment and rank 3 the second. A contract has exactly one flight, so a single flight ends
// it. The tests' expected numbers come from these values, so a change here has to be carried into
// them.
constexpr char kAirlines[] = R"(
test_jet: { type: AircraftModel, id: test_jet, name: TestJet, haulType: ShortHaul, pax: 100 }
test_prop: { type: AircraftModel, id: test_prop, name: TestProp, haulType: ShortHaul, pax: 40 }
# The same model, as content that shows its only livery in the hangar.
hangar_prop: { type: AircraftModel, use: test_prop, hangarLivery: shut_prop_paint }
shut_prop_paint: { type: Livery, labels: [LiveryData], id: shut_prop_paint, liveryType: default_livery, airline: shut_air, aircraftModelReference: test_prop }
open_paint: { type: Livery, labels: [LiveryData], id: open_paint, liveryType: default_livery, airline: open_air, aircraftModelReference: test_jet }
open_air:
  type: Airline
  id: open_air
  shortId: OPN
  haulTypes: Short
  paxSatisfaction: { pointsTotal: 100 }
  firstContractSignedExperienceReward: 30
  defaultAircraftModels: [test_jet]
  aircraftModelProbabilities: [{ aircraftModel: test_jet, probability: 1 }]
  contractTypeProbabilities: [{ contractType: Charter, probability: 1 }]
  slotTimeProbabilities: [{ slotTime: ALL, probability: 1 }]
  minFlightsPerContractCharter: 1
  maxFlightsPerContractCharter: 1
shut_air:
  use: open_air
  id: shut_air
  shortId: SHT
  unlockPriceFirstAirport: 700
  unlockCurrencyFirstAirport: Dollar
  unlockExperienceReward: 40
  unlockConditionsFirstAirport:
    - { type: GlobalSatisfactionUnlockData, id: satisfy, variable: 80 }
    - { type: SignContractsWithOtherAirlineUnlockData, id: sign, variable: 2, otherAirline: open_air }
    - { type: AircraftTypeCertifiedUnlockData, id: certify, variable: 1, aircraftTypeNeeded: short_haul }
  unlockConditionsSubsequentAirports: [{ type: PlayerLevelReachedObjectiveData, id: level, variable: 20 }]
open_pass:
  type: AirlinePassConfig
  id: open_pass
  airline: open_air
  segments: [{ RankStart: 1, RankEnd: 2 }, { RankStart: 3, RankEnd: 3 }]
  levelThresholds: [{ increment: 100 }, { increment: 150 }, { increment: 250 }]
  rewards:
    - { rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 500 } }
    - { rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 600 } }
    - { rewardType: Experience, experienceReward: { amount: 1 } }
shut_pass: { use: open_pass, id: shut_pass, airline: shut_air }
# An airline that the airport gains during play.
late_air: { use: open_air, id: late_air, shortId: LAT }
late_pass: { use: open_pass, id: late_pass, airline: late_air }
late_paint: { type: Livery, labels: [LiveryData], id: late_paint, liveryType: default_livery, airline: late_air, aircraftModelReference: test_jet }
# A pass that no airline flies, whose one rank gives an airline.
gift_pass: { use: open_pass, id: gift_pass, rewards: [{ rewardType: Airline, airlineReward: { assetReward: shut_air } }] }
)";

/// The real game, with one airline that is open from the start and one that is not.
class Partnerships : public EngineTest {
protected:
    // The content file must exist before the application starts. It is written only here and not
    // in Boot, because Reboot relies on it still being there after the restart.
    Partnerships() {
        WriteContent("test_airlines.assets.yaml", kAirlines);
        Boot();
    }

    // Does the start in two waits with the test content added between them. It is shared by the
    // constructor and Reboot, since the lists in the game data are filled anew with each run and
    // need the test entries again.
    static void Boot() {
        using Status = GameInitializationStatus;
        Application::Start();
        // The frame limit ends the wait if loading never finishes, so a broken start shows up as
        // failed expectations and not as a test that hangs.
        for (int frame = 0; frame < 4000 && !Status::ContentLoaded().Value(); ++frame) RunFrames();
        // The passes and their airlines go in after the real content has loaded and before the
        // game reports ready, so that the player's airline data is built with them. Added before
        // loading, they would have no loaded content to join; added after the game is ready, they
        // would need a further initialization, as late_air does below.
        for (const char* name : {"open_pass", "shut_pass"}) {
            const auto pass = Assets::Load<AirlinePassConfig>(name);
            GameData::Get().AllAirlinePasses.push_back(pass);
            GameData::Get().AllAirlines.Add(pass->GetAirline());
        }
        GameData::Get().AllAircraftModels.push_back(Assets::Load<AircraftModel>("test_jet"));
        // Faro is given just the two test airlines, so that counts of offers, badges and unlocked
        // airlines do not depend on the real content.
        const AirportAirlines::IdsByAirport both = {{"faro_airport", {"open_air", "shut_air"}}};
        GameDataInitializer::Instance()->UpdateAirlinesInfo(both, both, both);
        for (int frame = 0; frame < 4000 && !Status::GameReady().Value(); ++frame) RunFrames();
        RunFrames(3);
    }

    // Ends the running game and starts it again from its save. Any pointer to an airline, pass or
    // contract taken before this call belongs to the old run, which is why tests go through Open
    // and Shut again afterwards.
    void Reboot() {
        Restart();
        Boot();
    }

    static PlayerAirlineManager& Manager() { return *PlayerAirlineManager::Instance(); }
    static Ptr<PlayerAirline> Open() { return Manager().GetAirlinePlayerDataInCurrentAirport("open_air"); }
    static Ptr<PlayerAirline> Shut() { return Manager().GetAirlinePlayerDataInCurrentAirport("shut_air"); }
    // Returns a snapshot of the list, so an earlier result does not grow when new contracts are
    // offered. Tests that take the first element rely on at least one offer being there, which
    // open_air supplies from the start.
    static std::vector<Ptr<ContractInfo>> Offers() { return ContractManager::Instance()->GetAvailableContracts(); }
    static std::int64_t Money() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }
    // The badge tree gives a stream of changes; turning it into a property lets the test read the
    // current count without keeping a subscription.
    static int Badges() {
        return ToReactiveProperty(Assets::Load<NotificationBadgeTreeElement>("AirlineTotalBadges")
                                      ->ObserveNotificationValueChange("faro_airport"))
            .Value();
    }
};

// Ownership can come from two sources: a default model of an open airline, as test_jet is for
// open_air, or a livery in the player's inventory. A livery that the model names as its hangar
// livery does not count as the second.
TEST_F(Partnerships, AModelIsOwnedThroughALiveryOtherThanTheOneTheHangarShows) {
    const Ref<AircraftModel> jet = Assets::Load<AircraftModel>("test_jet");
    const Ref<AircraftModel> prop = Assets::Load<AircraftModel>("test_prop");
    const Ref<Livery> paint = Assets::Load<Livery>("shut_prop_paint");
    // The livery has to be among the game's liveries for the model's check to find it. Being
    // listed is not enough to own the model, as the check on the prop just below shows while the
    // inventory is still empty.
    GameData::Get().AllAircraftLiveries.push_back(paint);
    EXPECT_TRUE(AircraftModelExtensions::IsUnlocked(*jet));  // a default model of an open airline
    EXPECT_FALSE(AircraftModelExtensions::IsUnlocked(*prop));

    PlayerInventory::Get().Aircraft->Add(*paint);
    EXPECT_TRUE(AircraftModelExtensions::IsUnlocked(*prop, *Shut()->GetAirline()));
    EXPECT_TRUE(AircraftModelExtensions::IsUnlocked(*prop));
    // hangar_prop inherits test_prop's id and differs only in naming shut_prop_paint as its hangar
    // livery. The same owned livery therefore unlocks one and not the other.
    EXPECT_FALSE(AircraftModelExtensions::IsUnlocked(*Assets::Load<AircraftModel>("hangar_prop")));
}

// Walks shut_air's three conditions to completion across a restart, then buys it and restarts
// again to check what was saved. The certificate condition is already met at the start, so only
// satisfaction and the two signed contracts are left to earn.
TEST_F(Partnerships, AnAirlineIsBoughtOnceItsConditionsAreMetAndTheirProgressIsSaved) {
    EXPECT_EQ(Manager().GetAllUnlockedAndActive(), std::vector{Open()});
    // Broadcasting the signing event moves the condition without really signing, so the offer
    // stays available. This is the first of the two contracts with open_air that the condition
    // needs.
    Messenger::Broadcast(MessengerEvents::ContractSignedByPlayer, *Offers()[0]);
    Manager().ModifySatisfactionDebug(78.5F);
    // The text drops the fraction: 78.5 reads as 78 and is not rounded up to 79.
    EXPECT_EQ(Shut()->FindObjective("satisfy")->ProgressToString(), "78");
    // 78.5 + 1.5 reaches the required 80 exactly, and then satisfaction falls to 70. The condition
    // keeps its best progress, so it stays met although the live value is now below the target.
    Manager().ModifySatisfactionDebug(1.5F);
    Manager().ModifySatisfactionDebug(-10);

    Reboot();
    EXPECT_EQ(Manager().GlobalSatisfaction().Value(), 70);
    // After the restart one signed contract of two is on record, so this alone holds the airline
    // back. The second broadcast completes it, which also proves that the first one was saved.
    EXPECT_FALSE(Shut()->IsUnlockable().Value());
    Messenger::Broadcast(MessengerEvents::ContractSignedByPlayer, *Offers()[0]);
    EXPECT_TRUE(Shut()->IsUnlockable().Value()) << "neither the later fall nor the terms of other airports count";
    EXPECT_EQ(Badges(), 1);

    // One dollar short of the price of 700, the purchase is refused though the conditions are met.
    // With 1500 it goes through and leaves 800, the amount checked after the restart.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 699);
    EXPECT_FALSE(Manager().TryUnlock(Shut()));
    CurrencyManager::SetAmount(CurrencyType::Dollar, 1500);
    // The count is taken before the purchase, because the newly opened airline brings its own
    // contract offers at once.
    const std::size_t offers = Offers().size();
    EXPECT_TRUE(Manager().TryUnlock(Shut()));
    // A repeated purchase is refused. Were it to go through, the price would be taken twice and
    // the balance below would be 100 in place of 800.
    EXPECT_FALSE(Manager().TryUnlock(Shut()));
    EXPECT_GT(Offers().size(), offers);
    EXPECT_EQ(Badges(), 0);

    Reboot();
    EXPECT_EQ(Money(), 800);
    EXPECT_EQ(Manager().GetAllUnlockedAndActive().size(), 2U);
    // The unlock reward of 40 arrives in two places, the new airline's pass and the player's own
    // experience, and both are saved.
    EXPECT_EQ(Shut()->PassExperience().Value(), 40);
    EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience(), 40);
}

// A replay of the time away saves each condition once, at its last progress.
TEST_F(Partnerships, AReplayKeepsOneRowPerConditionAtItsLastProgress) {
    const std::int64_t now = GameDate::Now();
    // With a result set and the simulation run, progress made from here on is collected in the
    // pending result. The calls come in this order so that there is a result to collect into.
    LightSimulation::SetResult(Make<SimulationResult>(0));
    LightSimulation::RunSimulations(now - 600, now, {}, false);
    SimulationResult* replay = LightSimulation::PendingResult();
    ASSERT_TRUE(replay);
    Manager().ModifySatisfactionDebug(40);
    Manager().ModifySatisfactionDebug(5);
    // The two changes give 40 and then 45, yet there is one row, which holds the last value. The
    // other conditions did not move, so they have no row.
    ASSERT_EQ(replay->AirlineObjectivesToUpdate.size(), 1U);
    EXPECT_EQ(replay->AirlineObjectivesToUpdate[0].ObjectiveId, "satisfy");
    EXPECT_EQ(replay->AirlineObjectivesToUpdate[0].Progress, 45);
}

// Pass experience earned during a replay is written with the airline's row when the replay ends.
TEST_F(Partnerships, AReplayQueuesThePassInPlaceOfSavingIt) {
    const std::int64_t saved = Open()->PassExperience().Value();
    const std::int64_t now = GameDate::Now();
    LightSimulation::SetResult(Make<SimulationResult>(0));
    LightSimulation::RunSimulations(now - 600, now, {}, false);
    SimulationResult* replay = LightSimulation::PendingResult();
    ASSERT_TRUE(replay);
    // The live value rises at once, while the row read from the save further down still holds the
    // old experience and no extra segment. Being listed in the pending result is what marks the
    // airline for writing later.
    Open()->UpdatePassExperience(50);
    Open()->UpdatePassExtraSegments(1);
    EXPECT_EQ(Open()->PassExperience().Value(), saved + 50);
    EXPECT_TRUE(replay->PlayerAirlinesToUpdate.contains("open_air"));
    const auto rows = Saved<AirlineTables>().RequestAirlines();
    const auto row = std::ranges::find(rows, "open_air", &PlayerAirlineRow::AirlineId);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->PassExperience, saved);
    EXPECT_EQ(row->ExtraSegments, 0);
}

// The sprite of the currency follows the price straight on, on the card and in its confirmation.
TEST_F(Partnerships, ALockedCardShowsItsPriceWithTheCurrencySprite) {
    UIManager::Instance()->OpenAirlineUnlockScreen(false);
    RunFrames(10);
    const Ref<UIAirlineUnlockList> window = FindObjectOfType<UIAirlineUnlockList>();
    ASSERT_TRUE(window);
    // The expected text is built from the sprite index of the currency, so the test holds when the
    // icon sheet is arranged differently. It has no space between number and sprite.
    const std::string expected = "700" + TextIconSheetExtensions::ToSpriteTag(
                                             CurrencyManager::GetInfo(CurrencyType::Dollar)->SpriteAtlasIndex());
    int prices = 0;
    // Inactive objects are searched as well, because the confirmation's price need not be on show
    // while the list is. The count of two then makes sure that both places were really found and
    // compared.
    for (const Ref<Text>& text : window->GetSceneObject().GetComponentsInChildren<Text>(Inactive::Include)) {
        if (!text->GetText().starts_with("700")) continue;
        EXPECT_EQ(text->GetText(), expected);
        ++prices;
    }
    EXPECT_EQ(prices, 2);
}

// The same progress of 78.5 out of 80 is written twice: the row shows 78/80 and the tooltip that a
// tap on it opens shows 78.5/80.
TEST_F(Partnerships, AConditionsTooltipShowsItsExactProgressWhereTheRowRoundsIt) {
    Manager().ModifySatisfactionDebug(78.5F);
    const Ref<SceneObject> row =
        Instantiate(Assets::Load<SceneObject>("airlines/unlock/condition"), UIElementDisplayer::Instance());
    row->GetComponent<UIAirlineUnlockObjectiveItem>()->Init(Shut()->FindObjective("satisfy"));
    PointerEvent tap;
    row->GetComponent<Button>()->OnPointerClick(tap);
    // The view model is held here for the rest of the test, since the cast below yields a plain
    // pointer into it that must not outlive it.
    const auto shown = TooltipManager::Instance().GetTooltipViewModel().Value();
    const auto* tooltip = dynamic_cast<const AirlineUnlockConditionTooltipViewModel*>(shown.get());
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->AmountText, "78.5/80");
    const auto texts = row->GetComponentsInChildren<Text>(Inactive::Include);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) { return Contains(text->GetText(), "78/80"); }));
}

// A window hides by its canvas or by its group and leaves its buttons enabled: the tooltip of one of them still goes
// with it, at the end of that frame, and no tap catcher stays behind.
TEST_F(Partnerships, AConditionsTooltipGoesWithTheWindowThatHidesItsRowWhicheverWay) {
    const Ref<SceneObject> window =
        Instantiate(Assets::Load<SceneObject>("airlines/unlock/condition"), UIElementDisplayer::Instance());
    const Ref<Canvas> canvas = window->AddComponent<Canvas>();
    const Ref<CanvasGroup> group = window->AddComponent<CanvasGroup>();
    window->GetComponent<UIAirlineUnlockObjectiveItem>()->Init(Shut()->FindObjective("satisfy"));
    // Each case hides and shows the same row in its own way. The loop shows the row again at the
    // end of a case, so the next one starts from a visible row.
    const struct {
        const char* how;
        std::function<void(bool)> show;
    } cases[] = {{"by its canvas", [&](bool shown) { canvas->SetEnabled(shown); }},
                 {"by its group", [&](bool shown) { Canvases::SetActive(group, shown); }}};
    TooltipManager& tooltips = TooltipManager::Instance();
    for (const auto& [how, show] : cases) {
        PointerEvent tap;
        window->GetComponent<Button>()->OnPointerClick(tap);
        ASSERT_TRUE(tooltips.GetTooltipViewModel().Value()) << how;
        // Frames pass while the row is visible to show that the tooltip does not close by itself;
        // otherwise its absence after hiding would prove nothing.
        RunFrames(2);
        EXPECT_TRUE(tooltips.GetTooltipViewModel().Value()) << how << ": it stays while its window shows";
        show(false);
        RunFrames(1);
        EXPECT_FALSE(tooltips.GetTooltipViewModel().Value()) << how;
        show(true);
        RunFrames(1);
        EXPECT_FALSE(tooltips.GetTooltipViewModel().Value()) << how << ": it does not come back";
    }
}

// Follows the experience through its limits: none for a locked airline, a stop at the end of the
// open segment, and a stop at the last rank once the next segment is open.
TEST_F(Partnerships, ThePassStopsAtItsOpenSegmentAndEachRewardIsCollectedOnce) {
    // Looked up on each call, because the test restarts the game and a stored pass would belong to
    // the run before it.
    const auto pass = [] { return Open()->PassData(); };
    // Only the first contract pays its 30 experience. 30 + 69 is 99, one short of rank 1, and one
    // more makes the 100 it needs. If the second contract paid too, rank 1 would already be
    // reached after the 69.
    Open()->LogNewContract();
    Open()->LogNewContract();
    Shut()->UpdatePassExperience(100);
    EXPECT_EQ(Shut()->PassExperience().Value(), 0);
    Open()->UpdatePassExperience(69);
    EXPECT_EQ(pass()->PassCurrentRank().Value(), 0);
    Open()->UpdatePassExperience(1);
    EXPECT_EQ(pass()->PassCurrentRank().Value(), 1);
    EXPECT_EQ(pass()->GetExperienceRatioToRank(1), 0.5F);

    Open()->UpdatePassExperience(9000);
    // The first segment ends with rank 2, at 100 + 150 = 250, and experience beyond that is
    // dropped. Both reached ranks now wait for collection, which gives the two badges.
    EXPECT_EQ(Open()->PassExperience().Value(), 250) << "an airline that a new game starts with has one segment open";
    EXPECT_EQ(Badges(), 2);
    const std::int64_t before = Money();
    // Rank 2 is collected ahead of rank 1, so the order is free. After the restart rank 1 is still
    // waiting and rank 2 is not.
    pass()->PassRewardByLevel()[2]->Collect();
    EXPECT_EQ(Money(), before + 600);

    Reboot();
    EXPECT_TRUE(pass()->PassRewardByLevel()[1]->ToCollect().Value());
    EXPECT_FALSE(pass()->PassRewardByLevel()[2]->ToCollect().Value());
    // The extra segment opens rank 3. Five ranks are then granted, but the pass has only one left,
    // so the experience stops at 250 + 250 = 500.
    Open()->UpdatePassExtraSegments(1);
    Manager().GiveAirlinePassRanks(*Open()->GetAirline(), 5);
    EXPECT_EQ(Open()->PassExperience().Value(), 500);
    EXPECT_TRUE(pass()->Completed().Value() && pass()->PassRewardByLevel()[3]->ToCollect().Value());
}

// Brings the pass to rank 1 and checks the three states a reward can be in before collection, then
// how the list orders ranks and segments.
TEST_F(Partnerships, ThePassListPutsAShutSegmentBeforeItsFirstRankAndARankIsCollectedOnce) {
    const Ptr<PlayerAirline> open = Open();
    open->LogNewContract();
    open->UpdatePassExperience(70);
    const Ptr<AirlinePassData> pass = open->PassData();
    std::vector<Ptr<AirlinePassRewardModel>> rewards;
    // The last argument says whether the rank lies in an open segment. The highest reachable rank
    // is 2, so rank 3 gets false and becomes locked, while rank 2 is merely not reached yet.
    for (const auto& [rank, reward] : pass->PassRewardByLevel())
        rewards.push_back(Make<AirlinePassRewardModel>(pass, reward, open->GetMaxCurrentRank() >= rank));
    using Status = AirlinePassRewardStatus;
    ASSERT_EQ(rewards.size(), 3U);
    EXPECT_EQ(rewards[0]->Status(), Status::ReadyToCollect);
    EXPECT_EQ(rewards[1]->Status(), Status::NotCollectable);
    EXPECT_EQ(rewards[2]->Status(), Status::Locked) << "beyond the open segment";

    const auto segment =
        Make<AirlinePassSegmentModel>(open, 1, 3, 3, 100, open->GetAirline()->UnlockCurrencyFirstAirport());
    EXPECT_EQ(segment->Status(), AirlinePassSegmentStatus::Locked) << "no other airport of the player's offers it";
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    for (const ViewTypeItem& item : AirlinePassRankViewModelFactory::BuildList(rewards, {segment}, {}))
        rows.emplace_back(item.Item.Get<IStableId>()->StableId(), item.ViewType);
    // A segment and its first rank share the id "3", so only the view type tells the two rows
    // apart. The segment's row, of type 4, comes first.
    const std::vector<std::pair<std::string, std::uint32_t>> expected = {{"1", 2}, {"2", 1}, {"3", 4}, {"3", 0}};
    EXPECT_EQ(rows, expected);

    const std::int64_t before = Money();
    rewards[0]->Collect();
    // The second call pays nothing and logs one error. The balance therefore rises by 500 once,
    // and the single error shows that the refusal was noticed.
    rewards[0]->Collect();
    EXPECT_EQ(Money(), before + 500);
    EXPECT_EQ(TakeErrors().size(), 1U) << "the second is refused";
    EXPECT_TRUE(pass->PassRewardByLevel()[1]->IsCollected().Value());
}

// The overview's card of the next rank collects its reward once, however often it is tapped before it moves on; a
// rank that gives an airline keeps its card's pictures but still shows its own rank, gauge and experience.
TEST_F(Partnerships, ARankCardCollectsOnceAndShowsItsRankWhateverItsReward) {
    const Ptr<PlayerAirline> open = Open();
    open->LogNewContract();
    open->UpdatePassExperience(70);
    const Ptr<AirlinePassData> pass = open->PassData();
    const auto card = Make<AirlinePassRankItemModel>(pass, AirlinePassRankItemStatus::ReadyToCollect,
                                                     pass->PassRewardByLevel()[1], 0, 1);
    const std::int64_t before = Money();
    EXPECT_TRUE(card->CollectUpdateItemStatus());
    // The return value tells the card whether it may move on: true for the collection that paid,
    // false for the repeated tap.
    EXPECT_FALSE(card->CollectUpdateItemStatus());
    EXPECT_EQ(Money(), before + 500);
    EXPECT_EQ(TakeErrors().size(), 1U) << "the second is refused";

    // This pass is built directly from its config and is not attached to a player's airline, which
    // is enough to bind the card.
    const auto gifts = Make<AirlinePassData>(Assets::Load<AirlinePassConfig>("gift_pass"), 0);
    const Ref<AirlinePassRankItem> item =
        Instantiate(Assets::Load<AirlinePassRankItem>("ui/progression/airline_profile/next_rank_item"));
    item->Bind(Make<AirlinePassRankItemModel>(gifts, AirlinePassRankItemStatus::AirlineUnlocked,
                                              gifts->PassRewardByLevel()[1], 1234, 0.5F));
    ASSERT_TRUE(item->Model());
    const auto text = [&](const char* name) {
        // Looks the text up by its object's name, inactive ones included. A missing object gives
        // "?", which fails the comparison with a readable value.
        for (const Ref<Text>& each : item->GetSceneObject().GetComponentsInChildren<Text>(Inactive::Include))
            if (each->GetSceneObject().Name() == name) return each->GetText();
        return std::string("?");
    };
    EXPECT_EQ(text("rank"), "1");
    EXPECT_THAT(text("needed"), testing::HasSubstr("1,234"));
}

// Flies three contracts with different wear and compares the change each makes to the
// relationship, then checks the totals after a restart.
TEST_F(Partnerships, TheLastFlightEndsItsContractAndComfortIsGradedAllOrNothing) {
    const auto fly = [](float wear) {
        const Ptr<ContractInfo> contract = Offers()[0];
        PlayerContractManager::Instance().AddSignedContract(*contract);
        const auto flight = Make<CommercialFlight>("ramp", contract, GameEngine::GetTime() + 86'400);
        RampPlanning planning;
        planning.AddNewFlightsToPlanning({flight});
        // All three kinds of wear get the same value, and before the penalties are processed, so
        // that the contract's end is graded on it.
        flight->RunwayWear = flight->TaxiwayWear = flight->RampWear = wear;
        FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
        Manager().UpdateRelationshipIfNeeded(*flight);
        // The second call for the same flight must change nothing. The three contracts and 600
        // passengers counted at the end, 200 for each flight, would not come out if it ended the
        // contract again.
        Manager().UpdateRelationshipIfNeeded(*flight);
        return PlayerContractManager::Instance().GetContractSaveById(contract->Id());
    };
    PlayerAirlineManager::AddRelationship(Open(), 20, "A gift");
    const auto smooth = fly(0);
    EXPECT_EQ(smooth->GetState(), contracts::ContractState::Succeeded);
    EXPECT_EQ(Open()->Relationship().Value(), 20 + smooth->RelationshipChange);

    // Under a half of wear rounds to a whole comfort share, as smooth as no wear at all.
    PlayerAirlineManager::AddRelationship(Open(), -smooth->RelationshipChange, "Back again");
    const auto light = fly(0.49F);
    EXPECT_EQ(light->RelationshipChange, smooth->RelationshipChange);

    PlayerAirlineManager::AddRelationship(Open(), -light->RelationshipChange, "Back again");
    // 0.5 is the first value on the other side of the limit: 0.49 grades like no wear, 0.5 loses
    // the comfort share. The relationship was first put back to 20, so all three flights start
    // alike.
    const auto worn = fly(0.5F);
    EXPECT_LT(worn->RelationshipChange, smooth->RelationshipChange);
    Open()->CollectReward(*worn);

    Reboot();
    EXPECT_EQ(Open()->SuccessfulContractCount() + Open()->FailedContractCount(), 3);
    EXPECT_EQ(Open()->AirlineTotalPax().Value(), 600);
    // The two corrections cancelled the first two changes, so only the gift and the worn flight
    // remain. Just one of the rewards was collected, and the save keeps that apart for each
    // contract.
    EXPECT_EQ(PlayerAirlineManager::CurrentGlobalRelationship().Value(), 20 + worn->RelationshipChange);
    EXPECT_TRUE(PlayerContractManager::Instance().GetContractSaveById(smooth->ContractId)->CanCollectReward());
    EXPECT_FALSE(PlayerContractManager::Instance().GetContractSaveById(worn->ContractId)->CanCollectReward());
}

// The airline's history tells each term of a contract's end, comfort first and timeliness last, with what it showed and
// the change it made, which together make the contract's change.
TEST_F(Partnerships, AContractsEndWritesEachTermInTheHistoryInOrder) {
    PlayerAirlineManager::AddRelationship(Open(), 20, "A gift");
    // Runs the given action and returns the history lines it logged, recognised by their arrow.
    // Ordinary messages must be let through the filter first, or the listener would not get them.
    const auto history = [](const auto& end) {
        std::vector<std::string> lines;
        Log::SetFilter(LogType::Log);
        {
            // The listener lives only in this inner block, so it is gone before the filter is put
            // back to errors and before the collected lines are returned.
            const LogListener listener([&](const LogEntry& entry) {
                if (entry.message.find(" → ") != std::string::npos) lines.push_back(entry.message);
            });
            end();
        }
        Log::SetFilter(LogType::Error);
        return lines;
    };
    const auto sign = [] {
        const Ptr<ContractInfo> contract = Offers()[0];
        PlayerContractManager::Instance().AddSignedContract(*contract);
        return contract;
    };

    const Ptr<ContractInfo> broken = sign();
    // A contract broken before its flight loses on all four terms, 4 × -2 = -8. The delay counts
    // against it even though it reads 0 s.
    EXPECT_THAT(history([&] { Manager().UpdateRelationshipByContract(*broken, GameEngine::GetTime(), true, 1); }),
                testing::ElementsAre("<color=#CC2222>Wear of the airfield: 100.00% → <b>-2</b></color>",
                                     "<color=#CC2222>Objectives met: 0.00% → <b>-2</b></color>",
                                     "<color=#CC2222>Services delivered: 0.00% → <b>-2</b></color>",
                                     "<color=#CC2222>Average delay: 0 s → <b>-2</b></color>"));
    EXPECT_EQ(PlayerContractManager::Instance().GetContractSaveById(broken->Id())->RelationshipChange, -8);

    const Ptr<ContractInfo> flown = sign();
    const auto flight = Make<CommercialFlight>("ramp", flown, GameEngine::GetTime() + 86'400);
    RampPlanning planning;
    planning.AddNewFlightsToPlanning({flight});
    flight->RunwayWear = flight->TaxiwayWear = flight->RampWear = 0.49F;
    FlightPenaltyComputer::Instance()->ProcessPenalty(*flight, {});
    // Wear of 49% still earns the full comfort share, and the one unmet term takes off 2: 4 - 2 +
    // 4 + 4 = 10.
    EXPECT_THAT(history([&] { Manager().UpdateRelationshipIfNeeded(*flight); }),
                testing::ElementsAre("<color=#89DE21>Wear of the airfield: 49.00% → <b>+4</b></color>",
                                     "<color=#CC2222>Objectives met: 0.00% → <b>-2</b></color>",
                                     "<color=#89DE21>Services delivered: 100.00% → <b>+4</b></color>",
                                     "<color=#89DE21>Average delay: 0 s → <b>+4</b></color>"));
    EXPECT_EQ(PlayerContractManager::Instance().GetContractSaveById(flown->Id())->RelationshipChange, 10);
}

// The unlock window's total of the relationships counts every airline of the airport, one gained during play too.
TEST_F(Partnerships, TheTotalOfTheRelationshipsCountsAnAirlineGainedDuringPlay) {
    // The window is opened before the new airline exists, so its total has to take in an airline
    // that was not there when it was built.
    UIManager::Instance()->OpenAirlineUnlockScreen(false);
    RunFrames(10);
    const Ref<UIAirlineUnlockList> window = FindObjectOfType<UIAirlineUnlockList>();
    ASSERT_TRUE(window);
    const auto shown = [&] {
        for (const Ref<Text>& text : window->GetSceneObject().GetComponentsInChildren<Text>(Inactive::Include))
            if (text->GetSceneObject().Name() == "TotalRelationship") return text->GetText();
        return std::string("no total");
    };
    // The expected total is summed from the manager's current airlines on each call and formatted
    // with the separator, as the window's text is.
    const auto total = [] {
        int sum = 0;
        for (const Ptr<PlayerAirline>& airline : Manager().AllAirlines()) sum += airline->Relationship().Value();
        return Numbers::FormatNumberWithSeparator(sum);
    };
    Open()->AddRelationship(12);
    EXPECT_EQ(shown(), total());

    const auto pass = Assets::Load<AirlinePassConfig>("late_pass");
    GameData::Get().AllAirlinePasses.push_back(pass);
    GameData::Get().AllAirlines.Add(pass->GetAirline());
    const AirportAirlines::IdsByAirport three = {{"faro_airport", {"open_air", "shut_air", "late_air"}}};
    GameDataInitializer::Instance()->UpdateAirlinesInfo(three, three, three);
    // As after a replay of the time away in which an event brought it.
    Manager().Initialize();
    const Ptr<PlayerAirline> late = Manager().GetAirlinePlayerDataInCurrentAirport("late_air");
    ASSERT_TRUE(late);
    late->AddRelationship(30);
    // The new airline must really add to the sum. With a relationship of zero the totals would
    // agree even if the window left it out.
    ASSERT_GT(late->Relationship().Value(), 0);
    RunFrames(2);
    EXPECT_EQ(shown(), total());
}

// One call moves satisfaction by at most 1 up or 0.7 down, whatever amount is asked for. From 0 it
// goes to 1, then to 0.3, and the next loss stops at 0 and not at -0.4.
TEST_F(Partnerships, SatisfactionAndRelationshipKeepToTheirBounds) {
    EXPECT_FLOAT_EQ(Manager().GainSatisfaction(100), 1);
    EXPECT_FLOAT_EQ(Manager().LoseSatisfaction(100), -0.7F);
    Manager().LoseSatisfaction(100);
    EXPECT_EQ(Manager().GlobalSatisfaction().Value(), 0);
    Open()->AddRelationship(100'000);
    EXPECT_EQ(Open()->Relationship().Value(), PlayerAirlineManager::RelationshipInfo().MaxRelationship());
}

// A licence depends on what stands in the airport, so removing a desk takes it away. The
// certificate condition follows the licence back down, unlike the satisfaction condition, which
// keeps its best progress.
TEST_F(Partnerships, ALicenceIsLostWithWhatItAsksForAndTakesAnUnlockConditionWithIt) {
    const auto state = [](const char* id) {
        return LicenceScreenManager::Instance()->FindLicence(id)->CurrentState().Value();
    };
    EXPECT_TRUE(LicenseUtils::HasHaulLicence(HaulTypeFlags::ShortAndMedium));
    EXPECT_EQ(state("faro_fuel"), LicenceState::Locked);
    EXPECT_TRUE(Shut()->FindObjective("certify")->IsCompleted().Value());

    GameEngineBuildableManager& buildables = GameEngine::BuildableManager();
    // Relies on the starting airport having a check-in desk, as the result of the search is used
    // directly.
    const Ref<Buildable> desk = *std::ranges::find_if(
        buildables.Buildables(), [](const auto& each) { return each->Configuration()->Id() == "checkin_desk"; });
    buildables.RemoveBuildable(desk);
    // The licence is not reassessed inside the removal itself: it is still held right after it and
    // is lost only when frames have run.
    EXPECT_EQ(state("faro_short_haul"), LicenceState::Obtained);
    RunFrames(2);
    EXPECT_EQ(state("faro_short_haul"), LicenceState::Lost);
    EXPECT_FALSE(Shut()->FindObjective("certify")->IsCompleted().Value());
    // The general short_haul licence still counts as held although its state in Faro is lost, so
    // the two questions are not interchangeable.
    EXPECT_TRUE(LicenseUtils::HasLicense("short_haul"));

    PlayerLevelManager& levels = *PlayerLevelManager::Instance();
    // Level 5 is enough to take the fuel licence from locked to unlocked. Unlocked means only that
    // it can now be obtained, so the last check still finds it not held.
    levels.SetExperience(levels.Settings()->GetXpFromLevel(5), false);
    RunFrames(2);
    Reboot();
    EXPECT_EQ(state("faro_short_haul"), LicenceState::Obtained) << "the desk was never sold";
    EXPECT_EQ(state("faro_fuel"), LicenceState::Unlocked);
    EXPECT_FALSE(LicenseUtils::HasLicense("fuel"));
}

}  // namespace

}  // namespace paxhaven
