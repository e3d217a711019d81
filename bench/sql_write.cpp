// A one-row write through the builder should cost at most three times the same text given straight to SQLite. The
// database is in memory, so that no disk hides the difference.
#include <benchmark/benchmark.h>

#include <chrono>

#include "datastores/sql/database.h"
#include "datastores/sql/observables.h"
#include "datastores/sql/statement_runner.h"

namespace paxhaven {
namespace {

struct BenchmarkRow {
    REFLECTED(BenchmarkRow);
    std::string id = "flight_1";
    std::string contract = "contract_12";
    std::int64_t start = 1'800'000'000;
    bool cancelled = false;
    float wear = 0.25f;
};
REFLECT(BenchmarkRow, id, contract, start, cancelled, wear);

sql::Query WholeRow() {
    static const BenchmarkRow row;
    return Database::Replace("flight").Entity(row);
}

sql::Query TwoColumns() {
    return Database::Update("flight").Set("start", 1'800'000'600).Set("wear", 0.5f).Where("id = ?", "flight_1");
}

std::unique_ptr<Database> OpenFlights() {
    auto database = Database::Open(":memory:", 0);
    database->Write(
        "CREATE TABLE flight (id TEXT PRIMARY KEY, contract TEXT, start INTEGER, cancelled TEXT, wear REAL)");
    database->Write(WholeRow());
    return database;
}

int WriteAtOnce(Database& database, const sql::Query& query) {
    return database.Write(query);
}

/// The lazy form, as a caller that subscribes and forgets runs it.
int WriteAsStream(Database& database, const sql::Query& query) {
    int changed = 0;
    const Subscription run = ToWriteObservable(query, database).Subscribe([&changed](int rows) { changed = rows; });
    return changed;
}

/// Each iteration builds and writes a row, then gives SQLite the same text itself. Taking turns keeps the two figures
/// comparable on a busy machine; "ratio" is the cost of the first over that of the second.
void SqlWriteAgainstStraightText(benchmark::State& state, sql::Query (*build)(),
                                 int (*write)(Database&, const sql::Query&)) {
    using Clock = std::chrono::steady_clock;
    const auto database = OpenFlights();
    const std::string text = build().Text();
    SQLiteConnection& connection = database->Runner()->Connection();
    Clock::duration throughBuilder{}, straight{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(write(*database, build()));
        const auto middle = Clock::now();
        connection.Execute(text);
        const auto end = Clock::now();
        throughBuilder += middle - start;
        straight += end - middle;
    }
    const auto nanoseconds = [](Clock::duration span) {
        return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(span).count());
    };
    state.counters["builder_ns"] = benchmark::Counter(nanoseconds(throughBuilder), benchmark::Counter::kAvgIterations);
    state.counters["straight_ns"] = benchmark::Counter(nanoseconds(straight), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = nanoseconds(throughBuilder) / nanoseconds(straight);
}

BENCHMARK_CAPTURE(SqlWriteAgainstStraightText, whole_row, WholeRow, WriteAtOnce);
BENCHMARK_CAPTURE(SqlWriteAgainstStraightText, whole_row_stream, WholeRow, WriteAsStream);
BENCHMARK_CAPTURE(SqlWriteAgainstStraightText, two_columns, TwoColumns, WriteAtOnce);
BENCHMARK_CAPTURE(SqlWriteAgainstStraightText, two_columns_stream, TwoColumns, WriteAsStream);

}  // namespace
}  // namespace paxhaven
