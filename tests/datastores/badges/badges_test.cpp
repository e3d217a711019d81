/*
 * Exercises the trees of unseen counts together with the store of seen keys and the database file
 * behind it. A leaf counts while its key is absent from the store; changes to the store are queued
 * and reach the file at a flush, which comes with the period, on an explicit call or when the game
 * loses focus. Tests play several sessions against the same file by flushing, restarting the
 * engine and opening the file again. The accessors load by name at each call, so they follow the
 * current session.
 */
#include "datastores/badges/attach_to_tree_element.h"
#include "datastores/badges/database_manager.h"
#include "datastores/images/image_storage.h"
#include "datastores/outcome.h"
#include "datastores/sql/database.h"
#include "engine/assets/assets.h"
#include "engine/io/file.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using Keys = std::vector<std::string>;

class BadgesTest : public EngineTest {
protected:
    BadgesTest() {
        // offers and pins share one store, so marking a key as seen affects both; mail is given no
        // store, and the composite adds up offers and mail.
        WriteContent("test/badges.assets.yaml", R"(
seen: { type: NotificationBadgeDatabaseStorage, _tableName: offers }
mailSeen: { type: NotificationBadgeDatabaseStorage, _tableName: mail }
offers: { type: NotificationBadgeTreeElement, _storage: test/badges/seen }
pins: { type: NotificationPinTreeElement, _storage: test/badges/seen }
mail: { type: NotificationBadgeSingleElement }
all: { type: NotificationBadgeComposite, _elements: [test/badges/offers, test/badges/mail] }
)");
    }

    template <class T>
    static Ref<T> Load(const std::string& name) {
        return Assets::Load<T>("test/badges/" + name);
    }
    static Ref<NotificationBadgeTreeElement> Offers() { return Load<NotificationBadgeTreeElement>("offers"); }
    static Ref<NotificationBadgeStorage> Seen() { return Load<NotificationBadgeStorage>("seen"); }

    void Start() { DatabaseManager::Instance().Init(path, SceneObject::Create("Owner").Get(), LoggingLevel::VERBOSE); }
    // The flush has to come first, or changes still in the queue would be missing from the file in
    // the next session. Tree contents do not come back by themselves, so tests fill the trees
    // again afterwards.
    void Restart() {
        DatabaseManager::Instance().WritingPendingChanges();
        EngineTest::Restart();
        Start();
    }
    // Reads through a connection of its own, so it sees what has been written and not what is
    // still queued. Expected keys must be listed in sorted order.
    Keys OnDisk() { return Database(path).Read<std::string>("SELECT key FROM offers ORDER BY key"); }

    const std::filesystem::path path = TempFolder() / "NotificationBadges.db";
};

TEST_F(BadgesTest, SeenLeavesDoNotCountAndStaySeenAfterARestart) {
    const auto fill = [] {
        Offers()->AddOrUpdate("a/x", 2);
        Offers()->AddOrUpdate("a/y", 1);
        Offers()->AddOrUpdate("b/z", 4);
    };
    fill();
    // A negative count adds nothing: the composite gives the 2 + 1 + 4 = 7 of the offers, not 4.
    Load<NotificationBadgeSingleElement>("mail")->SetCount(-3);
    const Outcome all(Load<NotificationBadgeElement>("all")->Count());
    const Outcome beneathA(Offers()->ObserveNotificationValueChange("a"));
    EXPECT_EQ(all.values.back(), 7) << "counts work before the file is open";

    Start();
    Seen()->Set("a/x", true);
    EXPECT_EQ(beneathA.values.back(), 1);
    EXPECT_FALSE(Offers()->ContainsLeaf("a/x"));
    // "b" is a node, so its leaf b/z becomes seen. "a/y" is itself a leaf, so that call logs an
    // error and changes nothing, which leaves its 1 as the total.
    Offers()->SetNotificationBadgeToSeenFromNode("b");
    Offers()->SetNotificationBadgeToSeenFromNode("a/y");
    EXPECT_EQ(TakeErrors().size(), 1u) << "a leaf is no node";
    EXPECT_EQ(all.values.back(), 1);

    Restart();
    fill();
    // a/x and b/z are still seen from the last session, so only the 1 of a/y counts; the reset
    // below brings back all 7.
    EXPECT_EQ(Outcome(Offers()->Count()).values, std::vector{1});
    Offers()->ResetAllNotificationBadges();
    EXPECT_EQ(Offers()->Count().Value(), 7);
}

