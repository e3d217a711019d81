// A frame with 100 money movements should spend at most 8 ms on the save, the commit to a real file included. A lone
// write that is committed at once shows what each of them would cost without the frame's commit.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/sql/database.h"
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

/// The commit of a frame as play makes it, ten money movements, on a quiet disk: `median_ms`, `p99_ms` and `max_ms`
/// of 3,000 commits. The frame's budget for it is a median of 0.9 ms and a 99th percentile of 2 ms.
void SaveFrameCommit(benchmark::State& state) {
    NewSave save;
    std::vector<double> commits;
    for (auto _ : state) {
        GameDate::Current().AddSeconds(1);
        for (int movement = 0; movement < 10; ++movement) save.MoveMoney();
        const auto start = std::chrono::steady_clock::now();
        if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        commits.push_back(took.count());
        state.SetIterationTime(took.count() / 1000);
    }
    std::ranges::sort(commits);
    state.counters["median_ms"] = commits[commits.size() / 2];
    state.counters["p99_ms"] = commits[commits.size() * 99 / 100];
    state.counters["max_ms"] = commits.back();
}
BENCHMARK(SaveFrameCommit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3000);

/// What moving the log into the file costs when the game loses the focus, after a minute of play at 60 frames a
/// second, each frame as in SaveFrameCommit: `median_ms` and `max_ms` of the checkpoints.
void SaveCheckpointAtFocusLoss(benchmark::State& state) {
    NewSave save;
    std::vector<double> checkpoints;
    for (auto _ : state) {
        for (int frame = 0; frame < 3600; ++frame) {
            GameDate::Current().AddSeconds(1);
            for (int movement = 0; movement < 10; ++movement) save.MoveMoney();
            if (!OpenedSave().Commit()) state.SkipWithError("the commit failed");
        }
        const auto start = std::chrono::steady_clock::now();
        if (!OpenedSave().GetDatabase().Checkpoint()) state.SkipWithError("the checkpoint failed");
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        checkpoints.push_back(took.count());
        state.SetIterationTime(took.count() / 1000);
    }
    std::ranges::sort(checkpoints);
    state.counters["median_ms"] = checkpoints[checkpoints.size() / 2];
    state.counters["max_ms"] = checkpoints.back();
}
BENCHMARK(SaveCheckpointAtFocusLoss)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

/// Another process that writes to a file beside the save as fast as the disk takes it, syncing every few megabytes,
/// until it goes.
class CompetingWriter {
public:
    explicit CompetingWriter(const std::filesystem::path& folder) {
        const std::string file = (folder / "competitor").string(), block(1 << 20, 'x');
        const pid_t parent = getpid();
        _process = fork();
        if (_process != 0) return;
        // Only system calls from here: another thread of the parent may have held a lock of the C library. The
        // writer goes with the benchmark, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        while (getppid() == parent) {
            const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            for (int written = 0; descriptor >= 0 && written < 64; ++written) {
                if (write(descriptor, block.data(), block.size()) < 0) break;
                if (written % 8 == 7) fdatasync(descriptor);
            }
            if (descriptor >= 0) close(descriptor);
        }
        _exit(0);
    }
    ~CompetingWriter() {
        if (_process <= 0) return;
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }

private:
    pid_t _process = -1;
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
