#include "economy/finance/airport_worth.h"
#include "app/config/settings/game_engine_info.h"
#include "app/content/game_data_initializer.h"
#include "save/gateway/database_utils.h"
#include "save/rows/buildable_rows.h"
#include "save/tables/buildable_tables.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

using AirportWorthInSave = RunningGameTest;

// The hub reads the worth of an airport from the save; it must be the one that the airport shows when it is played.
TEST_F(AirportWorthInSave, EveryBuildingCountsAsInTheRunningAirport) {
    Boot();
    const int airport = DatabaseUtils::CurrentAirportId();
    const AirportWorthInfo& info = *GlobalConfigManager::Instance()->GetAirportWorthInfo();
    EXPECT_EQ(FinanceDataUtils::GetTotalBuildablesValue(airport), AirportWorth::GetTotalBuildablesValue());
    EXPECT_EQ(FinanceDataUtils::GetTotalAirportWorthFromDatabase(info, airport),
              AirportWorth::GetTotalAirportWorth(info));

    const std::int64_t before = FinanceDataUtils::GetTotalBuildablesValue(airport);
    for (int i = 0; i < 5; ++i) {
        CheckInDeskRow desk;
        desk.UID = "desk" + std::to_string(i);
        desk.TemplateId = "checkin_desk";
        desk.AirportId = airport;
        Saved<BuildableTables>().AddBuildable(desk);
    }
    EXPECT_EQ(FinanceDataUtils::GetTotalBuildablesValue(airport), before + 5 * 4'000);
    EXPECT_EQ(FinanceDataUtils::GetTotalBuildablesValue(airport + 100), 0);
}

}  // namespace
}  // namespace paxhaven