TEST_F(BadgesTest, OnlyTheLeavesOfTheFirstStartBeginAsSeen) {
    Start();
    Offers()->AddOrUpdate("old", 1);
    Offers()->AddOrUpdate("none", 0);
    // The store is empty at this point, so the leaves present are taken as seen. A leaf with a
    // count of 0 is not recorded, as the file shows after the restart.
    Offers()->FillWithInitialValues();
    EXPECT_FALSE(Offers()->IsActive().Value());

    Restart();
    EXPECT_EQ(OnDisk(), Keys{"old"});
    Offers()->AddOrUpdate("new", 1);
    // The store now holds "old", so this is no longer a first start and "new" stays unseen.
    Offers()->FillWithInitialValues();
    EXPECT_TRUE(Offers()->IsActive().Value());
}

TEST_F(BadgesTest, ATreeFilledBeforeTheFileOpensKeepsItsNewLeavesNew) {
    // The catalogue can fill its tree before the file is read: the store only looks empty then.
    Offers()->AddOrUpdate("old", 1);
    Offers()->FillWithInitialValues();
    Start();
    RunFrames(2);
    EXPECT_FALSE(Offers()->IsActive().Value());

    DatabaseManager::Instance().WritingPendingChanges();
    // The engine's own restart is used because the fixture's one would open the file at once,
    // before the tree is filled.
    EngineTest::Restart();
    Offers()->AddOrUpdate("old", 1);
    Offers()->AddOrUpdate("new", 1);
    Offers()->FillWithInitialValues();
    // Only now can the early call to FillWithInitialValues be settled: the file already holds
    // "old", so "new" is not marked and counts 1.
    Start();
    RunFrames(2);
    EXPECT_EQ(Offers()->Count().Value(), 1);
    DatabaseManager::Instance().WritingPendingChanges();
    EXPECT_EQ(OnDisk(), Keys{"old"});
}

TEST_F(BadgesTest, WhatIsSeenOrResetBeforeTheFileOpensIsWrittenOnceItIs) {
    Start();
    Seen()->Set("kept", true);
    Seen()->Set("reset", true);
    DatabaseManager::Instance().WritingPendingChanges();
    EngineTest::Restart();
    Seen()->Set("early", true);
    // This key has a row in the file from the session before, and the early removal has to win
    // over it when the file is read.
    Seen()->Remove("reset");
    // Set and removed again before the file opens, so it must leave no row behind.
    Seen()->Set("brief", true);
    Seen()->Remove("brief");
    Start();
    RunFrames(2);
    EXPECT_TRUE(Seen()->Contains("kept"));
    EXPECT_FALSE(Seen()->Contains("reset"));
    DatabaseManager::Instance().WritingPendingChanges();
    EXPECT_EQ(OnDisk(), (Keys{"early", "kept"}));
}

TEST_F(BadgesTest, EachPeriodWritesTheLastChangeOfEveryKeyVerbatim) {
    // Quotes and text that would end a statement have to be stored as they are, and "007" must not
    // turn into the number 7. The keys stand in sorted order, since OnDisk returns them so.
    const Keys keys{"'quoted'", "007", "back", "x'); DROP TABLE offers; --"};
    Start();
    for (const std::string& key : keys) Seen()->Set(key, true);
    Seen()->Set("gone", true);
    // For "gone" the last change is the removal, for "back" it is the second setting; the file
    // must show just these last states.
    Seen()->Remove("gone");
    Seen()->Remove("back");
    Seen()->Set("back", true);
    // Nothing is written after 29 seconds and everything is after 31, so the period ends between
    // the two.
    RunFor(TimeSpan::FromSeconds(29));
    EXPECT_EQ(OnDisk(), Keys{});
    RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(OnDisk(), keys);

    Restart();
    for (const std::string& key : keys) Seen()->Remove(key);
    Restart();
    EXPECT_EQ(OnDisk(), Keys{});
}

TEST_F(BadgesTest, AFlushThatFailsIsTriedAgainUnderTheLaterChanges) {
    Start();
    Seen()->Set("kept", true);
    Seen()->Set("changed", true);
    // Tables reach the file at the end of a frame, so this frame puts the table there before the
    // file gets locked.
    RunFrames(1);
    {
        Database other(path);
        // An exclusive transaction on a second connection keeps the flush from writing, so both
        // keys must stay queued. The commit lets go of the lock before the next attempt.
        other.Write("BEGIN EXCLUSIVE");
        DatabaseManager::Instance().WritingPendingChanges();
        TakeErrors();
        other.Write("COMMIT");
    }
    // The retried setting of "changed" must not be applied over this later removal, or the key
    // would come back.
    Seen()->Remove("changed");
    DatabaseManager::Instance().WritingPendingChanges();
    EXPECT_EQ(OnDisk(), Keys{"kept"});
}

