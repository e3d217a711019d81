// A frame with 100 money movements should spend at most 8 ms on the save, the commit to a real file included. A lone
// write that is committed at once shows what each of them would cost without the frame's commit.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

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

/// One balance, written and committed alone: the price of one commit in play.
void SaveOneLoneWrite(benchmark::State& state) {
    NewSave save;
    for (auto _ : state) {
        save.WriteBalance();
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
    }
}
BENCHMARK(SaveOneLoneWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Writes to a file beside the save as fast as the disk takes it, syncing every few megabytes, until it goes.
class CompetingWriter {
public:
    explicit CompetingWriter(const std::filesystem::path& folder)
        : _thread([this, file = folder / "competitor"] {
              const std::string block(1 << 20, 'x');
              while (!_stop) {
                  std::FILE* stream = std::fopen(file.c_str(), "wbe");
                  for (int written = 0; stream && written < 64 && !_stop; ++written) {
                      std::fwrite(block.data(), block.size(), 1, stream);
                      if (written % 8 == 7) fdatasync(fileno(stream));
                  }
                  if (stream) std::fclose(stream);
              }
          }) {}
    ~CompetingWriter() {
        _stop = true;
        _thread.join();
    }

private:
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

/// How many times the calling thread has waited in the system so far: for a disk, a lock or a page.
long WaitsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

/// The commit of a frame with 100 money movements, in play, while another writer keeps the disk busy: `p99_ms` and
/// `max_ms` of the commits; `over_2ms`, how many took longer, and of those `waited`, how many waited in the system
/// at least once, where the rest were held only by the processor's other work (a commit takes about 0.2 ms of it).
void SaveBesideACompetingWriter(benchmark::State& state) {
    NewSave save;
    const CompetingWriter writer(UserSaveManager::GetSavePath().parent_path());
    std::vector<double> commits;
    int over = 0, waited = 0;
    for (auto _ : state) {
        GameDate::Current().AddSeconds(1);
        for (int movement = 0; movement < 100; ++movement) save.MoveMoney();
        const long waits = WaitsSoFar();
        const auto start = std::chrono::steady_clock::now();
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (took.count() > 2) {
            ++over;
            if (WaitsSoFar() > waits) ++waited;
        }
        commits.push_back(took.count());
        state.SetIterationTime(took.count() / 1000);
    }
    std::ranges::sort(commits);
    state.counters["p99_ms"] = commits[commits.size() * 99 / 100];
    state.counters["max_ms"] = commits.back();
    state.counters["over_2ms"] = over;
    state.counters["waited"] = waited;
}
BENCHMARK(SaveBesideACompetingWriter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3000);

}  // namespace
}  // namespace paxhaven
