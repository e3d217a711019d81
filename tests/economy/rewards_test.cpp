#include "economy/rewards/rewards.h"

#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/equipment/vehicle_info.h"
#include "economy/economy_test.h"
#include "economy/inventory/player_inventory.h"
#include "economy/rewards/contract_bonus_reward_settings.h"
#include "economy/rewards/reward_config.h"
#include "economy/rewards/reward_generators.h"
#include "economy/rewards/reward_ui_manager.h"
#include "economy/wallet/consumable_manager.h"
#include "save/tables/reward_table.h"

namespace paxhaven {
namespace {

using RewardTest = EconomyTest;

TEST_F(RewardTest, AStreakMultipliesMoneyAndOnlyTopsUpConsumables) {
    CurrencyReward money(15, CurrencyManager::GetInfo(CurrencyType::Dollar));
    money.CollectStreak(RewardOrigin::RecurringReward, 1.5F);
    EXPECT_EQ(RecordedAmounts(), Amounts{22});
    EXPECT_FALSE(money.IsCollected.Value());

    ConsumableReward tokens(5, ConsumableManager::GetInfo("auto_planning_token"));
    tokens.CollectStreak(RewardOrigin::RecurringReward, 2);
    EXPECT_EQ(ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken), 5);
    tokens.Collect(RewardOrigin::Mission);
    EXPECT_EQ(ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken), 10);
    EXPECT_FALSE(tokens.Copy()->IsCollected.Value());
    EXPECT_TRUE(tokens.IsCollected.Value());
}

TEST_F(RewardTest, AConsumableIsSavedAsACurrencyToldApartByItsId) {
    const RewardRow row = ConsumableReward(5, ConsumableManager::GetInfo("auto_planning_token")).Save();
    EXPECT_EQ(row.Type, "Currency");
    EXPECT_EQ(row.CurrencyId, "auto_planning_token");
    EXPECT_EQ(row.Amount, 5);
}

// No airport is loaded here, so no kind of vehicle has a level to raise.
TEST_F(RewardTest, AVehicleIsGivenEvenWhenItsKindHasNoLevelToRaise) {
    const auto truck = Assets::Load<VehicleInfo>("fuel_truck_info");
    VehicleReward reward(2, truck, 3);
    EXPECT_NO_THROW(reward.Collect(RewardOrigin::Mission));
    EXPECT_EQ(PlayerInventory::Get().Vehicles->Count(*truck), 2);
    EXPECT_TRUE(reward.IsCollected.Value());
}

TEST_F(RewardTest, AChestIsRolledCollectedAndRestored) {
    const auto generator = FromJson<RewardCollectionGenerator>(R"({"_currencyRewardGenerators": [
        {"_currency": "Dollar", "_amount": {"_minValue": 1201, "_maxValue": 1300, "_rounding": 100}},
        {"_currency": "EventToken", "_amount": {"_minValue": 5, "_maxValue": 5}}]})");
    MissionPoolRewardCollection chest("daily", 0);
    chest.Randomize(generator);
    chest.Randomize(generator);
    ASSERT_EQ(chest.Currencies().size(), 1U);
    chest.Collect();
    EXPECT_EQ(Dollars(), 51'200);

    const RewardRow money = chest.Currencies()[0]->Save();
    EXPECT_EQ(money.CollectionId, "daily");
    MissionPoolRewardCollection restored("daily", 0);
    restored.Restore({money}, {});
    EXPECT_TRUE(restored.IsCollected.Value());
    EXPECT_EQ(restored.Currencies().at(0)->FullName(), "Dollars");
    restored.Restore(ExperienceReward(10).Save(), {}, {});
    EXPECT_FALSE(restored.IsCollected.Value());
}

TEST_F(RewardTest, AContractsBonusGrowsWithTheRelationshipAndRoundsHalvesToEven) {
    const auto settings = Assets::Load<ContractBonusRewardSettings>("ContractBonusRewardSettings");
    const auto airline = Assets::Create<Airline>("airline");
    const struct {
        ContractType type;
        int relationship, tokens;
    } cases[] = {{ContractType::Regular, 25, 2},
                 {ContractType::Regular, 26, 3},
                 {ContractType::Regular, 999, 5},
                 {ContractType::Charter, 26, 4},
                 {ContractType::Charter, 999, 8}};
    for (const auto& [type, relationship, tokens] : cases) {
        EXPECT_EQ(settings->GetRewards(HaulType::ShortHaul, type, *airline, relationship)->Currencies().at(0)->Amount(),
                  tokens)
            << relationship;
    }
    EXPECT_FALSE(settings->GetRewards(HaulType::GeneralAviation, ContractType::Regular, *airline, 0));
}

TEST_F(RewardTest, AConfiguredRewardIsBuiltOnceAndFindsItsPictures) {
    const auto config = FromJson<RewardConfigDataContainer>(
        R"({"_rewardType": "Currency", "_currencyReward": {"_assetReward": "HardCurrency", "_amount": 7}})");
    const Ptr<Reward> reward = config.GetReward();
    EXPECT_EQ(reward->FullAmount() + reward->GetRewardAtlasString(), "7<sprite=1 tint=1>");
    EXPECT_EQ(config.GetReward<CurrencyReward>(), reward);
    EXPECT_TRUE(
        RewardUIManager::Instance()->GetRewardUrl(*reward, RewardType::Experience)->ends_with("/HardCurrency.png"));
    config.Release();
    EXPECT_NE(config.GetReward(), reward);
    EXPECT_THROW(FromJson<RewardConfigDataContainer>(R"({"_rewardType": "License"})").GetReward(), std::out_of_range);
}

TEST_F(RewardTest, AStockTellsOfEveryChangeButNotOfARestore) {
    WriteContent("test/desk.asset.yaml", "{ type: BuildableConfiguration, id: desk }");
    const auto desk = Assets::Load<BuildableConfiguration>("test/desk");
    BuildableInventory& stock = *PlayerInventory::Get().Buildables;
    std::string heard;
    const Subscription updates =
        stock.OnUpdate().Subscribe([&](const BuildableItem& item) { heard += std::to_string(item.Count) + " "; });
    const Subscription deletes = stock.OnDelete().Subscribe([&](const std::string& id) { heard += id; });

    BuildableReward(2, desk).Collect(RewardOrigin::Mission);
    stock.Restore({BuildableItem(*stock.GetItem(*desk))});
    for (int i = 0; i < 3; ++i) stock.Remove(*desk);
    EXPECT_EQ(heard, "2 1 desk");
    EXPECT_TRUE(stock.IsEmpty());
}

}  // namespace
}  // namespace paxhaven
