#include "engine/io/sqlite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/io/file.h"

namespace paxhaven {
namespace {

using Numbers = std::vector<std::int64_t>;

constexpr std::string_view kNumbers = "SELECT n FROM t ORDER BY n";

class SQLiteConnectionTest : public testing::Test {
protected:
    SQLiteConnectionTest() {
        connection.Execute("CREATE TABLE t (n INTEGER)");
        connection.Execute("INSERT INTO t VALUES (1), (2), (3)");
    }

    Numbers Read(std::string_view text = kNumbers) {
        Numbers numbers;
        SQLiteDataReader reader = connection.ExecuteReader(text);
        while (reader.Read()) numbers.push_back(reader.GetInteger(0));
        return numbers;
    }
    /// The columns of the first row, or of none.
    int Columns(std::string_view text) {
        SQLiteDataReader reader = connection.ExecuteReader(text);
        reader.Read();
        return reader.FieldCount();
    }
    int Rows(std::string_view text) { return static_cast<int>(Read(text).size()); }
    /// The first column of the first row.
    std::string Text(std::string_view text) {
        SQLiteDataReader reader = connection.ExecuteReader(text);
        return reader.Read() ? std::string(reader.GetText(0)) : "no row";
    }
    /// How many of this process's descriptors are open on the file.
    int DescriptorsOfTheFile() const {
        int count = 0;
        for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code gone;
            if (std::filesystem::read_symlink(descriptor.path(), gone) == std::filesystem::canonical(path)) ++count;
        }
        return count;
    }

    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "test.db";
    SQLiteConnection connection{path};
};

TEST_F(SQLiteConnectionTest, ATextIsPreparedOnceAndItsKeptStatementStartsAgainHoldingNoLock) {
    const int prepared = connection.PreparedStatements();
    for (int use = 0; use < 3; ++use) EXPECT_EQ(Read(), (Numbers{1, 2, 3})) << use;
    EXPECT_EQ(Read("SELECT n FROM t WHERE n > 1 ORDER BY n"), (Numbers{2, 3}));
    EXPECT_EQ(connection.PreparedStatements(), prepared + 2);

    // Let go of after its first row: kept, it must hold no read of the file, and start again at the first row.
    {
        SQLiteDataReader reader = connection.ExecuteReader(kNumbers);
        ASSERT_TRUE(reader.Read());
    }
    SQLiteConnection writer(path);
    writer.Execute("PRAGMA busy_timeout = 0");
    EXPECT_NO_THROW(writer.Execute("BEGIN EXCLUSIVE"));
    writer.Execute("INSERT INTO t VALUES (4)");
    writer.Execute("COMMIT");
    EXPECT_EQ(Read(), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(connection.PreparedStatements(), prepared + 2);
}

TEST_F(SQLiteConnectionTest, ATextUsedWhileItsStatementIsReadGetsAnotherAndBothAreKept) {
    const int prepared = connection.PreparedStatements();
    SQLiteDataReader outer = connection.ExecuteReader(kNumbers);
    Numbers seen;
    while (outer.Read()) {
        seen.push_back(outer.GetInteger(0));
        EXPECT_EQ(Read(), (Numbers{1, 2, 3}));
    }
    EXPECT_EQ(seen, (Numbers{1, 2, 3}));
    EXPECT_EQ(connection.PreparedStatements(), prepared + 2);

    outer.Close();
    SQLiteDataReader first = connection.ExecuteReader(kNumbers);
    SQLiteDataReader second = connection.ExecuteReader(kNumbers);
    ASSERT_TRUE(first.Read() && first.Read() && second.Read());
    EXPECT_EQ(first.GetInteger(0), 2);
    EXPECT_EQ(second.GetInteger(0), 1);
    EXPECT_EQ(connection.PreparedStatements(), prepared + 2);
}

TEST_F(SQLiteConnectionTest, AKeptStatementFollowsTheSchemaWhoeverChangesIt) {
    constexpr std::string_view kAll = "SELECT * FROM t";
    constexpr std::string_view kColumns = "PRAGMA table_info(t)";
    EXPECT_EQ(Columns(kAll), 1);
    EXPECT_EQ(Rows(kColumns), 1);

    connection.Execute("ALTER TABLE t ADD COLUMN note TEXT");
    EXPECT_EQ(Columns(kAll), 2);
    EXPECT_EQ(Rows(kColumns), 2);
    SQLiteConnection(path).Execute("ALTER TABLE t ADD COLUMN more INTEGER");
    EXPECT_EQ(Columns(kAll), 3);
    EXPECT_EQ(Rows(kColumns), 3);

    // The vacuum drops the schema that every statement was prepared with, and needs none of them idle.
    connection.Execute("VACUUM");
    EXPECT_EQ(Read(), (Numbers{1, 2, 3}));
    EXPECT_EQ(Columns(kAll), 3);
    EXPECT_EQ(Rows(kColumns), 3);

    // A statement whose table has gone fails as a new one would, and is not kept.
    connection.Execute("DROP TABLE t");
    try {
        Columns(kAll);
        ADD_FAILURE() << "read a table that is gone";
    } catch (const SQLiteError& error) {
        EXPECT_EQ(std::string(error.what()), "no such table: t");
    }
    EXPECT_EQ(Rows(kColumns), 0);
    connection.Execute("CREATE TABLE t (a, b, c, d)");
    const int prepared = connection.PreparedStatements();
    EXPECT_EQ(Columns(kAll), 4);
    EXPECT_EQ(Rows(kColumns), 4);
    EXPECT_EQ(connection.PreparedStatements(), prepared + 1);
}

TEST_F(SQLiteConnectionTest, StatementsOfOneShapeWithOtherTextsArePreparedOnceAndStoreWhatTheTextsSay) {
    connection.Execute("CREATE TABLE notes (key TEXT PRIMARY KEY, number INTEGER, note TEXT)");
    const int prepared = connection.PreparedStatements();
    connection.Execute("INSERT INTO notes VALUES ('a', '5', 'one')");
    connection.Execute("INSERT INTO notes VALUES ('b', '6', 'it''s')");
    connection.Execute("UPDATE notes SET note = 'two' WHERE key = 'a'");
    connection.Execute("UPDATE notes SET note = 'three' WHERE key = 'b'");
    EXPECT_EQ(Text("SELECT note FROM notes WHERE key = 'a'"), "two");
    EXPECT_EQ(Text("SELECT note FROM notes WHERE key = 'b'"), "three");
    EXPECT_EQ(connection.PreparedStatements(), prepared + 3);
    // A text bound to a column of numbers becomes a number there, as its literal would.
    EXPECT_EQ(Text("SELECT group_concat(typeof(number) || number) FROM notes WHERE number > '4'"), "integer5,integer6");
    connection.Execute("UPDATE notes SET note = 'it''s' WHERE key = 'a'");
    EXPECT_EQ(Text("SELECT count(*) FROM notes WHERE note = 'it''s'"), "1");

    // More literals than SQLite binds in one statement (250,000 as the distribution builds it) stay in the text.
    constexpr int kRows = 250'001;
    std::string rows = "INSERT INTO t (n) VALUES ('7')";
    for (int row = 1; row < kRows; ++row) rows += ",('7')";
    connection.Execute(rows);
    EXPECT_EQ(Text("SELECT count(*) FROM t WHERE n = '7'"), std::to_string(kRows));
}

TEST_F(SQLiteConnectionTest, AStatementMeansWhatItsTextSaysWhateverItsLiteralsAndNames) {
    connection.Execute(R"(ALTER TABLE t ADD COLUMN "it's" TEXT)");
    connection.Execute(R"(UPDATE t SET "it's" = 'x''y' WHERE n = 2)");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"SELECT 'it''s'", "it's"},
        {R"(SELECT "it's" || '!' FROM t WHERE "it's" = 'x''y')", "x'y!"},
        {R"(SELECT [it's] || `it's` FROM t WHERE n = 2)", "x'yx'y"},
        {"SELECT ':a' || '?' || '[' || '\"'", ":a?[\""},
        {"SELECT hex(x'41') || 'b'", "41b"},
        {"SELECT 'a' -- 'b'", "a"},
        {"SELECT 'a' /* 'b' */", "a"},
        {"SELECT name FROM pragma_table_info('t') WHERE name <> 'n'", "it's"},
        {"SELECT 'a' || ifnull(?, 'b')", "ab"},
        {"SELECT 'x'; SELECT 'y'", "x"},
        {"SELECT 'x';", "x"},
        {"PRAGMA journal_mode = 'delete'", "delete"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Text(text), expected) << text;
    // Once more, each as its kept statement, or as the one that it shares with another.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Text(text), expected) << text;
}

TEST_F(SQLiteConnectionTest, ClosingLetsGoOfTheKeptStatementsAndAnOpenReaderKeepsOnlyItsOwn) {
    EXPECT_EQ(Read(), (Numbers{1, 2, 3}));
    EXPECT_EQ(Columns("SELECT * FROM t"), 1);
    SQLiteDataReader open = connection.ExecuteReader("SELECT n FROM t WHERE n > 1");
    ASSERT_TRUE(open.Read());
    EXPECT_EQ(DescriptorsOfTheFile(), 1);

    connection.Close();
    EXPECT_THROW(connection.ExecuteReader(kNumbers), SQLiteError);
    EXPECT_EQ(DescriptorsOfTheFile(), 1);
    open.Close();
    EXPECT_EQ(DescriptorsOfTheFile(), 0);
}

}  // namespace
}  // namespace paxhaven
