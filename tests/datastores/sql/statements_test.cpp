/*
 * Pins the exact text that values, statement builders, the script splitter and the date format
 * produce, without opening a database. Most tests walk a table of inputs and expected results.
 * Values turn into literals through GetSqlValue, and the builders put such literals into the text
 * that a Query returns. Misuse has to throw while a statement is being built, before there is
 * anything to run.
 */
#include "datastores/sql/database.h"
#include "datastores/sql/formatting.h"

namespace paxhaven {
namespace {

using enum TypeAffinity;
using sql::FunctionExpression;

// A plain value is written by its name, so Long gives 'Long' and not 4.
ENUM(Haul, Short, Long = 4);

TEST(SqlValue, BecomesALiteralInTheFormThatSavesHold) {
    // Quotes around a text are stripped before the single quotes inside are doubled: `a'b` becomes
    // 'a''b', and a pair that is already doubled stays as it is. A text goes in as a bare number
    // only when it is spelt just as that number would be: 12.5 does, but 12.50, 007 and 1E+20 are
    // quoted.
    const struct {
        SqlValue value;
        std::string_view literal;
    } cases[] = {
        {std::nullopt, "NULL"},
        {std::optional<int>(), "NULL"},
        {"", "NULL"},
        {" \"' ", "NULL"},
        {"it's", "'it''s'"},
        {"`a'b`", "'a''b'"},
        {"`", "'`'"},
        {"'it''s'", "'it''s'"},
        {"'a' OR 'b'", "'a'' OR ''b'"},
        {"'a''", "'a'''"},
        {"\"\"a\"", "'a'"},
        {"-12", "-12"},
        {"12.5", "12.5"},
        {"12.50", "'12.50'"},
        {"007", "'007'"},
        {"1,000", "'1,000'"},
        {"(5)", "'(5)'"},
        {"NaN", "'NaN'"},
        {"1E+20", "'1E+20'"},
        {"-0", "'-0'"},
        {true, "'True'"},
        {std::optional(false), "'False'"},
        {Haul::Long, "'Long'"},
        {std::int64_t{1234567890123456789}, "1234567890123456789"},
        {0.1f, "0.1"},
        {4.0, "4"},
        {1.0 / 3, "0.333333333333333"},
        {1e-7, "1E-07"},
        {SqlValue::Exact("''"), "''''''"},
        {SqlValue::List(std::vector<std::string>{"a", "b'"}), "('a','b''')"},
        {SqlValue::List(std::vector<int>{}), "()"},
    };
    // Exact switches the stripping off: its two quotes are kept as text, each is doubled, and the
    // outer pair makes six. Doubles are given 15 significant digits, so a third ends after fifteen
    // threes.
    for (const auto& [value, literal] : cases) EXPECT_EQ(GetSqlValue(value), literal);
}

TEST(SqlStatements, RenderTheirText) {
    // Clauses come out in the order SQL wants, whatever the order of the calls: From is called
    // after InnerJoin but is written before it. An empty AddValues or an empty Where adds nothing
    // to the text.
    const struct {
        sql::Query query;
        std::string_view text;
    } cases[] = {
        {Database::Select({"id"}).From("t").Where("a = ?", "x").OrderBy("id", OrderType::Descending).Limit(10),
         "SELECT \"id\"\nFROM \"t\"\nWHERE  a = 'x'\nORDER BY id  DESC\nLIMIT 0, 10"},
        {Database::Select().InnerJoin("r", "f.ramp", "r.id").InnerJoin("c", "id").From("\"f\""),
         "SELECT *\nFROM \"f\"\nINNER JOIN \"r\" ON f.\"ramp\" = r.\"id\"\nINNER JOIN \"c\" USING (\"id\")"},
        {Database::Select({FunctionExpression::Count("*"), "`a+1`", ".a", "a."}),
         "SELECT COUNT(*), a+1, \".a\", \"a.\""},
        {Database::InsertInto("t").Columns({"a", "b"}).AddValues({1, 2}).AddValues({}).OnConflict("DO NOTHING"),
         "INSERT INTO \"t\" (\"a\", \"b\")\nVALUES (1,2)\nON CONFLICT DO NOTHING;"},
        {Database::Replace("t").AddValues({1, "x"}).AddValues({3, std::nullopt}),
         "INSERT OR REPLACE INTO \"t\" \nVALUES\n\t(1,'x'),\n\t(3,NULL);"},
        {Database::InsertInto("t").Columns({"a"}).OnConflict("IGNORE").DefaultValues(),
         "INSERT INTO \"t\" DEFAULT VALUES;"},
        {Database::Update("t").Set("a", "12", Integer).Set("b", "b + 1", Blob).Where("rowid = 1"),
         "UPDATE \"t\"\nSET a =  12,\n\tb =  b + 1\nWHERE  rowid = 1;"},
        {Database::Delete("t").Where("a = 1 or b = 2").And(sql::Where()).And("floor = '?' AND c > 1-?", -1),
         "DELETE FROM \"t\"\nWHERE  (a = 1 or b = 2) AND floor = '?' AND c > 1- -1;"},
        {Database::CreateTable("t", {{"a", Text, sql::kNotNull | sql::kUnique}, {"b", Real}})
             .IfNotExists()
             .AddForeignKey(sql::ForeignKey("a", "u", "id").OnDelete(sql::ForeignKey::OnDeleteUpdateAction::Cascade))
             .PrimaryKey({"a", "b"}),
         "CREATE TABLE IF NOT EXISTS \"t\" (\n\t\"a\" TEXT UNIQUE NOT NULL,\n\t\"b\" REAL,\n\tPRIMARY KEY (\"a\", "
         "\"b\"),\n\tFOREIGN KEY (\"a\") REFERENCES \"u\"(\"id\") ON DELETE CASCADE\n);"},
        {Database::AlterTable("t").AddColumn(sql::Column("a", Integer).Default(0).NotNull()),
         "ALTER TABLE \"t\"\nADD COLUMN \"a\" INTEGER NOT NULL DEFAULT 0;"},
        {Database::AlterTable("t").RenameColumn("a", "b"), "ALTER TABLE \"t\"\nRENAME COLUMN \"a\" TO \"b\";"},
    };
    // In the Delete case the first condition gets brackets, or its "or" would bind more loosely
    // than the AND that follows. The ? inside quotes is no placeholder, and -1 is set off by a
    // space because 1--1 would start an SQL comment.
    for (const auto& [query, text] : cases) EXPECT_EQ(query.Text(), text);
}

TEST(SqlStatements, RefuseMisuseBeforeAnythingRuns) {
    // A clause given twice is refused instead of replacing or joining the first.
    EXPECT_THROW(Database::Delete("t").Where("a = 1").Where("b = 1"), std::logic_error);
    EXPECT_THROW(Database::Select().OrderBy("a").OrderBy("b"), std::logic_error);
    EXPECT_THROW(Database::Select().Limit(1).Limit(2), std::logic_error);
    EXPECT_THROW(Database::InsertInto("t").Columns({"a"}).Columns({"b"}), std::logic_error);
    // The placeholders and the arguments must match in number: here one argument is missing, and
    // in the next line one is left over.
    EXPECT_THROW(Database::Delete("t").Where("a = ?"), std::invalid_argument);
    EXPECT_THROW(Database::Delete("t").Where("a = ?", 1, 2), std::invalid_argument);
    // With Integer the text is written without quotes, so anything but a number has to be refused.
    EXPECT_THROW(Database::Update("t").Set("a", "1; DROP TABLE t", Integer), std::invalid_argument);
    EXPECT_THROW(sql::Column("a.b", Text), std::invalid_argument);
}

TEST(SqlFormatting, SplitsAScriptOutsideItsLiterals) {
    using Pieces = std::vector<std::string_view>;
    // Pieces are trimmed, and empty ones between semicolons are kept. Nothing follows the
    // semicolon in "A;", so it gives one piece, while the spaces after it in "A;  " make a second,
    // empty one. A literal that is never closed runs to the end of the script.
    const std::pair<std::string_view, Pieces> cases[] = {
        {" SELECT 'it''s;';; B\n; 'open;", {"SELECT 'it''s;'", "", "B", "'open;"}},
        {"A;B", {"A", "B"}},
        {"A;", {"A"}},
        {"A;  ", {"A", ""}},
        {"A;;B", {"A", "", "B"}},
        {"INSERT INTO t VALUES ('a;b');", {"INSERT INTO t VALUES ('a;b')"}},
        {"SELECT \"x;y\"", {"SELECT \"x", "y\""}},
        {"", {}},
    };
    for (const auto& [script, pieces] : cases) EXPECT_EQ(sql::SplitSQLStatements(script), pieces) << script;
}

TEST(SqlFormatting, DatesHaveOneExactForm) {
    const DateTime date = DateTime::Utc(2024, 3, 5, 14, 7, 9);
    // The form has whole seconds, and the 750 milliseconds are cut off, not rounded up to 10.
    EXPECT_EQ(sql::ToSqlString(date.AddMilliseconds(750)), "2024-03-05T14:07:09Z");
    EXPECT_EQ(sql::ToDateTimeFromSql("2024-03-05T14:07:09Z").value().ToUniversalTime(), date);
    // Refused in turn: a space in place of the T, a missing Z, a day that February does not have,
    // and an empty text.
    for (const char* text : {"2024-03-05 14:07:09Z", "2024-03-05T14:07:09", "2024-02-30T14:07:09Z", ""}) {
        EXPECT_FALSE(sql::ToDateTimeFromSql(text)) << text;
    }
}

}  // namespace
}  // namespace paxhaven
