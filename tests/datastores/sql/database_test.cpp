/*
 * Drives a Database on a real file in a temporary folder and compares what its own connection
 * reads with what a second connection finds on disk. Seen goes through the fixture's connection,
 * so it includes writes still waiting for a commit, while OnDisk opens the path anew and gets
 * committed rows only. The batching tests rest on that difference: after BatchWritesPerFrame,
 * writes wait until a frame, a commit or another event puts them into the file. Several tests
 * cause failures on purpose and then collect the logged errors with TakeErrors.
 */
#include "datastores/sql/database.h"

#include <fstream>
#include <thread>

#include "datastores/outcome.h"
#include "datastores/sql/observables.h"
#include "engine/scene/engine.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Numbers = std::vector<int>;

class DatabaseTest : public EngineTest {
protected:
    // UNIQUE on n lets a test provoke a failure by inserting a number twice; note has no
    // constraint and stays null unless a test sets it.
    DatabaseTest() { database->Write("CREATE TABLE t (n INTEGER UNIQUE, note TEXT)"); }

    int Insert(int number) { return database->Write(Database::InsertInto("t").Columns({"n"}).AddValues({number})); }
    Numbers Seen() { return database->Read<int>("SELECT n FROM t ORDER BY n"); }
    /// What another process would find in the file.
    Numbers OnDisk() { return Database(path).Read<int>("SELECT n FROM t ORDER BY n"); }
    bool HasForeignKeys() { return database->ReadOne<bool>("PRAGMA foreign_keys").value(); }

    // Must stay above database: members are initialised in the order of declaration, and database
    // opens this path.
    const std::filesystem::path path = TempFolder() / "test.db";
    std::unique_ptr<Database> database = Database::Open(path, 3);
};

TEST_F(DatabaseTest, AScriptRunsItsStatementsAndPassesOverEmptyOnes) {
    // The doubled semicolon, the lone one and the trailing newline leave empty pieces, while the
    // semicolon inside 'a;b' must not cut its literal in two.
    database->Write("INSERT INTO t (n) VALUES (1);; INSERT INTO t (n, note) VALUES (2, 'a;b');  ;\n");
    EXPECT_EQ(Seen(), (Numbers{1, 2}));
}

TEST_F(DatabaseTest, OpeningStampsTheVersionAndReportsTheOneItFound) {
    EXPECT_TRUE(database->CreatedWhenOpened());
    EXPECT_EQ(database->Version(), 3);
    EXPECT_TRUE(HasForeignKeys());

    // The right side is evaluated first, so the second connection opens while the first is still
    // there. The file keeps the 3 it was stamped with, although 5 is passed now.
    database = Database::Open(path, 5);
    EXPECT_FALSE(database->CreatedWhenOpened());
    EXPECT_EQ(database->Version(), 3);
    EXPECT_EQ(Database::Open(path, 5)->Version(), 5);

    database->Drop();
    EXPECT_FALSE(std::filesystem::exists(path));
    // Keeps the expected failure of the next read out of the log.
    database->SetLoggingLevel(LoggingLevel::OFF);
    EXPECT_THROW(Seen(), SQLiteError);
    EXPECT_THROW(Database::Open(TempFolder() / "missing/test.db", 0), SQLiteError);
}

TEST_F(DatabaseTest, AMissingFileIsMadeEmptyAndAnExistingOneIsLeftAsItIs) {
    const std::filesystem::path other = TempFolder() / "other.db";
    EXPECT_TRUE(Database::CreateIfNeeded(other));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(Database::CreateIfNeeded(other));
    // sqlite_master lists the tables and indexes of a database, so 0 means that the new file has
    // no schema at all.
    EXPECT_EQ(Database(other).ReadOne<int>("SELECT count(*) FROM sqlite_master"), 0);
    EXPECT_FALSE(Database::CreateIfNeeded(path));
    // That this read does not throw shows that table t is still there, with no rows yet.
    EXPECT_EQ(Seen(), Numbers{});
    EXPECT_THROW(Database::CreateIfNeeded(TempFolder() / "missing/other.db"), SQLiteError);
}

