/*
 * Opens the planet hub in a running game and checks the cards that its list adapter builds for
 * airports. A test usually picks an airport's model by id, has the adapter turn it into a view
 * model, and looks at its members, equality or text. Three airports stand for the three kinds of
 * card: faro is unlocked, beauvais is locked and tromso is announced. The later tests go further,
 * changing the clock, the wallet or the save, and check what the card, the unlock panel or the
 * trust track makes of it.
 */
#include <gmock/gmock.h>

#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "app/startup/game_master.h"
#include "datastores/sql/database.h"
#include "economy/rewards/reward.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/models/model_holder.h"
#include "liveops/hub/airport_card_view_models.h"
#include "liveops/hub/airports_list.h"
#include "liveops/hub/planet_hub.h"
#include "save/tables/airport_tables.h"
#include "save/tables/date_table.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

class HubCards : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        SeeTheDaysCalendars();
        GameMaster::Instance()->NavigateToPlanetHub();
        // The hub takes a varying number of frames to appear, so the loop stops as soon as the
        // adapter exists and gives up after 600. The adapter is looked up again after 30 more
        // frames, and a hub that never came fails the assertion instead of hanging.
        for (int frame = 0; frame < 600 && !FindObjectOfType<PlanetHubAirportAdapter>(); ++frame) RunFrames();
        RunFrames(30);
        adapter = FindObjectOfType<PlanetHubAirportAdapter>();
        ASSERT_TRUE(adapter);
    }

    // Gives null for an airport that is not in the adapter's list, so callers assert the result
    // before using it.
    Ptr<HubAirportModel> Model(std::string_view id) const {
        for (const Ptr<HubAirportModel>& model : adapter->GetAirportViewList())
            if (model->Airport()->Id() == id) return model;
        return nullptr;
    }

    Ref<PlanetHubAirportAdapter> adapter;
};

// An announced airport's card holds its texts and pictures as they were when it was built; cards built one after the
// other never compare equal, so that the list always binds the new one.
TEST_F(HubCards, AnAnnouncedAirportsCardHoldsItsFeaturesAndASnapshotOfItsPictures) {
    const Ptr<HubAirportModel> tromso = Model("tromso_airport");
    ASSERT_TRUE(tromso);
    const AnyModel first = adapter->ToViewModel(tromso);
    const auto card = first.As<AirportPromotionalViewModel>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetViewType(), PlanetHubAirportAdapter::AirportPromotional);
    EXPECT_EQ(card->StableId(), "tromso_airport");
    EXPECT_EQ(card->Feature1Title, "Under the northern lights");
    EXPECT_EQ(card->Feature2Title, "Snow on the apron");
    EXPECT_EQ(card->Feature1Sprite, tromso->Airport()->PromotionalFeature1Sprite());
    // The count is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(card->HeaderSprites->Count(), 3);
    EXPECT_EQ((*card->HeaderSprites)[0], tromso->Airport()->PromotionalHeaderSprites()[0]);

    const AnyModel second = adapter->ToViewModel(tromso);
    EXPECT_FALSE(first == second);
    // Both lists are filled from the same model, so what differs is the list object itself.
    EXPECT_NE(second.As<AirportPromotionalViewModel>()->HeaderSprites, card->HeaderSprites) << "each card has its own";
    EXPECT_EQ(adapter->GetCorrespondingViewType(tromso).As<AirportPromotionalViewModel>()->StableId(),
              "tromso_airport");
}

