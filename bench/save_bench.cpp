// A frame with 100 money movements should spend at most 8 ms on the save, the commit to a real file included. A lone
// write that is committed at once shows what each of them would cost without the frame's commit.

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

/// A new save in a real file, with the starting rows of the airport in play and one currency.
class NewSave {
public:
    NewSave() {
        Airport::Property().SetValue(Assets::Load<AirportData>("faro_airport"));
        UserSaveManager::OpenUserSave().CreateNewAirport(_airportId);
        Saved<CurrencyTable>().InitPlayerCurrencies({{"cash", 0, _airportId}});
    }
    ~NewSave() { Engine::Reset(); }

    /// A money movement with its writes: the balance, the operation and, once a game second, the clocks.
    void MoveMoney() {
        Saved<CurrencyTable>().UpdateCurrency({"cash", _balance += 25, _airportId});
        Saved<FinancialOperationTable>().AddFinancialOperation(
            {"ShopSales", "cash", GameDate::Now(), 25, "TerminalShops", _airportId});
    }
    void WriteBalance() {
        Saved<CurrencyTable>().UpdateCurrency({"cash", _balance += 25, _airportId}, RefreshEngineDate::No);
    }

private:
    TemporaryFolder _folder;
    DataFolder _data{_folder.Path()};
    int _airportId = Assets::Load<AirportData>("faro_airport")->DatabaseId();
    std::int64_t _balance = 0;
};

void SaveHundredMoneyMovements(benchmark::State& state) {
    NewSave save;
    for (auto _ : state) {
        GameDate::Current().AddSeconds(1);
        for (int movement = 0; movement < 100; ++movement) save.MoveMoney();
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
    }
}
BENCHMARK(SaveHundredMoneyMovements)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One balance, written and committed alone: the price of one synced commit.
void SaveOneLoneWrite(benchmark::State& state) {
    NewSave save;
    for (auto _ : state) {
        save.WriteBalance();
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
    }
}
BENCHMARK(SaveOneLoneWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace paxhaven
