/*
 * Stores reflected records in an in-memory table and reads them back, to pin how fields become
 * columns and literals and how column values become fields again. REFLECT lists the mapped fields
 * of a record, and a derived record puts its base's columns after its own. The fixture's table
 * matches MappedTestRow, and Stored reads the row that a test has just written. The last test
 * converts single values, lists and tuples with no record involved.
 */
#include "datastores/sql/database.h"
#include "engine/reactive/reactive_property.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// The gap before 2 shows that a record stores the enumerator's number and not its position, which
// would be 1.
ENUM(LicenceGrade, Locked, Obtained = 2);

struct ScopedTestRow {
    REFLECTED(ScopedTestRow);
    // The default is not 0, so a test can tell a field left alone from one that was set to zero.
    int AirportId = -1;
};

struct MappedTestRow : ScopedTestRow {
    REFLECTED(MappedTestRow, ScopedTestRow);
    std::string Name = "unnamed";
    std::int64_t _count = 0;
    float Wear = 0;
    bool Cancelled = false;
    LicenceGrade Grade = LicenceGrade::Locked;
    std::optional<int> Limit;
    ReactiveProperty<bool> Used;
};

// _id maps to the column id, since the leading underscore is dropped, and Other is given the name
// id as well. Two fields on one column make RowMapper::Of throw.
struct ClashingTestRow {
    REFLECTED(ClashingTestRow);
    int _id = 0;
    int Other = 0;
};

REFLECT(ScopedTestRow, COLUMN(AirportId, "airport_id"));
// The order here is the order of the columns in an insert. A field without COLUMN uses its own
// name, less a leading underscore: _count goes to count.
REFLECT(MappedTestRow, COLUMN(Name, "name"), _count, Wear, Cancelled, Grade, Limit, Used);
REFLECT(ClashingTestRow, _id, COLUMN(Other, "id"));

class RowMapperTest : public EngineTest {
protected:
    // Several column types differ from their fields on purpose. In a TEXT column such as
    // airport_id SQLite keeps the number 1 as text, so reading has to turn it back into an int.
    RowMapperTest() {
        database.Write(R"(CREATE TABLE t (name TEXT, count INTEGER, Wear REAL, Cancelled TEXT, Grade TEXT,
                                          "Limit" INTEGER, Used TEXT, airport_id TEXT))");
    }
    MappedTestRow Stored() {
        return database.ReadOne<MappedTestRow>(Database::Select<MappedTestRow>("t").From("t")).value();
    }

    Database database{":memory:"};
};

TEST_F(RowMapperTest, AWholeRowIsStoredInTheFormsThatSavesHoldAndReadsBack) {
    MappedTestRow row;
    row.AirportId = 1;
    row.Name = "say \"hi\"\n";
    // Too large for a double to hold exactly, so a detour through floating point would change its
    // last digits.
    row._count = 1234567890123456789;
    // Has to be written as 0.1; widened to a double first, it would show the digits of its
    // rounding error.
    row.Wear = 0.1f;
    row.Cancelled = true;
    row.Grade = LicenceGrade::Obtained;
    row.Used.SetValue(true);
    // The null pointer is passed over, so the statement has one row and not two.
    const sql::Query insert = Database::InsertInto("t").Entities(std::vector<const MappedTestRow*>{nullptr, &row});
    // The backslashes in this raw string are part of the statement: quotes and line breaks in a
    // record's text are stored escaped, and reading undoes that. In records a boolean is lowercase
    // text and an enumerator a number.
    EXPECT_EQ(insert.Text(),
              R"(INSERT INTO "t" ("name", "count", "Wear", "Cancelled", "Grade", "Limit", "Used", "airport_id")
VALUES ('say \"hi\"\n',1234567890123456789,0.1,'true',2,NULL,'true',1);)");

    database.Write(insert);
    const MappedTestRow read = Stored();
    EXPECT_EQ(std::tie(read.AirportId, read.Name, read._count, read.Wear, read.Cancelled, read.Grade, read.Limit),
              std::tie(row.AirportId, row.Name, row._count, row.Wear, row.Cancelled, row.Grade, row.Limit));
    EXPECT_TRUE(read.Used.Value());
}

// Entities discards a conflict clause set before it, while one set after it stays. An empty list
// turns the insert into DEFAULT VALUES, which would still add a row; the flag, set before
// Entities, must survive so that Write can skip the statement.
TEST_F(RowMapperTest, RowsOfRecordsForgetAnEarlierConflictClauseButNotTheSkipFlag) {
    const std::vector<ScopedTestRow> rows(2);
    const std::vector<ScopedTestRow> none;
    const struct {
        sql::Query query;
        std::string_view text;
        bool ignored;
    } cases[] = {
        {Database::InsertInto("t").OnConflict("IGNORE").Entities(rows),
         "INSERT INTO \"t\" (\"airport_id\")\nVALUES\n\t(-1),\n\t(-1);", false},
        {Database::Replace("t").Entities(rows).OnConflict("DO NOTHING"),
         "INSERT OR REPLACE INTO \"t\" (\"airport_id\")\nVALUES\n\t(-1),\n\t(-1)\nON CONFLICT DO NOTHING;", false},
        {Database::InsertInto("t").Entities(none), "INSERT INTO \"t\" DEFAULT VALUES;", false},
        {Database::InsertInto("t").IgnoreIfValuesAreNullOrEmpty().Entities(none), "INSERT INTO \"t\" DEFAULT VALUES;",
         true},
    };
    for (const auto& [query, text, ignored] : cases) {
        EXPECT_EQ(query.Text(), text);
        EXPECT_EQ(query.Ignore(), ignored) << text;
    }
    database.Write(cases[0].query);
    // Skipped because of its flag, so the count stays at the 2 rows of the first case.
    EXPECT_EQ(database.Write(cases[3].query), 0);
    EXPECT_EQ(database.ReadOne<int>("SELECT COUNT(*) FROM t"), 2);
}