// A copy of a card equals it, whatever its kind, until one of its members differs; a card built again has new actions
// and does not.
TEST_F(HubCards, ACardEqualsItsCopyButNotACardBuiltAgain) {
    // Copies the card as its concrete kind, so no member of the derived type is lost, then lets
    // the caller alter the copy while the original stays as it was. The kinds are tried in turn
    // and the promotional one is assumed last, so a fourth kind would need its own branch here.
    const auto copyOf = [](const AnyModel& card, auto change) {
        if (const auto locked = card.As<AirportLockedViewModel>()) {
            auto copy = Make<AirportLockedViewModel>(*locked);
            change(*copy);
            return AnyModel(copy);
        }
        if (const auto unlocked = card.As<AirportUnlockedViewModel>()) {
            auto copy = Make<AirportUnlockedViewModel>(*unlocked);
            change(*copy);
            return AnyModel(copy);
        }
        auto copy = Make<AirportPromotionalViewModel>(*card.As<AirportPromotionalViewModel>());
        change(*copy);
        return AnyModel(copy);
    };
    // One airport for each branch of the copy: unlocked, locked and promotional.
    for (const char* id : {"faro_airport", "beauvais_airport", "tromso_airport"}) {
        const Ptr<HubAirportModel> model = Model(id);
        ASSERT_TRUE(model) << id;
        const AnyModel card = adapter->ToViewModel(model);
        EXPECT_TRUE(copyOf(card, [](AirportCardViewModel&) {}) == card) << id;
        // The name belongs to the shared base type, so the same change can be made to each kind.
        EXPECT_FALSE(copyOf(card, [](AirportCardViewModel& copy) { copy.Name += "!"; }) == card) << id;
        EXPECT_FALSE(adapter->ToViewModel(model) == card) << id;
    }
}

// The adapter's tooltips follow the very streams of the model, so an open one shows details that come later.
TEST_F(HubCards, TheAdaptersTooltipsFollowTheModelsDetails) {
    const Ptr<HubAirportModel> faro = Model("faro_airport");
    ASSERT_TRUE(faro);
    const auto overview = PlanetHubAirportAdapter::GetOverviewTooltipViewModel(*faro);
    const auto finances = PlanetHubAirportAdapter::GetFinancesTooltipViewModel(*faro);
    EXPECT_EQ(overview->TooltipElement, BoxedEnum(TooltipType::PlanetHubUnlockedAirportOverview));
    EXPECT_EQ(finances->TooltipElement, BoxedEnum(TooltipType::PlanetHubUnlockedAirportFinances));
    Ptr<HubAirportModelOverviewDetails> seen;
    // The listener is attached before the details are loaded, so it can only receive them through
    // the tooltip's own stream.
    const Subscription listening =
        overview->OverviewDetailsAirport.Subscribe([&](const auto& details) { seen = details; });
    faro->LoadDetails({});
    ASSERT_TRUE(seen);
    // The tooltip passes on the very object that the model holds, not one built for it.
    EXPECT_EQ(seen, faro->OverviewDetails().Value());
}

// A card's text form, written when the player picks it from the list, names each member in order, but not its stable
// id.
TEST_F(HubCards, ACardsTextFormNamesItsMembersInOrderButNotItsStableId) {
    std::vector<std::string> texts;
    // The texts of all cards are gathered first, and the checks below then pick one out by how it
    // starts.
    for (const Ptr<HubAirportModel>& model : adapter->GetAirportViewList()) {
        const auto card = adapter->ToViewModel(model).As<AirportCardViewModel>();
        ASSERT_TRUE(card);
        const std::string text = card->ToString();
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("StableId"))) << text;
        EXPECT_THAT(text, testing::EndsWith(" }"));
        texts.push_back(text);
    }
    const auto find = [&](std::string_view start) {
        const auto found =
            std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(start); });
        // Without a match this gives an empty string, so the matcher that follows fails with a
        // readable message.
        return found == texts.end() ? std::string() : *found;
    };
    const Ptr<HubAirportModel> faro = Model("faro_airport");
    // Several airports may be unlocked, so the prefix includes faro's database id to pick the
    // right card.
    const std::string unlocked =
        find(fmt::format("AirportUnlockedViewModel {{ AirportId = {}, Name = ", faro->Airport()->DatabaseId()));
    EXPECT_THAT(unlocked, testing::HasSubstr(", IataCode = FAO, Banner = "));
    // Streams and actions are written as a fixed word, not with their current value.
    EXPECT_THAT(unlocked, testing::HasSubstr(", Cash = Observable, Worth = Observable, "));
    const std::string locked = find("AirportLockedViewModel { AirportId = ");
    // The pattern has to match the whole text, so it also fixes which members come last and that
    // nothing follows the closing brace.
    EXPECT_THAT(locked, testing::MatchesRegex(".*, Currency = [A-Za-z]+, Cost = [0-9]+, Conditions = Observable, "
                                              "FoldState = [A-Za-z]+, SetFoldState = Action, Action = Action, "
                                              "UnlockAction = Action }"));
    EXPECT_THAT(find("AirportPromotionalViewModel"), testing::HasSubstr("Feature1Title = Under the northern lights, "));
    EXPECT_THAT(PlanetHubAirportAdapter::GetOverviewTooltipViewModel(*faro)->ToString(),
                testing::StartsWith("AirportUnlockedOverviewTooltipViewModel { Alignment = VerticalAuto, "));

    // Written where information lines are, as for a developer.
    std::vector<std::string> lines;
    const LogListener listener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    // The filter is open only around the pick, so few other lines reach the listener.
    Log::SetFilter(LogType::Log);
    adapter->OnAirportSelectedFromList(faro->Airport());
    Log::SetFilter(LogType::Error);
    // The first 39 characters are the type name, the brace and "AirportId = ", so 40 of them reach
    // just the first character of the id.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("Picked from the list: " + unlocked.substr(0, 40))))
        << testing::PrintToString(lines);
}

