#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/subscription.h"

namespace paxhaven {
class SQLiteConnection;
}

namespace paxhaven::sql {

/// Gathers the writes of one frame in one transaction, so that the file never holds half of a frame.
///
/// While the game has the focus, a frame's commit is not synced: it is in the system's hands once it returns, so a
/// crash or kill of the game loses nothing that was committed, and the frame does not wait for a disk that another
/// process keeps busy. A file with a write-ahead log is synced at the log's checkpoints, which keeps it whole through
/// a power cut: that may cost the last commits and nothing else. When the game loses the focus, as before it is
/// closed or the device sleeps, the log is moved into the file and it is synced, and so it is when the file is closed;
/// while the game is away every write is committed at once and synced.
///
/// A write that the file cannot take (a full disk, a failing one) loses its frame, and from then on every frame is
/// rolled back, explicit transactions included: the file stays as it was last saved, whole, rather than take later
/// frames without the one it lost.
class WriteBatch {
public:
    using FailureHandler = std::function<void(const std::exception_ptr&)>;

    WriteBatch(SQLiteConnection& connection, FailureHandler onFailure);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    /// Opens the transaction for a write, and commits it for a statement that cannot run inside one. Throws when a
    /// lock keeps it open.
    void BeforeStatement(std::string_view statement);
    /// A full disk can make SQLite roll back the whole transaction along with the statement that failed, or only
    /// the statement: either way the frame is lost.
    void AfterFailure(const std::exception_ptr& error);

    /// True when the file holds every write made so far.
    bool Commit();
    bool IsOpen() const { return _open; }
    bool HasLostWrites() const { return _hasLostWrites; }
    /// Why the first write was lost; empty while none was.
    const std::exception_ptr& LostBecause() const { return _lostBecause; }

    /// Runs when a frame has ended, after the other hooks of its end (FrameHook order kCommitOrder).
    static void CommitAll();
    static constexpr int kCommitOrder = 1000;

private:
    void Open();
    void Close();
    void SyncCommits(bool synced);
    void Checkpoint();
    void Lose(const std::exception_ptr& error);

    SQLiteConnection& _connection;
    FailureHandler _onFailure;
    Subscription _focus;
    /// No frame ends while the game is away, and it may never come back, so nothing is held back then.
    bool _away;
    bool _open = false;
    /// The sync setting follows the journal, which a pragma may have changed since it was chosen.
    bool _syncsChosen = false;
    /// The earlier writes of this frame are gone, so its later ones must not be committed alone.
    bool _incomplete = false;
    bool _hasLostWrites = false;
    std::exception_ptr _lostBecause;
    /// The statement that runs is a write.
    bool _writing = false;
};

}  // namespace paxhaven::sql
