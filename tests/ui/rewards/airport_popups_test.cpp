#include "ui/rewards/airport_popups.h"

#include "engine/core/json.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "economy/rewards/reward_collection.h"
#include "economy/rewards/reward_ui_config.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/reflect/codec.h"
#include "engine/ui/graphics/image.h"
#include "simulation/running_game_test.h"
#include "ui/rewards/reward_detail.h"
#include "ui/rewards/reward_popups.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class AirportPopups : public RunningGameTest {
protected:
    void SetUp() override {
        Boot();
        SeeTheDaysCalendars();
        RunFrames(10);
    }
    void TearDown() override {
        if (_replaced) *_replaced = _original;
        RunningGameTest::TearDown();
    }

    /// Gives coralwing, in place of its pass, one whose aircraft are at these ranks, each in the given livery.
    void GiveCoralwingAircraftAt(const std::vector<std::pair<int, std::string>>& rewards) {
        nlohmann::ordered_json pass = {{"_airline", "coralwing"},
                                       {"_segments",
                                        {{{"RankStart", 1}, {"RankEnd", 10}},
                                         {{"RankStart", 11}, {"RankEnd", 20}},
                                         {{"RankStart", 21}, {"RankEnd", 30}}}}};
        for (const auto& [rank, livery] : rewards) {
            pass["_rewards"].push_back({{"_rewardType", "AircraftModel"},
                                        {"_rank", rank},
                                        {"_aircraftModelReward", {{"_assetReward", livery}}}});
        }
        const Ref<AirlinePassConfig> config = Assets::Create<AirlinePassConfig>("test_coralwing_pass");
        FromJson(pass.dump(), *config);
        for (Ref<AirlinePassConfig>& each : GameData::Get().AllAirlinePasses) {
            if (each->GetAirline()->Id() != "coralwing") continue;
            _replaced = &each;
            _original = each;
            each = config;
        }
    }

    /// The model that the preview of Beauvais shows for coralwing, or none.
    static std::string CoralwingNextModel() {
        AirportLockedAirlinePreviewPopup::SetModelAirportId(0);
        const auto model = AirportLockedAirlinePreviewPopup::CurrentModel().Value();
        if (!model) return "no model";
        for (const auto& [airline, aircraft] : model->AirlinesWithAircraftModel) {
            if (airline->Id() == "coralwing") return aircraft ? aircraft->Id() : "no aircraft";
        }
        return {};
    }

    Ref<AirlinePassConfig>* _replaced = nullptr;
    Ref<AirlinePassConfig> _original;
};

// Coralwing is a partner at Faro, which opens the ranks up to 10: the next model is the first of a Beauvais haul past
// them. Each further segment moves it on; once every rank is open it stays on the last one. A model of a haul that
// Beauvais has not, and a reward without its livery, never count.
TEST_F(AirportPopups, TheNextAircraftIsTheFirstPastTheRanksThatThePartnershipsOpened) {
    ASSERT_TRUE(
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing")->IsUnlocked().Value());
    GiveCoralwingAircraftAt({{4, "coralwing_tessaro_30"}, {12, "coralwing_brenna_60"}, {24, "coralwing_tessaro_50"}});
    EXPECT_EQ(CoralwingNextModel(), "brenna_60");

    const Ptr<PlayerAirline> coralwing =
        PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    coralwing->UpdatePassExtraSegments(1);
    EXPECT_EQ(CoralwingNextModel(), "tessaro_50");
    coralwing->UpdatePassExtraSegments(2);
    EXPECT_EQ(CoralwingNextModel(), "tessaro_50") << "past the last segment the last model stays";
    (void)TakeErrors();

    const Ref<AirportData> beauvais = GameData::GetAirport(0);
    RankedRewardConfigDataContainer noLivery;
    FromJson(R"({"_rewardType": "AircraftModel", "_rank": 3})", noLivery);
    EXPECT_FALSE(AirportLockedAirlinePreviewPopup::ContainsHaulType(noLivery, *beauvais));
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"[Airport]: Reward AircraftModel of rank 3 has no livery, please fix!\n"});
    RankedRewardConfigDataContainer dollars;
    FromJson(R"({"_rewardType": "Currency", "_rank": 3})", dollars);
    EXPECT_FALSE(AirportLockedAirlinePreviewPopup::ContainsHaulType(dollars, *beauvais));
    EXPECT_TRUE(TakeErrors().empty());
}

// Faro has no long haul: an airline whose only aircraft is a wide-body is left out, with one error for it.
TEST_F(AirportPopups, AnAirlineWithNoAircraftOfTheAirportsHaulsIsLeftOutWithAnError) {
    GiveCoralwingAircraftAt({{5, "bluetern_aldermoor_260"}});
    AirportLockedAirlinePreviewPopup::SetModelAirportId(1);
    const auto model = AirportLockedAirlinePreviewPopup::CurrentModel().Value();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Airport, GameData::GetAirport(1));
    for (const auto& [airline, aircraft] : model->AirlinesWithAircraftModel) EXPECT_NE(airline->Id(), "coralwing");
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(
        std::ranges::count_if(errors, [](const std::string& error) { return error.find("Coralwing") != error.npos; }),
        1);
    EXPECT_NE(std::ranges::find(errors, "[Airport]: Airline Coralwing is included in airport " +
                                            GameData::GetAirport(1)->DisplayedName() +
                                            " but has no compatible aircraft model in its airline pass rewards\n"),
              errors.end());
}