TEST_F(BadgesTest, TheTablesOfTheStoresThatLoadInAFrameReachANewFileTogetherAtItsEnd) {
    Start();
    Seen()->Set("a", true);
    Load<NotificationBadgeStorage>("mailSeen")->Set("b", true);
    EXPECT_TRUE(Seen()->IsInitialized().Value());
    const auto tables = [this] {
        return Database(path).Read<std::string>("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    };
    // The store already counts as initialized and takes keys, yet the file has no table until the
    // frame ends.
    EXPECT_EQ(tables(), Keys{});
    RunFrames(1);
    EXPECT_EQ(tables(), (Keys{"mail", "offers"}));

    Restart();
    EXPECT_EQ(OnDisk(), Keys{"a"});
    EXPECT_EQ(Database(path).Read<std::string>("SELECT key FROM mail"), Keys{"b"});
}

TEST_F(BadgesTest, TheGameOpensItsFilesInTheDataFolderAndWritesTheSeenKeysWhenThePlayerLeaves) {
    Instantiate(Assets::Load<SceneObject>("datastores/managers"));
    EXPECT_TRUE(ImageStorage::Instance().Ready().Value());
    Seen()->Set("a/x", true);
    RunFrames(1);

    // A second connection watches the file: the key is still queued after a frame, and losing
    // focus writes it.
    Database file(DataFolder::Path() / "NotificationBadges.db");
    EXPECT_EQ(file.ReadOne<int>("SELECT COUNT(*) FROM offers"), 0);
    Engine::SetFocus(false);
    EXPECT_EQ(file.Read<std::string>("SELECT key FROM offers"), Keys{"a/x"});
    Engine::SetFocus(true);
}

TEST_F(BadgesTest, AGameThatStartsOverKeepsItsNewSeenKeysInAFreshFile) {
    Start();
    Seen()->Set("old", true);
    DatabaseManager::Instance().WritingPendingChanges();
    Seen()->Set("queued", true);
    // Drops both the row already written and the change still queued; what is set afterwards goes
    // into the new file.
    DatabaseManager::Instance().Delete(path);
    Seen()->Set("new", true);
    Restart();
    EXPECT_EQ(OnDisk(), Keys{"new"});
}

TEST_F(BadgesTest, ADamagedFileIsRebuilt) {
    // These bytes lack the header that an SQLite file starts with, so the file cannot be opened as
    // a database.
    WriteFileAtomically(path, std::string(5000, 'x'));
    Start();
    TakeErrors();
    Seen()->Set("a", true);
    Restart();
    EXPECT_EQ(OnDisk(), Keys{"a"});
}

TEST_F(BadgesTest, APinShowsItsHighestUnseenPriority) {
    Start();
    const auto pins = Load<NotificationPinTreeElement>("pins");
    pins->AddOrUpdate("p/low", 2);
    pins->AddOrUpdate("p/high", 5);
    const Outcome priority(pins->ObserveNotificationValueChange("p"));
    // A pin takes the maximum, so 2 and 5 give 5 and not 7. Once p/high is seen 2 is left, and
    // with no leaf at all the value is -1.
    EXPECT_EQ(priority.values.back(), 5);
    Seen()->Set("p/high", true);
    EXPECT_EQ(priority.values.back(), 2);
    pins->Remove("p");
    EXPECT_EQ(priority.values.back(), -1);
}

TEST_F(BadgesTest, ATreeMirrorsACollection) {
    ReactiveCollection<int> ids({1, 2});
    Offers()->AddOrUpdate("stale", 9);
    // Attaching replaces what the tree held, so "stale" goes. The ids then run 1, 2, 3, next 4, 2,
    // 3, and Remove takes the value 2 rather than an index, leaving 4 and 3.
    const Subscription mirror = AttachToTreeElement(ids, Offers(), [](int id) { return fmt::format("id/{}", id); });
    ids.Add(3);
    ids.Set(0, 4);
    ids.Remove(2);
    EXPECT_EQ(Offers()->Tree().LeafPathsBeneath(""), (Keys{"id/3", "id/4"}));
    ids.Clear();
    EXPECT_EQ(Offers()->Count().Value(), 0);
}

}  // namespace
}  // namespace paxhaven
