// A one-row write through the builder should cost at most three times the same text given straight to SQLite. The
// database is in memory, so that no disk hides the difference.
#include <benchmark/benchmark.h>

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

void SqlWriteThroughBuilder(benchmark::State& state, sql::Query (*build)()) {
    const auto database = OpenFlights();
    for (auto _ : state) database->Write(build());
}

/// The lazy form, as a caller that subscribes and forgets runs it.
void SqlWriteThroughStream(benchmark::State& state, sql::Query (*build)()) {
    const auto database = OpenFlights();
    for (auto _ : state) {
        int changed = 0;
        const Subscription run =
            ToWriteObservable(build(), *database).Subscribe([&changed](int rows) { changed = rows; });
        benchmark::DoNotOptimize(changed);
    }
}

void SqlWriteStraight(benchmark::State& state, sql::Query (*build)()) {
    const auto database = OpenFlights();
    const std::string text = build().Text();
    SQLiteConnection& connection = database->Runner()->Connection();
    for (auto _ : state) connection.Execute(text);
}

BENCHMARK_CAPTURE(SqlWriteThroughBuilder, whole_row, WholeRow);
BENCHMARK_CAPTURE(SqlWriteThroughStream, whole_row, WholeRow);
BENCHMARK_CAPTURE(SqlWriteStraight, whole_row, WholeRow);
BENCHMARK_CAPTURE(SqlWriteThroughBuilder, two_columns, TwoColumns);
BENCHMARK_CAPTURE(SqlWriteThroughStream, two_columns, TwoColumns);
BENCHMARK_CAPTURE(SqlWriteStraight, two_columns, TwoColumns);

}  // namespace
}  // namespace paxhaven
