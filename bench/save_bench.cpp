// A frame with 100 money movements should spend at most 8 ms on the save, the commit to a real file included.

#include <benchmark/benchmark.h>

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/assets/assets.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/currency_table.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/core/game_date.h"

namespace paxhaven {
namespace {

void SaveHundredMoneyMovements(benchmark::State& state) {
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    Airport::Property().SetValue(Assets::Load<AirportData>("faro_airport"));
    const int airportId = Airport::Current()->DatabaseId();
    UserSaveManager::OpenUserSave().CreateNewAirport(airportId);
    Saved<CurrencyTable>().InitPlayerCurrencies({{"cash", 0, airportId}});

    std::int64_t balance = 0;
    for (auto _ : state) {
        GameDate::Current().AddSeconds(1);
        for (int movement = 0; movement < 100; ++movement) {
            Saved<CurrencyTable>().UpdateCurrency({"cash", balance += 25, airportId});
            Saved<FinancialOperationTable>().AddFinancialOperation(
                {"ShopSales", "cash", GameDate::Now(), 25, "TerminalShops", airportId});
        }
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
    }
    Engine::Reset();
}
BENCHMARK(SaveHundredMoneyMovements)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace paxhaven
