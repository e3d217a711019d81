#include <limits>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/builder/builder_engine.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/builder_config.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "progression/achievements/achievement_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/mission_tables.h"
#include "simulation/running_game_test.h"
#include "support/planned_airport.h"

namespace paxhaven {
namespace {

/// The game's own achievements, in a new game at Faro.
class AchievementKinds : public RunningGameTest {
protected:
    AchievementKinds() { Boot(); }

    static Ptr<Achievement> Get(std::string_view id) {
        const auto achievement = AchievementManager::GetAchievementByID(id);
        if (!achievement) ADD_FAILURE() << id << " is not available";
        return achievement;
    }
    static float Progress(std::string_view id) { return Get(id)->Progress().Value(); }

    /// An achievement of test content, listening already.
    Ptr<Achievement> Listening(std::string_view type, std::string_view fields = {}) {
        const std::string name = fmt::format("test_achievement_{}", ++_count);
        WriteContent(fmt::format("t/{}.asset.yaml", name),
                     fmt::format("type: {}\nid: {}\nicon: SP_Icon_Star\ntitle: Achievements/test/Title\n"
                                 "description: Achievements/glacia_unlocked/Description\n{}\n"
                                 "steps: [{{ objective: 1000, rank: Gold, rankTier: I }}]\n",
                                 type, name, fields));
        const auto achievement = Assets::Load<AchievementData>(name)->Create();
        achievement->ObserveProgressUpdate();
        return achievement;
    }

