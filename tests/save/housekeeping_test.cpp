/*
 * Exercises the upkeep of a save: folding old money operations into monthly sums, noting a day's
 * income, deleting old contracts and flights, and vacuuming the file. The tests write rows on
 * either side of a limit, run the upkeep, and compare what is left, mostly as rows of text. The
 * table classes, the raw SQL and the housekeeping all work on the same open save, so a test reads
 * at once what the upkeep did.
 */
#include "save/gateway/housekeeping.h"

#include "save/gateway_test.h"
#include "save/tables/date_table.h"
#include "save/tables/financial_operation_table.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kJanuary = 1'893'456'000;  // 2030
constexpr std::int64_t kFebruary = kJanuary + 31 * kDay;
constexpr std::int64_t kMarch = kFebruary + 28 * kDay;

class SaveHousekeeping : public GatewayTest {
protected:
    SaveHousekeeping() { Enter(1); }

    static FinancialOperationTable& Finance() { return Saved<FinancialOperationTable>(); }
    static void Add(const char* operation, std::int64_t date, std::int64_t value, int airport = 1) {
        Finance().AddFinancialOperation({operation, "cash", date, value, "Default", airport});
    }
    // Dates come out relative to January, which keeps them readable: February starts at 31 * 86400
    // = 2678400 and March at 59 * 86400 = 5097600. The query has no ORDER BY, so the expected
    // lists follow the order in which SQLite walks the table.
    static Texts History() {
        return Rows(
            fmt::format("SELECT operation_id, date - {}, value, airport_id FROM financial_operation", kJanuary));
    }

    /// A row with those values, and 0 wherever else the table requires one.
    static void Insert(const std::string& table, std::map<std::string, SqlValue> values) {
        // emplace leaves a key that is there already, so the zeros never replace a value that the
        // test gave.
        for (const auto& name :
             Db().Read<std::string>({"SELECT name FROM pragma_table_info(?) WHERE \"notnull\"", table})) {
            values.emplace(name, 0);
        }
        Texts columns;
        std::vector<SqlValue> row;
        for (const auto& [column, value] : values) {
            columns.push_back(column);
            row.push_back(value);
        }
        // Names cannot be bound in SQL and go into the text, while the values are bound. Columns
        // and row were filled in one loop, so they match.
        Db().Write({fmt::format("INSERT INTO {} ({}) VALUES ?", table, fmt::join(columns, ",")), SqlValue::List(row)});
    }
};

TEST_F(SaveHousekeeping, OldOperationsFoldByMonthAndSignOnceAndOnlyInThisAirport) {
    Add("Repairs", kFebruary + 5, 1);
    Add("ShopSales", kJanuary + 5, 10);
    Add("ShopSales", kJanuary + 6, -4);
    // The last second of January still counts for January: 10 + 20 = 30, while the loss of 4 stays
    // a row of its own.
    Add("ShopSales", kFebruary - 1, 20);
    Add("ShopSales", kJanuary + 7, 500, 2);
    Add("ShopSales", kMarch, 7);
    // Rows that are not folded keep their place and the sums follow them. The operation of airport
    // 2 keeps its own date, seven seconds into January.
    const Texts folded = {"ShopSales|7|500|2", "ShopSales|5097600|7|1", "ShopSales|0|30|1", "Repairs|2678400|1|1",
                          "ShopSales|0|-4|1"};

    Finance().AggregateFinancialOperations(kMarch + 9 * kDay);
    EXPECT_EQ(History(), folded);
    Finance().AggregateFinancialOperations(kMarch + 20 * kDay);
    EXPECT_EQ(History(), folded);
    EXPECT_EQ(Saved<DateTable>().FinancialOperationsArchivingMonth(), kMarch);
    EXPECT_EQ(Finance().SelectFinancialOperationsRow(kJanuary).size(), 2U);
    // The sum spans the airports and is what it was before the folding: 500 + 7 + 30 + 1 - 4.
    EXPECT_EQ(Finance().SumFinancialOperationValues({"ShopSales", "Repairs"}), 534);
}