// The last visit shows once strictly more than the threshold of whole days has passed, counted in whole days; an
// airport never saved counts from 1970.
TEST_F(HubCards, TheLastVisitShowsOnlyPastTheThresholdInWholeDays) {
    const Ptr<HubAirportModel> faro = Model("faro_airport");
    ASSERT_TRUE(faro);
    const std::int64_t saved = Saved<DateTable>().IrlSavedDateForAirport(faro->Airport()->DatabaseId());
    // A date of 0 would mean an airport never saved, and the offsets below would then count from
    // 1970.
    ASSERT_GT(saved, 0);
    // The limit is one day, or 86400 seconds: exactly that shows nothing, while one second more
    // shows "1 d away". Three days and five hours are 277200 seconds, or 3.2 days, and show as 3.
    // The last case goes back to two hours, to see that nothing stays from the longer ones.
    const struct {
        std::int64_t away;
        bool visible;
        std::string text;
    } cases[] = {
        {24 * 3600, false, ""},        {24 * 3600 + 1, true, "1 d away"},
        {25 * 3600, true, "1 d away"}, {3 * 24 * 3600 + 5 * 3600, true, "3 d away"},
        {2 * 3600, false, ""},
    };
    for (const auto& [away, visible, text] : cases) {
        // The clock is set before the card is built, since the card fixes its text at that moment.
        // Each case therefore needs a new card.
        WallClock::Simulate(DateTime::FromUnixSeconds(saved + away));
        const auto card = adapter->ToViewModel(faro).As<AirportUnlockedViewModel>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->LastDateIsVisible, visible) << away;
        EXPECT_EQ(card->LastDateValue, text) << away;
    }
}

// A confirmation that comes after the airport was bought, in the shop or by a first confirmation, takes nothing: the
// card only turns into the unlocked card that the airport already has.
TEST_F(HubCards, AConfirmationPaysOnlyForAnAirportNotBoughtYet) {
    const Ptr<HubAirportModel> beauvais = Model("beauvais_airport");
    ASSERT_TRUE(beauvais);
    const AirportData& airport = *beauvais->Airport();
    // The airport has to start locked and cost something, otherwise the amounts below would prove
    // nothing.
    ASSERT_FALSE(Saved<AirportTables>().IsAirportUnlocked(airport.DatabaseId()));
    const std::int64_t cost = airport.UnlockCurrencyCost();
    ASSERT_GT(cost, 0);

    // A small panel with just the parts that the view refers to. Each $ name points to the child
    // with that id, so the ids and the view's fields have to be changed together.
    WriteContent("test/unlock_panel.prefab.yaml", R"(
components:
  ModelHolder: {}
  AirportUnlockView: { _buttonUnlock: $unlock, _buttonUnlockConfirm: $confirm, _buttonUnlockCancel: $cancel,
                       _coreSceneObject: $core, _unlockSceneObject: $confirmation }
children:
  - { id: core, name: Core, children: [{ use: ui/kit/button, id: unlock, name: Unlock }] }
  - id: confirmation
    name: Confirmation
    children: [{ use: ui/kit/button, id: cancel, name: Cancel }, { use: ui/kit/button, id: confirm, name: Confirm }]
)");
    const Ref<ModelHolder> panel = Instantiate(Assets::Load<ModelHolder>("test/unlock_panel"));
    // The card is copied so that its action can be replaced without touching the one the adapter
    // built. The replacement only counts how often the card would turn into the unlocked one.
    auto card = Make<AirportLockedViewModel>(*adapter->ToViewModel(beauvais).As<AirportLockedViewModel>());
    int turned = 0;
    card->UnlockAction = [&turned] { ++turned; };
    panel->SetModel(AnyModel(card));
    RunFrames(2);
    const Ref<Button> confirm = panel->GetSceneObject().Find("Confirmation/Confirm")->GetComponent<Button>();

    // Twice the price is put in the wallet so that a second payment would be possible and would
    // show: the amount goes from 2 to 1 times the cost and has to stay there, not drop to 0.
    CurrencyManager::SetAmount(airport.UnlockCurrencyType(), 2 * cost);
    // The confirm button is invoked directly, without opening the confirmation through the unlock
    // button first.
    confirm->OnClick().Invoke();
    EXPECT_TRUE(Saved<AirportTables>().IsAirportUnlocked(airport.DatabaseId()));
    EXPECT_EQ(CurrencyManager::GetAmount(airport.UnlockCurrencyType()), cost);
    EXPECT_EQ(turned, 1);

    confirm->OnClick().Invoke();
    EXPECT_EQ(CurrencyManager::GetAmount(airport.UnlockCurrencyType()), cost) << "paid twice";
    // The action runs on both confirmations, though only the first one takes money.
    EXPECT_EQ(turned, 2);
}