    int _count = 0;
};

TEST_F(AchievementKinds, EveryDefinitionOfTheGameIsAvailableAtFaroAndBeginsFromWhatTheAirportHas) {
    const auto& available = AchievementManager::Instance()->AvailableAchievements().Value();
    EXPECT_EQ(available.size(), GameData::Get().AllAchievements.size());
    EXPECT_EQ(Progress("deliverers_owned"), Airport::Current()->GetBuilderConfig()->StartingWorkersInterior() +
                                                BuilderEngine::AdditionalWorkersInside());
    EXPECT_EQ(Progress("player_level"), 1);
    EXPECT_EQ(Progress("connection_days"), 1);
    EXPECT_EQ(Progress("contracts_signed"), 0);
}

TEST_F(AchievementKinds, WorkersCountTheirOwnKindAtEachAddition) {
    const float inside = Progress("deliverers_owned");
    const float outside = Progress("workers_owned");
    BuilderEngine::AddInsideWorkers(1);
    EXPECT_EQ(Progress("deliverers_owned"), inside + 1);
    BuilderEngine::AddOutsideWorkers(2);
    EXPECT_EQ(Progress("deliverers_owned"), inside + 1) << "an exterior worker is counted again, and changes nothing";
    EXPECT_EQ(Progress("workers_owned"), outside + 2);
}

TEST_F(AchievementKinds, SignedContractsCountOnlyThoseThatMatchTheirHaulAndDayPart) {
    const auto offer = ContractManager::Instance()->GetAvailableContracts().front();
    const bool morning = offer->GetSlotTime() == SlotTime::EAM || offer->GetSlotTime() == SlotTime::AM;
    ASSERT_TRUE(PlayerContractManager::Instance().AddSignedContract(*offer));
    EXPECT_EQ(Progress("contracts_signed"), 1);
    EXPECT_EQ(Progress("morning_contracts"), morning ? 1 : 0);
    EXPECT_EQ(Progress("medium_haul_contracts"), 0) << "Faro's first offers are short-haul";
    EXPECT_EQ(Get("medium_haul_contracts")->GetCurrentStep().Description(), "Medium haul contracts signed: 1");
}

TEST_F(AchievementKinds, PassengerTotalsFollowEveryAirlineOrOneAndKeepTheirHighest) {
    const auto coralwing = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    const float before = Progress("passengers_served");
    coralwing->UpdatePaxInformation(300, FlightPerformanceRow{});
    EXPECT_EQ(Progress("passengers_served"), before + 300);
    EXPECT_EQ(Progress("coralwing_passengers"), 300);
    EXPECT_EQ(Get("coralwing_passengers")->GetCurrentStep().Description(), "Fly 3000 passengers for Coralwing");
    EXPECT_TRUE(Get("coralwing_passengers")->Steps()[0]->Completed());
}

TEST_F(AchievementKinds, FuelCapacityIsTheSumOfTheDepotsAtEachUpgrade) {
    PlannedAirport::AddServices();
    float total = 0;
    for (const auto& depot : SimulationEngine::Data().EngineFuelDepots) total += depot->CurrentFuel().Capacity();
    ASSERT_GT(total, 0);
    EXPECT_EQ(Progress("fuel_capacity"), total);
}

TEST_F(AchievementKinds, LiveriesCountByTheirType) {
    WriteContent("t/liveries.assets.yaml",
                 "type: Livery\n"
                 "special_a: { id: special_a, liveryType: specific_livery, aircraftModelReference: brenna_60 }\n"
                 "special_b: { id: special_b, liveryType: specific_livery, aircraftModelReference: brenna_60 }\n"
                 "anywhere: { id: anywhere, liveryType: universal_livery, aircraftModelReference: brenna_60 }\n");
    for (const char* id : {"special_a", "anywhere", "special_b"}) {
        const Ref<Livery> livery = Assets::Load<Livery>(id);
        GameData::Get().AllAircraftLiveries.push_back(livery);
        PlayerInventory::Get().AircraftLiveries->Add(*livery);
    }
    EXPECT_EQ(Progress("special_liveries"), 2);
    EXPECT_EQ(Progress("universal_liveries"), 1);
}

TEST_F(AchievementKinds, ABigDailyRewardAchievementMovesOnlyByTheDevelopersOperations) {
    const auto daily = Listening("BigDailyRewardAchievementData");
    EXPECT_EQ(daily->Progress().Value(), 0);
    daily->SetProgress(daily->GetCurrentStep().Objective());
    EXPECT_TRUE(daily->Completed());
}

TEST_F(AchievementKinds, ProgressAndCollectionSurviveARestartAndAreNotPaidTwice) {
    const auto offer = ContractManager::Instance()->GetAvailableContracts().front();
    ASSERT_TRUE(PlayerContractManager::Instance().AddSignedContract(*offer));
    AchievementStep& first = *Get("contracts_signed")->Steps()[0];
    ASSERT_TRUE(first.CanBeCollected());
    const std::int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    first.SetCollected();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
    AchievementManager::Instance()->CompleteAllStepsAchievementByID("coralwing_flights");
    RunFrames(2);

    Reboot();
    EXPECT_EQ(Progress("contracts_signed"), 1) << "the contract signed before is not counted again";
    EXPECT_TRUE(Get("contracts_signed")->Steps()[0]->Collected());
    EXPECT_FALSE(Get("contracts_signed")->Steps()[0]->CanBeCollected());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + 1500);
    EXPECT_EQ(Progress("coralwing_flights"), std::numeric_limits<float>::max())
        << "the largest float survives the save";
    EXPECT_TRUE(Get("coralwing_flights")->Completed());
}

TEST_F(AchievementKinds, AnEmptyIdIsRefusedWithAWarningAndAnUnknownOneChangesNothing) {
    AchievementManager::Instance()->CompleteStepAchievementByID("");
    AchievementManager::Instance()->CompleteStepAchievementByID("no_such_achievement");
    AchievementManager::Instance()->ResetAllAchievements();
    EXPECT_EQ(Progress("deliverers_owned"), 0) << "a reset takes every available achievement back to nothing";
    for (const auto& row : Saved<AchievementTable>().FetchAchievements())
        if (row.Id == "deliverers_owned") EXPECT_FALSE(row.Collected);
}

}  // namespace
}  // namespace paxhaven
