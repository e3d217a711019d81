#include "airport/builder/builder_engine.h"
#include "economy/economy_test.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/finance_utils.h"
#include "economy/wallet/micro_info.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/reflect/codec.h"
#include "foundation/helpers/numbers/saturating.h"
#include "save/tables/currency_table.h"
#include "save/tables/progress_table.h"
#include "simulation/core/game_date.h"
#include "simulation/core/light_simulation.h"
#include "support/sprite_shape.h"

namespace paxhaven {
namespace {

using enum CurrencyType;
using WalletTest = EconomyTest;
using LevelTest = EconomyTest;

FinancialOperation Operation(CurrencyType type, std::int64_t value) {
    return {FinancialOperationId::Repairs, type, value, FinancialOperationCategory::Maintenance, true};
}

TEST_F(WalletTest, APaymentIsRefusedWholeUnlessItMayRunIntoDebt) {
    CurrencyManager::SetAmount(Dollar, 50);
    FinancialOperation cost = Operation(Dollar, 100);
    EXPECT_FALSE(CurrencyManager::Pay(cost, "", true));
    EXPECT_FALSE(FinancialOperationUtils::TryExecute(Operation(HardCurrency, 26)));
    EXPECT_EQ(Dollars(), 50);
    EXPECT_EQ(RecordedAmounts(), Amounts{});

    EXPECT_TRUE(CurrencyManager::Pay(cost, "", false));
    EXPECT_EQ(cost.Value, -100);
    EXPECT_EQ(RecordedAmounts(), Amounts{-100});
    EXPECT_TRUE(CurrencyManager::CanAfford(Dollar, 0));

    CurrencyManager::GetCurrency(Dollar)->SetValue(0);
    CurrencyManager::Restore(Saved<CurrencyTable>().FetchCurrencies());
    EXPECT_EQ(Dollars(), -50);
}

TEST_F(WalletTest, AChangeReportsHowFarTheBalanceMovedAndNeverWraps) {
    CurrencyManager::SetAmount(Dollar, 50);
    EXPECT_EQ(CurrencyManager::SetAmount(Dollar, -50), 100);
    CurrencyManager::RemoveAmount(Operation(Dollar, Saturating::kMin));
    EXPECT_EQ(Dollars(), Saturating::kMin);

    EXPECT_EQ(CurrencyManager::AddAmount(Operation(HardCurrency, Saturating::kMax)), 999'999'999 - 25);
    EXPECT_EQ(CurrencyManager::AddAmount(Operation(AirlineToken, -15)), 10);
    EXPECT_EQ(RecordedAmounts(), (Amounts{-Saturating::kMax, Saturating::kMax, -15}));
}

TEST_F(WalletTest, BadRequestsChangeNothing) {
    EXPECT_EQ(CurrencyManager::Remove(Operation(Dollar, -5)), 0);
    EXPECT_EQ(CurrencyManager::TryAddAmount("Peso", 5), 0);
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_EQ(CurrencyManager::AddAmount(Operation(CurrencyType::Event, 5)), 0) << "no event is running";
    EXPECT_EQ(Dollars(), 50'000);
    EXPECT_EQ(RecordedAmounts(), Amounts{});
}

TEST_F(WalletTest, TokensTurnIntoDollarsAtTheirRate) {
    EXPECT_EQ(CurrencyManager::TryAddAmount("event", 3), 3);
    CurrencyManager::Convert(CurrencyType::Event);
    EXPECT_EQ(Dollars(), 50'150);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Event), 0);
}

TEST_F(WalletTest, NotifiedAmountsFloat) {
    std::vector<std::string> texts;
    const Subscription listening = MicroInfoManager::OnFinancialOperation().Subscribe(
        [&](const CurrencyMicroInfo& info) { texts.push_back(info.GetText()); });
    CurrencyManager::Earn(Operation(Dollar, 1234));
    CurrencyManager::Earn(Operation(Dollar, 0));
    CurrencyManager::Remove(Operation(HardCurrency, 5));
    EXPECT_EQ(texts, (std::vector<std::string>{"<color=#FFFFFF>+1,234</color><sprite=0 tint=1>",
                                               "<color=#FF0C0C>-5</color><sprite=1 tint=1>"}));
}

// Under the money, a shop's takings float with a picture of their own, not one that reads as the passengers' fares:
// both carry the same coin, and a crowd of people beside one person overlapped by more than half.
TEST_F(WalletTest, AShopsTakingsAndThePassengersFaresFloatWithPicturesApart) {
    using enum FinancialOperationId;
    const Ref<Sprite> takings = CurrencyMicroInfo::GetIcon(ShopSales), fares = CurrencyMicroInfo::GetIcon(PaxCharges);
    ASSERT_TRUE(takings && fares);
    EXPECT_LT(ShapeOverlap(*takings, *fares), 0.5F);
}

TEST_F(WalletTest, TheDaysOperationsAreThoseAfterMidnight) {
    for (const int second : {-1, 0, 1}) {
        GameDate::Current().Set(DateTime::Utc(2024, 6, 8).ToUnixSeconds() + second);
        CurrencyManager::Earn(Operation(Dollar, 10 + second));
    }
    const auto today = FinanceUtils::GetDailyFinancialOperations();
    ASSERT_EQ(today.size(), 1U);
    EXPECT_EQ(today[0].Value, 11);
    EXPECT_EQ(today[0].Id, FinancialOperationId::Repairs);
    EXPECT_EQ(today[0].Category, FinancialOperationCategory::Maintenance);
    EXPECT_EQ(today[0].Currency, CurrencyManager::GetInfo(Dollar));
    EXPECT_EQ(FinanceUtils::GetWeeklyFinancialOperations().size(), 3U);
}

TEST_F(WalletTest, ACategorysPictureIsATagOrNothingAndAutoPlanningHasNone) {
    using enum FinancialOperationCategory;
    const struct {
        FinancialOperationCategory category;
        std::string_view tag;
    } cases[] = {{TerminalShops, "<sprite=37 tint=1>"},
                 {StairTruck, "<sprite=18 tint=1>"},
                 {LongHaul, "<sprite=16 tint=1>"},
                 {CabinCleaningService, "<sprite=59 tint=1>"},
                 {Default, ""},
                 {SkipLiveryObjective, ""}};
    for (const auto& [category, tag] : cases) {
        EXPECT_EQ(FinancialOperationCategoryExtensions::GetSpriteAtlas(category), tag) << ToString(category);
    }
    EXPECT_THROW(FinancialOperationCategoryExtensions::GetSpriteAtlas(AutoPlanning), std::out_of_range);
    EXPECT_THROW(FinancialOperationCategoryExtensions::GetSpriteAtlas(static_cast<FinancialOperationCategory>(25)),
                 std::out_of_range);
}

TEST_F(WalletTest, AListedConsumableThatTheWalletLacksIsMadeWhenAsked) {
    ConsumableManager& manager = *ConsumableManager::Instance();
    const Ref<ConsumableInfo> token = ConsumableManager::GetInfo("auto_planning_token");
    ConsumableManager::Grant(ConsumableType::AutoPlanningToken, 4, ConsumableTransactionContext::Reward);
    const Ptr<Consumable> fresh = manager.CreateConsumable(token);
    EXPECT_EQ(fresh->Amount(), token->InitialAmount());
    EXPECT_EQ(ConsumableManager::GetConsumable("auto_planning_token"), fresh);
    EXPECT_EQ(manager.GetOrCreateConsumable("auto_planning_token"), fresh);
    EXPECT_EQ(manager.CreateConsumable(nullptr), nullptr);
    EXPECT_EQ(manager.GetOrCreateConsumable("gold_bar"), nullptr);
}

TEST_F(WalletTest, AConsumableIsTakenWholeOrNotAtAll) {
    constexpr auto kToken = ConsumableType::AutoPlanningToken;
    ConsumableManager::Consume(kToken, 2, ConsumableTransactionContext::AutoPlanning);
    ConsumableManager::Consume(kToken, 2, ConsumableTransactionContext::AutoPlanning);
    ConsumableManager::Grant(kToken, -5, ConsumableTransactionContext::Reward);
    EXPECT_EQ(Saved<ConsumableTable>().FetchConsumables().at(0).Amount, 1);
}

TEST_F(WalletTest, ConsumablesChangeOnlyInMemoryWhileTheCatchUpRunsAndTheDevelopersTellNoAnalytics) {
    constexpr auto kToken = ConsumableType::AutoPlanningToken;
    const auto saved = [] { return Saved<ConsumableTable>().FetchConsumables().at(0).Amount; };
    const std::int64_t before = saved();
    LightSimulation::SimulationIsRunning().SetValue(true);
    ConsumableManager::Grant(kToken, 2, ConsumableTransactionContext::Reward);
    const std::int64_t during = saved();
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(during, before);
    EXPECT_EQ(ConsumableManager::GetAmount(kToken), before + 2);

    const auto analytics = [] { return TryReadFile(DataFolder::Path() / "analytics.jsonl").value_or(""); };
    const std::string told = analytics();
    ConsumableManager::DebugGrant(kToken, 3);
    ConsumableManager::DebugConsume(kToken, 4);
    EXPECT_EQ(saved(), before + 1);
    EXPECT_EQ(analytics(), told);
}

TEST_F(LevelTest, ABuildLimitIsThatOfTheHighestStepReachedWhateverTheOrderOfTheSteps) {
    BuildableLevelingData data;
    FromJson(
        R"({"_buildable": "coffee_kiosk", "_unlockLevel": 2, "_buildLimitsPerLevel": [
            {"level": 9, "buildLimit": 3}, {"level": 2, "buildLimit": 1}, {"level": 5, "buildLimit": 2},
            {"level": 5, "buildLimit": 7}]})",
        data);
    const BuildableLeveling leveling(data);
    const struct {
        int level, limit;
    } cases[] = {{1, 3}, {2, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {30, 3}};
    for (const auto& [level, limit] : cases) EXPECT_EQ(leveling.GetBuildLimit(level), limit) << level;
}

TEST_F(LevelTest, ExperienceRaisesTheLevelInOneStepAndStopsAtTheTop) {
    PlayerLevelManager& player = *PlayerLevelManager::Instance();
    std::vector<int> levels;
    const Subscription listening = player.ObserverLevel().Subscribe([&](int level) { levels.push_back(level); });
    EXPECT_EQ(player.GrantExperience(-5), 0);
    player.GrantExperience(99);
    player.GrantExperience(171);
    EXPECT_EQ(Saved<PlayerProgressTable>().GetPlayerLevel(), 3);
    EXPECT_EQ(player.GrantExperience(Saturating::kMax), player.Settings()->MaxExperience() - 270);
    player.SetExperience(0, true);
    EXPECT_EQ(levels, (std::vector{1, 3, 30}));
}

TEST_F(LevelTest, ASaveFromOtherThresholdsKeepsItsLevelAndProgress) {
    // Level 2 runs from 100 to 270.
    const struct {
        PlayerProgressRow row;
        int experience;
    } cases[] = {{{185, 2, 0.5F}, 185}, {{5000, 2, 0.25F}, 143}, {{5000, 2, 0.3F}, 151}};
    for (const auto& [row, experience] : cases) {
        PlayerLevelManager::Instance()->Restore(row);
        EXPECT_EQ(PlayerLevelManager::Instance()->CurrentLevel(), 2);
        EXPECT_EQ(PlayerLevelManager::Instance()->CurrentExperience(), experience);
    }
}

TEST_F(LevelTest, TheRewardsOfSeveralLevelsAreRecordedInOrder) {
    // Level 3 gives an inside worker, level 5 an outside one: both come after the currencies of every level.
    std::vector<std::int64_t> dollarsAtEachWorker;
    const Subscription workers =
        BuilderEngine::WorkerAddedEvent().Subscribe([&] { dollarsAtEachWorker.push_back(Dollars()); });
    const std::int64_t before = Dollars();
    PlayerLevelManager::Instance()->CollectRewards(1, 5);
    EXPECT_EQ(RecordedAmounts(), (Amounts{6500, 3, 6, 8500, 3, 4, 11000, 3, 8, 13500, 15, 5}));
    EXPECT_EQ(Records().at(0).OperationId, "LevelReward");
    const std::int64_t after = before + 6500 + 8500 + 11000 + 13500;
    EXPECT_EQ(dollarsAtEachWorker, (std::vector{after, after}));
}

TEST_F(LevelTest, TheLevellingTableTellsWhatEachLevelBrings) {
    WriteContent("test/levelling.assets.yaml", R"(
type: BuildableLevelingData
labels: [Tested]
desk:
  buildable: { id: desk }
  priority: 3
  unlockLevel: 3
  buildLimitsPerLevel: [{ level: 3, buildLimit: 2 }, { level: 5, buildLimit: 6 }]
shop: { buildable: { id: shop }, priority: 1, unlockLevel: 3 }
statue: { buildable: { id: statue, needsBlueprint: true }, unlockLevel: 3 }
plant: { buildable: { id: plant }, featured: false, unlockLevel: 3 }
)");
    BuildableLevelRewardTable table;
    for (const auto& data : Assets::LoadAll<BuildableLevelingData>({"Tested"})) table.Add(*data);

    const Ptr<BuildableLeveling> desk = table.GetLeveling("desk");
    EXPECT_EQ(table.GetBuildableUnlocked(3, true),
              (std::vector{table.GetLeveling("shop")->Buildable, desk->Buildable}));
    EXPECT_EQ(table.GetBuildableUnlocked(3, false).size(), 3U);
    EXPECT_TRUE(table.GetBuildLimitIncrements(3, true).empty());
    EXPECT_EQ(table.GetBuildLimitIncrements(5, true).at(0).Amount, 4);
    for (const auto& [level, limit] : {std::pair{1, 2}, {4, 2}, {5, 6}, {30, 6}})
        EXPECT_EQ(desk->GetBuildLimit(level), limit);
}

TEST_F(LevelTest, TheLevellingTableSkipsEmptySlotsAndKeepsTheFirstEntryOfABuildable) {
    WriteContent("test/levelling.assets.yaml", R"(
type: BuildableLevelingData
labels: [Tested]
desk: { buildable: { id: desk }, unlockLevel: 3 }
again: { buildable: { id: desk }, unlockLevel: 9 }
shop: { buildable: { id: shop }, unlockLevel: 4 }
nothing: { unlockLevel: 5 }
)");
    const auto loaded = Assets::LoadAll<BuildableLevelingData>({"Tested"});
    const auto named = [&](const std::string& name) {
        return *std::ranges::find(loaded, name, &BuildableLevelingData::Name);
    };
    BuildableLevelRewardTable table;
    table.AddRange(
        std::vector{named("desk"), Ref<BuildableLevelingData>(), named("again"), named("nothing"), named("shop")});

    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Buildable with id desk is already in dictionary!",
                                                      "Leveling data nothing names no buildable"}));
    EXPECT_EQ(table.GetLeveling("desk")->UnlockLevel, 3);
    EXPECT_EQ(table.GetBuildableUnlocked(4, false), (std::vector{named("shop")->Buildable()}));
    EXPECT_TRUE(table.GetBuildableUnlocked(5, false).empty());
}

TEST(GameDate, CarriesFractionsAndFiresOnceWhenADateIsPassed) {
    GameDate date(DateTime::Utc(2024, 1, 1, 6));
    int fired = 0;
    const Subscription waiting = date.ObserveGameDateIn(TimeSpan::FromSeconds(1)).Subscribe([&] { ++fired; });
    for (int frame = 0; frame < 3; ++frame) date.AddSeconds(0.333F);
    EXPECT_EQ(fired, 0);
    for (int frame = 0; frame < 2; ++frame) date.AddSeconds(0.333F);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(date.SecondsOfDay(), 6 * 3600 + 1);
}

}  // namespace
}  // namespace paxhaven