TEST_F(RowMapperTest, AFieldTakesAnyFormOfItsValueAndKeepsItsOwnForNull) {
    // In column order: the empty text becomes NULL and leaves Name as it was, 2.75 is cut to 2, 3
    // fits a float, true and the enumerator arrive as text, 5 fills the optional, 1 counts as
    // true, and the final null leaves AirportId at -1.
    database.Write(
        Database::InsertInto("t").AddValues({"", 2.75, 3, true, LicenceGrade::Obtained, 5, 1, std::nullopt}));
    const MappedTestRow row = Stored();
    EXPECT_EQ(row.Name, "unnamed");
    EXPECT_EQ(row._count, 2);
    EXPECT_EQ(row.Wear, 3);
    EXPECT_TRUE(row.Cancelled);
    EXPECT_EQ(row.Grade, LicenceGrade::Obtained);
    EXPECT_EQ(row.Limit, 5);
    EXPECT_TRUE(row.Used.Value());
    EXPECT_EQ(row.AirportId, -1);
    // A number is accepted for a text field, and a column that no field maps is ignored.
    EXPECT_EQ(database.ReadOne<MappedTestRow>("SELECT 12 AS name, 1 AS unknown").value().Name, "12");

    EXPECT_THROW(database.Read<MappedTestRow>("SELECT 'many' AS count"), std::invalid_argument);
    EXPECT_THROW(RowMapper::Of<ClashingTestRow>(), std::logic_error);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(RowMapperTest, NoTextChangesAStatementAndEveryTextReadsBack) {
    // Texts that look like numbers must keep their exact spelling: taken as a number, "12.50"
    // would come back as 12.5 and "007" as 7. The s suffix keeps what follows the zero byte, where
    // a plain literal would end.
    const Texts texts{"it's",
                      "a\"b",
                      "back\\slash\\",
                      "x'); DROP TABLE t; --",
                      "' OR '1'='1",
                      "?",
                      "007",
                      "1,000",
                      "(5)",
                      "12.50",
                      "12.5",
                      "1E+20",
                      "-0",
                      "NaN",
                      "Infinity",
                      " 7",
                      "12345678901234567890",
                      "Zürich 東京 ✈",
                      "tab\tline\n\x01",
                      "zero\0byte"s,
                      "\xff broken",
                      "{\"value\":1}"};
    // Each text is written once by Entity and once by Set, then compared as an argument of Where.
    // The first delete must match nothing and the second exactly one row, which also empties the
    // table for the next text.
    for (const std::string& text : texts) {
        MappedTestRow row;
        row.Name = text;
        database.Write(Database::InsertInto("t").Entity(row));
        EXPECT_EQ(Stored().Name, text);

        database.Write(Database::Update("t").Set("name", text));
        EXPECT_EQ(Stored().Name, text);
        EXPECT_EQ(database.Read<std::string>("SELECT name FROM t"), Texts{text});
        EXPECT_EQ(database.Write(Database::Delete("t").Where("name <> ?", text)), 0) << text;
        EXPECT_EQ(database.Write(Database::Delete("t").Where("name = ?", text)), 1) << text;
    }
}

TEST_F(RowMapperTest, SingleValuesAreConverted) {
    using Mixed = std::tuple<int, int, bool, std::string, std::optional<float>, LicenceGrade, double>;
    // The requested type decides, not the stored one: 2.5 is cut to 2, the space before 12 is
    // passed over, TRUE is known in capitals, and an enumerator is found by its name.
    EXPECT_EQ(database.ReadOne<Mixed>("SELECT 2.5, ' 12', 'TRUE', 1.5, NULL, 'Obtained', '0.25'"),
              Mixed(2, 12, true, "1.5", std::nullopt, LicenceGrade::Obtained, 0.25));
    EXPECT_EQ(database.ReadOne<Texts>("SELECT 1, NULL, 'a'"), (Texts{"1", "", "a"}));
    // SUM over an empty table gives one row holding NULL. ReadOne reports that as no value,
    // whereas Read of a plain int throws on NULL.
    EXPECT_EQ(database.ReadOne<int>(Database::Select({sql::FunctionExpression::Sum("count")}).From("t")), std::nullopt);

    // An int ends at 2147483647 and a 64-bit integer near 9.22e18, so both numbers must be refused
    // instead of wrapping round.
    EXPECT_THROW(database.Read<int>("SELECT 3000000000"), std::out_of_range);
    EXPECT_THROW(database.Read<std::int64_t>("SELECT 1e19"), std::out_of_range);
    EXPECT_THROW(database.Read<int>("SELECT NULL"), std::invalid_argument);
    EXPECT_THROW(database.Read<bool>("SELECT 'yes'"), std::invalid_argument);
    EXPECT_THROW(database.Read<LicenceGrade>("SELECT 'Lost'"), std::invalid_argument);
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace paxhaven