TEST_F(SaveHousekeeping, AFoldingThatFailsLosesNoHistory) {
    Add("ShopSales", kJanuary + 5, 10);
    Add("ShopSales", kJanuary + 6, 10);
    // Each row of 10 passes the check but the folded 20 does not, so the failure comes when the
    // sum is written.
    Db().Write("ALTER TABLE financial_operation ADD COLUMN refuses_sums CHECK (value < 15)");
    EXPECT_THROW(Finance().AggregateFinancialOperations(kMarch), SQLiteError);
    TakeErrors();
    EXPECT_EQ(History(), (Texts{"ShopSales|5|10|1", "ShopSales|6|10|1"}));
    EXPECT_EQ(Saved<DateTable>().FinancialOperationsArchivingMonth(), 0);
}

TEST_F(SaveHousekeeping, TheDailyIncomeIsThatOfTheDayThatHasJustEnded) {
    EXPECT_EQ(Finance().FetchMaxDailyIncomeFromSave(), 0);
    Add("ShopSales", kJanuary, 1);
    Add("ShopSales", kJanuary + 1, 300);
    Add("Repairs", kJanuary + kDay, -20);
    Add("ShopSales", kJanuary + kDay + 1, 4000);
    Add("ShopSales", kJanuary + 9, 50'000, 2);
    // The day counted leaves out its first second and takes in the midnight that ends it: 300 - 20
    // = 280. The 1 at its start, the 4000 a second after its end and the other airport's 50000
    // stay out.
    Finance().AddDailyIncome(kJanuary + kDay + 2);
    EXPECT_EQ(Finance().FetchMaxDailyIncomeFromSave(), 280);
}

TEST_F(SaveHousekeeping, OldContractsAndFlightsGoAndUnfinishedOnesStay) {
    const std::int64_t now = kMarch + 10 * kDay;
    Saved<DateTable>().ForceSetGameDate(now);
    // An end of 0 means still running. One second past 30 days is too old, 30 days exactly is not.
    const std::pair<const char*, std::int64_t> contracts[] = {
        {"old", now - 30 * kDay - 1}, {"recent", now - 30 * kDay}, {"running", 0}};
    for (const auto& [id, end] : contracts) {
        Insert("contract", {{"contract_id", id}});
        Insert("player_contract", {{"contract_id", id}, {"end_datetime", end}});
    }
    // The first flight has only just ended but goes with its contract. The second stays while its
    // spending row goes, as it ended a second before March, ten days before now; the fourth, ended
    // on that very second, keeps both.
    const struct {
        const char *id, *contract;
        std::int64_t end;
    } flights[] = {
        {"a", "old", now},
        {"b", "recent", kMarch - 1},
        {"c", "running", 0},
        {"d", "running", kMarch},
        // A light aircraft's, as the game names them: "general_", the ramp, the model and the landing.
        {"general_ramp_general_aviation_1_piper_1", "piper", now - 15 * kDay - 1},
        {"general_ramp_general_aviation_1_piper_2", "piper", now - 15 * kDay},
        {"general_ramp_general_aviation_1_piper_3", "piper", 0},
    };
    for (const auto& [id, contract, end] : flights) {
        Insert("flight", {{"flight_id", id}, {"contract_id", contract}, {"real_end_time", end}});
        Insert("flight_performance_pax_spending", {{"flight_id", id}});
    }

    Housekeeping::RemoveOldData(OpenedSave(), 30);
    EXPECT_EQ(Rows("SELECT contract_id FROM contract ORDER BY 1"), (Texts{"recent", "running"}));
    EXPECT_EQ(
        Rows("SELECT flight_id FROM flight ORDER BY 1"),
        (Texts{"b", "c", "d", "general_ramp_general_aviation_1_piper_2", "general_ramp_general_aviation_1_piper_3"}));
    EXPECT_EQ(Rows("SELECT flight_id FROM flight_performance_pax_spending ORDER BY 1"),
              (Texts{"c", "d", "general_ramp_general_aviation_1_piper_3"}));
}

TEST_F(SaveHousekeeping, TheLoadingVacuumsAFileOnlyOnceATenthOfItsPagesAreFree) {
    const auto pragma = [](const char* name) { return *Db().ReadOne<std::int64_t>(fmt::format("PRAGMA {}", name)); };
    // A row to a page, as the rows of 900 bytes do in pages of 1 KB: deleting rows frees as many pages.
    Db().Write("CREATE TABLE filler (id INTEGER PRIMARY KEY, bytes BLOB)");
    Db().Write(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "INSERT INTO filler SELECT i, zeroblob(900) FROM n");
    const std::int64_t pages = pragma("page_count");
    ASSERT_EQ(pragma("freelist_count"), 0);

    // Far fewer than a tenth: the next writes take them again.
    Db().Write("DELETE FROM filler WHERE id <= 20");
    const std::int64_t few = pragma("freelist_count");
    ASSERT_GT(few, 0);
    // Some 20 pages of more than 600 are free: ten times that falls short of the page count, so
    // neither count may change below.
    ASSERT_LT(few * Housekeeping::kVacuumedShare, pages);
    Housekeeping::RemoveOldData(OpenedSave(), 30);
    EXPECT_EQ(pragma("freelist_count"), few);
    EXPECT_EQ(pragma("page_count"), pages);

    Db().Write("DELETE FROM filler WHERE id <= 300");
    ASSERT_GE(pragma("freelist_count") * Housekeeping::kVacuumedShare, pages);
    Housekeeping::RemoveOldData(OpenedSave(), 30);
    EXPECT_EQ(pragma("freelist_count"), 0);
    // The bound leaves some slack below the 300 rows deleted in all, as pages and rows need not
    // match exactly.
    EXPECT_LE(pragma("page_count"), pages - 250);
    EXPECT_EQ(Db().ReadOne<std::int64_t>("SELECT count(*) FROM filler"), 300);
    EXPECT_EQ(Db().ReadOne<std::string>("PRAGMA integrity_check"), "ok");
}

TEST_F(SaveHousekeeping, TheVacuumGivesAFileOfLargePagesSmallOnesAndKeepsItsLog) {
    const auto pages = [] { return Db().ReadOne<int>("PRAGMA page_size"); };
    EXPECT_EQ(pages(), DatabaseUserSave::kPageSize);
    // Smaller pages, and the log moves into the file at 1 MiB in play, not at a count of pages.
    EXPECT_EQ(*Db().ReadOne<int>("PRAGMA wal_autocheckpoint") * *pages(), 1 << 20);
    // A file that an older game made.
    Db().Write("PRAGMA journal_mode = TRUNCATE");
    // SQLite takes a new page size only at a VACUUM and not in WAL mode, so the log is switched
    // off before and on again after.
    Db().Write("PRAGMA page_size = 4096");
    Db().Write("VACUUM");
    Db().Write("PRAGMA journal_mode = WAL");
    ASSERT_EQ(pages(), 4096);
    for (int day = 0; day < 40; ++day) Add("ShopSales", kMarch + day * kDay, day);

    // The file was vacuumed just before and has next to nothing free, so its page size is what
    // calls for the vacuum.
    Housekeeping::RemoveOldData(OpenedSave(), 30);
    EXPECT_EQ(pages(), DatabaseUserSave::kPageSize);
    EXPECT_EQ(Db().ReadOne<std::string>("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(Db().ReadOne<std::string>("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Finance().SumFinancialOperationValues({"ShopSales"}), 39 * 40 / 2);
    EXPECT_FALSE(std::filesystem::exists(OpenedSave().Path().string() + "-journal"));
    // Play commits to the log again, as often as before.
    Add("ShopSales", kMarch + 40 * kDay, 1);
    EXPECT_TRUE(OpenedSave().Commit());
    EXPECT_EQ(Finance().SumFinancialOperationValues({"ShopSales"}), 39 * 40 / 2 + 1);
    EXPECT_EQ(Db().ReadOne<int>("PRAGMA synchronous"), 1);
}

}  // namespace
}  // namespace paxhaven