TEST_F(DatabaseTest, ADamagedFileIsKeptByOpenAndReplacedOnlyOnRequest) {
    Insert(1);
    // Closes the connection before the file is damaged, so that a fresh one meets the damage.
    database.reset();
    EXPECT_FALSE(Database::OpenOrRebuild(path, 3)->CreatedWhenOpened());

    // First a page of the table, then the header.
    for (const int offset : {4096, 0}) {
        // Opening with in and out keeps the rest of the file, and the temporary stream is closed
        // as the statement ends, so the 64 bytes are in place before the next open. With SQLite's
        // default page size, 4096 is where the second page starts; offset 0 hits the header.
        std::fstream(path, std::ios::in | std::ios::out).seekp(offset) << std::string(64, 'x');
        if (offset == 0) EXPECT_THROW(Database::Open(path, 3), SQLiteError);
        EXPECT_TRUE(std::filesystem::exists(path));
        // Each pass leaves a newly created file behind, so the second pass damages the rebuilt
        // one.
        EXPECT_TRUE(Database::OpenOrRebuild(path, 3)->CreatedWhenOpened()) << offset;
    }
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(DatabaseTest, AStreamRunsAtEachSubscriptionAndEndsAtTheFirstFailure) {
    const std::string script = "INSERT INTO t (note) VALUES ('a'), ('b'); DELETE FROM gone; DELETE FROM t";
    const auto write = ToWriteObservable(script, *database);
    EXPECT_EQ(database->ReadOne<int>("SELECT COUNT(*) FROM t"), 0);

    // The insert reports its 2 rows, then the missing table ends the stream and the last DELETE
    // never runs. With no transaction in the script the rows stay, and the second subscription
    // adds 2 more, which makes the 4 read further down.
    const Outcome first(write);
    EXPECT_EQ(first.values, Numbers{2});
    EXPECT_EQ(first.error, "no such table: gone (query: " + script + ")");
    EXPECT_EQ(TakeErrors().size(), 1u);

    database->SetLoggingLevel(LoggingLevel::OFF);
    const Outcome second(write);
    EXPECT_TRUE(TakeErrors().empty());

    const Outcome read(ToReadObservable<int>("SELECT COUNT(*) FROM t; SELECT 7", *database));
    EXPECT_EQ(read.values, (Numbers{4, 7}));
    EXPECT_TRUE(read.completed);

    // The stream outlives the database here; subscribing to it then has to give an error.
    database.reset();
    EXPECT_TRUE(Outcome(write).error.starts_with("The database is closed"));
}

TEST_F(DatabaseTest, AFailedTextUndoesTheTransactionItOpenedAndTheConnectionGoesOn) {
    // The second 1 breaks UNIQUE after BEGIN, so COMMIT is never reached. Were the transaction
    // left open, the 4 inserted later would be caught in it and OnDisk would not find it.
    const std::string duplicate =
        "BEGIN TRANSACTION; INSERT INTO t (n) VALUES (1); INSERT INTO t (n) VALUES (1); COMMIT;";
    EXPECT_TRUE(Outcome(ToWriteObservable(duplicate, *database)).error.starts_with("UNIQUE constraint failed"));

    std::string handlerError;
    // An exception from the value handler reaches the error handler and stops the script. By then
    // 2 has been inserted, and 3 never is. This script opens no transaction, so there is nothing
    // to undo and 2 stays in the file.
    const Subscription thrown =
        ToWriteObservable("INSERT INTO t (n) VALUES (2); INSERT INTO t (n) VALUES (3)", *database)
            .Subscribe([](int) { throw std::runtime_error("the handler failed"); },
                       [&handlerError](const Error& error) { handlerError = MessageOf(error); });
    EXPECT_EQ(handlerError, "the handler failed");

    Insert(4);
    EXPECT_EQ(OnDisk(), (Numbers{2, 4}));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(DatabaseTest, AnEmptyInsertIsSkippedOnlyOnRequest) {
    // A skipped insert still gives its subscriber a value, 0 for no rows changed.
    EXPECT_EQ(Outcome(ToWriteObservable(Database::InsertInto("t").IgnoreIfValuesAreNullOrEmpty(), *database)).values,
              Numbers{0});
    EXPECT_EQ(database->Write(Database::InsertInto("t").IgnoreIfValuesAreNullOrEmpty()), 0);
    // Without the flag, an insert without values is run and adds a row of nulls.
    EXPECT_EQ(database->Write(Database::InsertInto("t")), 1);
}

TEST_F(DatabaseTest, AStreamSubscribedOnAnotherThreadRunsOnTheMainOne) {
    std::optional<Outcome<int>> outcome;
    // The thread only hands the work over: after the join the table is still empty, and the insert
    // runs in the next frame. Outcome is built in place inside the optional because its callbacks
    // hold its address.
    std::thread([&] { outcome.emplace(ToWriteObservable("INSERT INTO t (n) VALUES (1)", *database)); }).join();
    EXPECT_EQ(Seen(), Numbers{});
    RunFrames(1);
    EXPECT_EQ(Seen(), Numbers{1});
    EXPECT_TRUE(outcome->completed);
}

TEST_F(DatabaseTest, DroppingColumnsKeepsTheRowsAndAFailedAttemptChangesNothing) {
    Insert(1);
    // Describes the table as it should be afterwards, with the given column alone; the others are
    // dropped.
    const auto keep = [](const sql::Column& column) {
        return Database::AlterTable("t").DropColumns(Database::CreateTable("t", {column}));
    };
    // The stored row has a null note, which NOT NULL refuses, so the change fails. The checks
    // below want foreign keys on afterwards and a single table in the schema, so no helper table
    // may remain.
    EXPECT_THROW(database->Write(keep({"note", TypeAffinity::Text, sql::kNotNull})), SQLiteError);
    EXPECT_TRUE(HasForeignKeys());
    EXPECT_EQ(database->ReadOne<int>("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 1);
    Insert(2);
    EXPECT_EQ(OnDisk(), (Numbers{1, 2}));

    database->Write(keep({"n", TypeAffinity::Integer}));
    const auto columns = database->Read<sql::ColumnDefinition>(Database::TableInfo("t"));
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].Name(), "n");
    EXPECT_EQ(columns[0].Type(), TypeAffinity::Integer);
    EXPECT_EQ(OnDisk(), (Numbers{1, 2}));
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(DatabaseTest, AFailedTransactionUndoesOnlyItsOwnWrites) {
    database->BatchWritesPerFrame();
    Insert(1);
    // Inserts 9 and then a 1 that is already there. UNIQUE refuses the 1, and the 9 has to go with
    // it.
    const auto failing = [this] {
        Insert(9);
        Insert(1);
    };
    EXPECT_THROW(database->InTransaction(failing), SQLiteError);
    // The inner failure is caught inside the outer transaction, so just the inner 9 is undone
    // while 2 and 3 stay. No frame runs before OnDisk, so the end of the outer transaction also
    // commits the 1 that was pending.
    database->InTransaction([&] {
        Insert(2);
        EXPECT_THROW(database->InTransaction(failing), SQLiteError);
        Insert(3);
    });
    EXPECT_EQ(OnDisk(), (Numbers{1, 2, 3}));
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(DatabaseTest, BatchedWritesReachTheFileTogether) {
    database->BatchWritesPerFrame();
    // Each entry is an event that must put the pending write into the file. The reset has to come
    // last, because the rounds before it still need the connection.
    const std::function<void()> commits[] = {
        [] { RunFrames(1); },
        [this] { EXPECT_TRUE(database->Commit()); },
        [this] { database->DisableForeignKeys(); },
        [this] { database->Write("VACUUM"); },
        [this] { database->Write("BEGIN TRANSACTION; ROLLBACK"); },
        [this] { database.reset(); },
    };
    Numbers expected;
    for (const auto& commit : commits) {
        // Counts the finished rounds, so the numbers run 0, 1, 2 and so on, and never repeat
        // between rounds.
        const int number = static_cast<int>(expected.size());
        Insert(number);
        // The duplicate fails alone: the row before it stays pending, visible to this connection
        // but not yet to another.
        EXPECT_THROW(Insert(number), SQLiteError);
        EXPECT_EQ(Seen().back(), number);
        EXPECT_EQ(OnDisk(), expected);
        commit();
        expected.push_back(number);
        EXPECT_EQ(OnDisk(), expected);
    }
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(DatabaseTest, NothingIsLeftPendingWhileTheGameIsAway) {
    database->BatchWritesPerFrame();
    Insert(1);
    // Losing the focus commits the pending 1. While it is away, 2 goes to the file without a
    // frame; once it is back, writes wait again, so 3 is not on disk at the end.
    Engine::SetFocus(false);
    EXPECT_EQ(OnDisk(), Numbers{1});
    Insert(2);
    Engine::SetFocus(true);
    Insert(3);
    EXPECT_EQ(OnDisk(), (Numbers{1, 2}));
}

/// A power cut keeps a file with a write-ahead log whole when the log is synced at its checkpoints (NORMAL), and it
/// keeps the last commits too when each of them is synced (FULL); with no sync at all (OFF), a checkpoint can write
/// into the file what the disk does not hold in the log yet. Losing the focus moves the log into the file.
TEST_F(DatabaseTest, CommitsAreSyncedAsTheJournalAndTheFocusNeedAndTheFocusLossEmptiesTheLog) {
    enum { Off, Normal, Full };
    const auto synchronous = [&] { return database->ReadOne<int>("PRAGMA synchronous").value(); };
    database->BatchWritesPerFrame();
    EXPECT_EQ(synchronous(), Off) << "a rollback journal, as the caches keep";
    database->Write(sql::Pragma("journal_mode", "WAL"));
    Insert(1);
    RunFrames(1);
    EXPECT_EQ(synchronous(), Normal);
    // The committed row is still in the log beside the file, and that counts as a hot journal
    // until a checkpoint moves it.
    EXPECT_TRUE(Database::HasHotJournal(path));
    Engine::SetFocus(false);
    EXPECT_EQ(synchronous(), Full);
    EXPECT_FALSE(Database::HasHotJournal(path)) << "the log is still to be moved into the file";
    Insert(2);
    Engine::SetFocus(true);
    EXPECT_EQ(synchronous(), Normal);
    database->Write(sql::Pragma("journal_mode", "DELETE"));
    Insert(3);
    RunFrames(1);
    EXPECT_EQ(synchronous(), Off);
    EXPECT_EQ(OnDisk(), (Numbers{1, 2, 3}));
}

TEST_F(DatabaseTest, AKilledFrameLeavesTheFileWithTheFramesBeforeItWhateverTheJournalMode) {
    database->BatchWritesPerFrame();
    const std::filesystem::path copy = TempFolder() / "killed.db";
    // The file and what SQLite keeps beside it, as a kill would leave them, and what opening them finds.
    const auto killed = [&] {
        // The copy from the previous call has to go first, since copy_file fails when its target
        // exists.
        Database::Drop(copy);
        std::filesystem::copy_file(path, copy);
        // SQLite finds these files by the name of the database plus the suffix, so the copies must
        // carry the name of the copied database.
        for (const char* beside : {"-journal", "-wal"}) {
            const std::string file = path.string() + beside;
            if (std::filesystem::exists(file)) std::filesystem::copy_file(file, copy.string() + beside);
        }
        return Database(copy).Read<int>("SELECT n FROM t ORDER BY n");
    };
    Numbers kept;
    // WAL comes last so that the checkpoint after the loop finds a log to empty. In the first
    // round the copy shows no rows before the frame and 0 after it; in the second, 0 and then 0
    // and 1.
    for (const char* mode : {"DELETE", "TRUNCATE", "PERSIST", "WAL"}) {
        database->Write(sql::Pragma("journal_mode", mode));
        const int number = static_cast<int>(kept.size());
        Insert(number);
        EXPECT_EQ(killed(), kept) << mode;
        RunFrames(1);
        kept.push_back(number);
        EXPECT_EQ(killed(), kept) << mode;
        // A rollback journal is cleared by the commit; a log keeps the commit until a checkpoint.
        EXPECT_EQ(Database::HasHotJournal(path), std::string_view(mode) == "WAL") << mode;
    }
    EXPECT_TRUE(database->Checkpoint());
    EXPECT_FALSE(Database::HasHotJournal(path));
}

TEST_F(DatabaseTest, ACommitThatMeetsALockIsReportedAndTriedAgain) {
    int failures = 0;
    // Makes a commit that meets a lock fail at once instead of waiting for it.
    database->Write("PRAGMA busy_timeout = 0");
    database->BatchWritesPerFrame([&](const std::exception_ptr&) { ++failures; });
    Insert(1);
    {
        Database reader(path);
        // The SELECT inside an open transaction takes a shared lock and keeps it, and a commit
        // with a rollback journal needs the file to itself. The lock ends with reader at the close
        // of the block.
        reader.Write("BEGIN; SELECT * FROM t");
        EXPECT_FALSE(database->Commit());
        // Turning foreign keys off has to commit what is pending first, so it meets the same lock;
        // this is the second of the two failures counted.
        EXPECT_THROW(database->DisableForeignKeys(), std::runtime_error);
        EXPECT_EQ(failures, 2);
    }
    // The insert of 1 survived both failed commits, so this frame can still write it.
    RunFrames(1);
    EXPECT_EQ(OnDisk(), Numbers{1});
    EXPECT_TRUE(database->Commit());
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(DatabaseTest, AFullDiskLosesAFrameAsAWholeAndSaysSo) {
    int failures = 0;
    // Plays the full disk: at 4096 bytes a page, 4 pages hold 16,384 bytes, enough for the small
    // rows but not for a note of 50,000 characters.
    database->Write("PRAGMA max_page_count = 4");
    database->BatchWritesPerFrame([&](const std::exception_ptr&) { ++failures; });
    Insert(1);
    EXPECT_THROW(database->Write({"INSERT INTO t (note) VALUES (?)", std::string(50'000, 'x')}), SQLiteError);
    // This insert succeeds as a statement, yet it belongs to the frame that has lost a write, so
    // neither 1 nor 2 reaches the file. The loss is reported once for the whole frame.
    Insert(2);
    RunFrames(1);
    EXPECT_EQ(OnDisk(), Numbers{});
    EXPECT_EQ(failures, 1);

    // The file stays as it was last saved: a later frame would hold writes that make sense only with the lost one.
    Insert(3);
    EXPECT_FALSE(database->Commit());
    EXPECT_TRUE(database->HasLostWrites());
    EXPECT_TRUE(database->WritesLostBecause());
    EXPECT_EQ(OnDisk(), Numbers{});
    EXPECT_FALSE(TakeErrors().empty());
}

// A balance and a date are written over rows that the file has, and fit where they were; a new row needs a page that
// the disk no longer has. The statement that fails is undone alone, and the frame's others must not land without it.
TEST_F(DatabaseTest, AFrameWhoseWriteDoesNotFitLandsNotAtAllNorDoTheFramesAfterIt) {
    Insert(1);
    Insert(2);
    database->BatchWritesPerFrame();
    const int pages = database->ReadOne<int>("PRAGMA page_count").value();
    // Caps the file at its present size: values can change in place, but no page can be added.
    database->Write("PRAGMA max_page_count = " + std::to_string(pages));
    // Puts the insert that cannot fit between two updates that can. Both updates run without an
    // error, so only the state of the file shows whether the frame was dropped whole.
    const auto frame = [&](int balance) {
        database->Write({"UPDATE t SET note = ? WHERE n = 1", std::to_string(balance)});
        EXPECT_THROW(database->Write({"INSERT INTO t (note) VALUES (?)", std::string(20'000, 'x')}), SQLiteError);
        database->Write({"UPDATE t SET note = ? WHERE n = 2", std::to_string(balance)});
        RunFrames(1);
    };
    // Reads through a new connection and keeps null apart from text, so an update that had landed
    // would show as "100" in place of a null.
    const auto notes = [&] { return Database(path).Read<std::optional<std::string>>("SELECT note FROM t ORDER BY n"); };
    frame(100);
    EXPECT_EQ(notes(), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
    EXPECT_TRUE(database->HasLostWrites());
    // Room again: the frames after the lost one are not written either.
    database->Write("PRAGMA max_page_count = 1000000");
    database->Write({"UPDATE t SET note = ? WHERE n = 1", std::string("200")});
    RunFrames(1);
    EXPECT_EQ(notes(), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
    // Nor is a transaction of the caller's.
    EXPECT_THROW(database->InTransaction([&] { Insert(5); }), SQLiteError);
    EXPECT_EQ(OnDisk(), (Numbers{1, 2}));
    TakeErrors();
}

}  // namespace
}  // namespace paxhaven