// Each airline that an airport can open gives, by its pass, an aircraft of a haul that the airport flies, painted in
// the airline's own livery so that its tile has a picture.
TEST_F(AirportPopups, EveryAirlineOfAnAirportShowsAnAircraftOfItsOwnThere) {
    for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
        if (airport->IsPromotional()) continue;
        AirportLockedAirlinePreviewPopup::SetModelAirportId(airport->DatabaseId());
        const auto model = AirportLockedAirlinePreviewPopup::CurrentModel().Value();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->AirlinesWithAircraftModel.size(),
                  GameData::GetUnlockableAirlinesByAirport(airport->Id()).size())
            << airport->Id();
        for (const auto& [airline, aircraft] : model->AirlinesWithAircraftModel) {
            ASSERT_TRUE(aircraft) << airline->Id();
            EXPECT_TRUE(std::ranges::any_of(
                aircraft->DefaultLiveries(),
                [&](const Ref<Livery>& livery) { return livery->AirlineId() == airline->Id() && livery->Sprite3D(); }))
                << airline->Id() << " in " << airport->Id();
        }
        EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << airport->Id();
    }
}

TEST_F(AirportPopups, TheAirportTagListsTheKindsOfRewardThatStayInTheirAirport) {
    const std::vector<Ref<RewardUIConfig>> kinds = RewardUIManager::Instance()->GetAirportRelatedRewards();
    ASSERT_FALSE(kinds.empty());
    const AirportTagDetailsItemViewModel dollars = AirportTagDetailsItemViewModelFactory::Create(*kinds.front());
    EXPECT_EQ(dollars.Label(), RewardUIManager::GetLocalizedRewardType(*kinds.front()));
    EXPECT_EQ(dollars.IconAdaptableSprite().GetSprite(), kinds.front()->CategoryIcon());
    EXPECT_EQ(dollars.BackgroundImageURL(), kinds.front()->S3ShopContentSmallBackgroundUrl());
    EXPECT_TRUE(dollars.Equals(AirportTagDetailsItemViewModelFactory::Create(*kinds.front())));
}

// The experience takes a line of the left column: with it, a column's worth of currencies also opens the right one,
// and every line shows.
TEST_F(AirportPopups, EveryLineOfTheDaysGiftShowsWhateverItsCount) {
    const struct {
        int experience;
        std::vector<CurrencyType> currencies;
        int shown;
    } cases[] = {
        {0, {CurrencyType::Dollar, CurrencyType::HardCurrency, CurrencyType::AirlineToken}, 3},
        {50, {CurrencyType::Dollar, CurrencyType::HardCurrency}, 3},
        {50, {CurrencyType::Dollar, CurrencyType::HardCurrency, CurrencyType::AirlineToken}, 4},
    };
    for (const auto& [experience, currencies, shown] : cases) {
        MissionRewardCollection collection("gift");
        collection.SetExperience(Make<ExperienceReward>(experience));
        for (const CurrencyType type : currencies)
            collection.AddCurrency(Make<CurrencyReward>(100, CurrencyManager::GetInfo(type)));
        UIManager::Instance()->OpenDailyMissionRewardPopup(collection);
        RunFrames(3);
        const std::vector<Ref<UIDailyMissionRewardPopup>> popups = FindObjectsOfType<UIDailyMissionRewardPopup>();
        ASSERT_EQ(popups.size(), 1U);
        int lines = 0;
        for (const Ref<UIRewardDetail>& line : popups[0]->GetComponentsInChildren<UIRewardDetail>(Inactive::Include))
            lines += line->GetSceneObject().ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(lines, shown) << experience << " " << currencies.size();
        Destroy(&popups[0]->GetSceneObject());
        RunFrames(3);
    }
}

// The day's gift shows open once its picture has come, and what it gives that no line can show is told.
TEST_F(AirportPopups, TheDaysGiftShowsOpenAndTellsWhatItCannotList) {
    MissionRewardCollection collection("gift");
    collection.AddCurrency(Make<CurrencyReward>(100, CurrencyManager::GetInfo(CurrencyType::Dollar)));
    collection.AddBuildable(Make<BuildableReward>());
    UIManager::Instance()->OpenDailyMissionRewardPopup(collection);
    const Ref<UIDailyMissionRewardPopup> popup = FindObjectOfType<UIDailyMissionRewardPopup>();
    ASSERT_TRUE(popup);
    const Ref<Image> picture = popup->GetSceneObject().Find("band/picture")->GetComponent<Image>();
    const Ref<Sprite> wrapped = picture->ShownSprite();
    RunFrames(30);
    EXPECT_NE(picture->ShownSprite(), wrapped) << "the open gift's picture came from the bucket";
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(std::ranges::count(errors, std::string("Daily mission currency type not handle")), 1)
        << testing::PrintToString(errors);
}

}  // namespace
}  // namespace paxhaven
