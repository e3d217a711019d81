#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "datastores/sql/query.h"
#include "engine/core/subscription.h"
#include "save/gateway/save_problem.h"

namespace paxhaven {

class Database;
class SaveTable;

/// Whether a write first stamps the save with the game's clock and the real one.
enum class RefreshEngineDate : bool { No, Yes };

/// One open save file: the only way to the saved game. The operations are in save/tables, one class for each domain:
///
///     save.Table<DateTable>().GameSavedDate();
///
/// Everything runs at once, on the main thread, and throws when it fails. A frame's writes reach the file together.
class DatabaseUserSave {
public:
    /// Creates a missing file, without tables. Throws for a file that is not a database, and leaves it as it is.
    explicit DatabaseUserSave(const std::filesystem::path& path);
    ~DatabaseUserSave();

    /// Commits, ends the listeners and closes the file.
    void Dispose();
    Database& GetDatabase() const { return *_database; }
    const std::filesystem::path& Path() const;
    /// True when the file holds every write made so far. Ask before copying it, and never upload it after a false.
    [[nodiscard]] bool Commit();
    /// Why the file takes no more writes for the rest of the run, a write having been lost (the writes of each frame
    /// are then rolled back, so that it stays whole, as it was last saved); none while it takes them.
    std::optional<SaveProblem> WritesLost() const;

    /// The system dates the file's writes by its own clock; the save's date is the device's (WallClock, which tests
    /// and scripted games set), as the cloud copy's is. This dates the last write so, unless nothing has written to the
    /// file since the last stamp. It runs at the end of each frame once the frame's writes are committed, on Commit and
    /// on Dispose.
    void StampLastWrite();
    /// Dates a file's last write now, by the device's clock. Returns the date that the file then has, or
    /// file_time_type::min() when it is missing.
    static std::filesystem::file_time_type StampNow(const std::filesystem::path& file);

    /// On is a journal that is emptied after each write; off, a write-ahead log, which a frame's commit appends to
    /// without a sync, and which keeps the file whole through a power cut as through a crash. The log stays beside
    /// the file until it is closed, and what it holds is moved into the file at its checkpoints; off also caps what a
    /// large write (a migration, a vacuum) leaves of it.
    void SetJournalModeEnabled(bool enabled);
    void SetTempStoreSystem();
    /// Rebuilds the file without its free pages, in pages of kPageSize: a file made with larger pages takes them
    /// here, as a vacuum under a write-ahead log keeps the size of its pages.
    void Vacuum();

    /// The operations and caches of one domain. They live as long as this save.
    template <class T>
    T& Table() {
        std::shared_ptr<SaveTable>& table = _tables[typeid(T)];
        if (!table) table = std::make_shared<T>(*this);
        return static_cast<T&>(*table);
    }

    /// Creates every table of a new file, or none.
    void Initialize();
    bool AirportExists(int airportId);
    /// Writes all of an airport's starting rows or, with a logged error, none.
    void CreateNewAirport(int airportId);
    void InitializeCurrentAirport();
    /// The starting consumables of every airport that has been initialised, where the save lacks them.
    void MigrateConsumablesForInitializedAirports();
    /// Makes the save follow the restored game.
    void RegisterListeners();
    /// Drops the cached dates and skip-time counters.
    void OnAirportSwitch();
    /// Drops the cached equipment rows.
    void ClearCache();

    /// The way of every write made in play.
    void TriggerUpdateRequest(const sql::Query& request, RefreshEngineDate refresh);
    /// From here to one of the next two, nothing reaches the file: a game that is killed meanwhile replays it all
    /// again.
    void BeginCatchUp();
    /// Stamps the new date too.
    void CommitCatchUp();
    void AbandonCatchUp();
    /// Holds a write back until the catch-up has saved its results.
    void Queue(sql::Query request);
    /// Runs all of them in order, even after a failure, and then throws the first failure.
    void PlaybackRequestQueue();

    /// What the log keeps of its length after a checkpoint: more than a frame's writes, so that no frame shortens it.
    static constexpr int kJournalSizeLimit = 1 << 20;
    /// The size of the file's pages. Each table and each index takes at least one, and the save has some 150 of
    /// them, most of a few rows: larger pages leave most of the file empty.
    static constexpr int kPageSize = 1024;
    /// What the log holds when SQLite moves it into the file in the middle of play.
    static constexpr int kAutomaticCheckpoint = 1 << 20;

    /// While it is set, no write refreshes the engine date.
    bool Patching = false;
    /// Makes the writes with Patching set, all or none.
    void WhilePatching(const Action& writes);

private:
    friend class SaveTable;

    std::unique_ptr<Database> _database;
    std::unordered_map<std::type_index, std::shared_ptr<SaveTable>> _tables;
    std::vector<sql::Query> _waitingRequests;
    CompositeDisposable _disposable;
    bool _isInCatchUp = false;
    std::filesystem::file_time_type _stamped = std::filesystem::file_time_type::min();
    /// The last write of the write-ahead log when the file was last stamped: commits change the log, not the file.
    std::filesystem::file_time_type _logged = std::filesystem::file_time_type::min();
};

}  // namespace paxhaven