// A step of the trust track collected while the hub is open leaves the count of steps waiting for the player, though
// the relationship itself does not change.
TEST_F(HubCards, TheTrustTrackCountsAgainWhenAStepIsCollected) {
    const Ref<PlanetHubUIController> hub = FindObjectOfType<PlanetHubUIController>();
    ASSERT_TRUE(hub);
    const Ref<SceneObject> track = hub->GetSceneObject().Find("SafeArea/TrustTrack");
    ASSERT_TRUE(track);
    ASSERT_FALSE(track->Children().empty());
    // The badge is found by its place as the track's last child, so a child added after it would
    // break this lookup.
    SceneObject* badge = track->Children().back();
    // A hidden badge reads as "none", which keeps it apart from one that shows a number.
    const auto count = [&] { return badge->ActiveSelf() ? badge->GetComponentInChildren<Text>()->GetText() : "none"; };

    const std::vector<DurevAdUzudiSingleThreshold>& steps = GameData::Get().DurevAdUzudi->Rewards();
    // This list is taken before anything is collected and is not read again, so it stays the
    // baseline for both counts.
    const std::vector<std::string> obtained = Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained();
    // Counts the steps not yet obtained in the baseline, less those collected since. With 5 steps
    // and 1 obtained, it gives 4 before the collection and 3 after it.
    const auto waiting = [&](std::size_t collected) {
        std::size_t left = 0;
        for (const DurevAdUzudiSingleThreshold& step : steps)
            if (std::ranges::count(obtained, step.Id()) == 0) ++left;
        return std::to_string(left - collected);
    };
    // The value goes straight into the database, so the manager has to reload before it knows of
    // it. It must lie above each step's threshold, because the expected count takes every step not
    // yet obtained as waiting.
    OpenedSave().GetDatabase().Write(Database::Update("player_airline").Set("relationship", 1000000));
    PlayerAirlineManager::ReloadAndGetGlobalRelationship();
    RunFrames(3);
    ASSERT_EQ(count(), waiting(0));

    const auto first = std::ranges::find_if(
        steps, [&](const DurevAdUzudiSingleThreshold& step) { return std::ranges::count(obtained, step.Id()) == 0; });
    // At least one step has to be left, which also keeps the subtraction above from going below
    // zero.
    ASSERT_NE(first, steps.end());
    // The step is marked as obtained in the save before its reward is collected, and the
    // relationship is left alone. The badge therefore has to react to the collection itself.
    Saved<DurevAdUzudiTable>().DurevAdUzudiAddThresholdRewardsObtained(first->Id());
    first->GetReward().GetReward()->Collect(RewardOrigin::DurevAdUzudi);
    RunFrames(3);
    // If that was the only step left, the badge is hidden instead of showing 0.
    EXPECT_EQ(count(), waiting(1) == "0" ? "none" : waiting(1));
}

}  // namespace
}  // namespace paxhaven
