#include "save/gateway/user_save_manager.h"

#include <unistd.h>

#include <cstring>

#include "app/startup/game_initialization_status.h"
#include "datastores/sql/database.h"
#include "engine/core/errors.h"
#include "engine/core/statics.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/io/sqlite.h"
#include "engine/locale/format.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/failures/custom_exception.h"
#include "foundation/failures/startup_exceptions.h"
#include "progression/badges/notification_badge_database_initializer.h"
#include "save/gateway/save_problem.h"
#include "save/gateway/uncompared_play.h"
#include "save/migrations/save_migration_manager.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/flight_tables.h"
#include "save/tables/progress_table.h"
#include "save/tables/upgrades_done_table.h"
#include "services/backend/backend_client_utils.h"
#include "services/remote/application_utils.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/catch_up/game_catch_up.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"

namespace paxhaven {

namespace {

struct State {
    Ptr<DatabaseUserSave> UserSave;
    ReactiveProperty<bool> Connected;
    /// The save that was closed last lacks some of its writes.
    bool ClosedIncomplete = false;
    /// The cloud may hold a newer game than this one.
    bool CloudIsUnknown = false;
    /// The file could not be taken into use. It stays as it is, for a later run or for the player's support.
    bool LoadFailed = false;
    /// This run has copied the file before loading it, and has not dropped the copy yet.
    bool HasCopy = false;
    /// Whether the run before this one was stopped with the save open, as a kill or a crash leaves it; known once this
    /// run opens the save.
    std::optional<bool> LeftOpenBefore;
    /// A loading that succeeds keeps its copy until the start-up has ended it.
    bool KeepsCopy = false;
};
Static<State> state;

/// SQLite needs room beside the file for its log and the log's index, and a disk without it can fail the opening as an
/// I/O error or as a lock; a copy that it cuts short may say only that it could not write.
bool MayBeFromAFullDisk(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SQLiteError& failure) {
        return failure.IsIoFailure() || failure.IsLocked();
    } catch (const std::filesystem::filesystem_error& failure) {
        return failure.code() == std::errc::io_error;
    } catch (const ChainedException& chained) {
        return MayBeFromAFullDisk(chained.InnerException());
    } catch (...) {
        return false;
    }
}

/// The loading copies the file and its log, and the log grows up to its cap before a checkpoint shortens it again.
bool LacksRoomToLoad() {
    const std::filesystem::path file = UserSaveManager::GetSavePath();
    std::error_code failed;
    const std::filesystem::space_info disk = std::filesystem::space(file.parent_path(), failed);
    if (failed) return false;
    std::uintmax_t needed = DatabaseUserSave::kJournalSizeLimit;
    for (const std::filesystem::path& part : {file, std::filesystem::path(file.string() + "-wal")}) {
        const std::uintmax_t size = std::filesystem::file_size(part, failed);
        if (!failed) needed += size;
    }
    return disk.available < needed;
}

/// The failure as the player can act on it: a full disk rather than what it made SQLite or the copy report.
std::exception_ptr AsThePlayerCanActOnIt(const std::exception_ptr& error) {
    const SaveProblem problem = SaveProblemOf(error);
    if (problem != SaveProblem::Unreadable && problem != SaveProblem::Locked) return error;
    if (!MayBeFromAFullDisk(error) || !LacksRoomToLoad()) return error;
    return std::make_exception_ptr(
        SaveRefusedError(SaveProblem::DiskFull, "The disk has no room to load the save: " + Describe(error)));
}

/// Set while the game has its save open, and cleared once it has closed it whole.
constexpr char kSaveOpen[] = "UserSaveOpen";

void NoteOpen() {
    const bool noted = Preferences::GetInt(kSaveOpen) == 1;
    if (!state->LeftOpenBefore) state->LeftOpenBefore = noted;
    if (noted) return;
    Preferences::SetInt(kSaveOpen, 1);
    Preferences::Save();
}

void NoteClosedWhole() {
    if (!Preferences::HasKey(kSaveOpen)) return;
    Preferences::DeleteKey(kSaveOpen);
    Preferences::Save();
}

void ReportFailure(std::string_view operation, const UserSaveManager::OnError& onError) {
    state->LoadFailed = true;
    const std::exception_ptr error = AsThePlayerCanActOnIt(std::current_exception());
    Log::Error(fmt::format("[UserSaveManager] {} failed: {}", operation, Describe(error)));
    if (onError) onError(error);
}

/// The loading screen shows the save-load error: whatever the file holds, it is not the game that the player sees.
bool StartupFailedOnTheSave() {
    return ErrorIs<SaveLoadFailedException>(GameInitializationStatus::Error().Value());
}

/// SQLite's quick check of every page, short of comparing the indexes with their tables.
bool HasWholePages(DatabaseUserSave& save) {
    return save.GetDatabase().ReadOne<std::string>("PRAGMA quick_check") == "ok";
}

/// SQLite's full check: the pages, and every index against its table. A damaged index passes the quick check, and a
/// game played on it writes rows that its lookups then miss.
bool PassesFullCheck(DatabaseUserSave& save) {
    return save.GetDatabase().ReadOne<std::string>("PRAGMA integrity_check") == "ok";
}

/// Refuses a file, or a folder for its journal, that this process may not write to: the game would play on and lose
/// every write.
void ExpectWritable(const std::filesystem::path& file) {
    for (const std::filesystem::path& place : {file, file.parent_path()}) {
        if (access(place.c_str(), W_OK) != 0) {
            throw SaveRefusedError(SaveProblem::ReadOnly,
                                   fmt::format("{} may not be written to: {}", place.string(), std::strerror(errno)));
        }
    }
}

/// The file as it was when this run began to load it.
std::filesystem::path CopyPath() {
    return UserSaveManager::GetSavePath(std::string(UserSaveManager::kFileName) + ".before-loading");
}

std::filesystem::path LogOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

/// The file with its write-ahead log, which holds its latest commits. Throws a filesystem error when there is no room
/// for them.
void CopyBeforeLoading(DatabaseUserSave& save) {
    if (!save.Commit()) {
        // A full disk, say, which the player is told of.
        if (const std::exception_ptr lost = save.GetDatabase().WritesLostBecause()) std::rethrow_exception(lost);
        throw IoError("The save lacks writes that were made before its loading");
    }
    namespace fs = std::filesystem;
    const fs::path file = UserSaveManager::GetSavePath();
    try {
        fs::copy_file(file, CopyPath(), fs::copy_options::overwrite_existing);
        std::error_code ignored;
        fs::remove(LogOf(CopyPath()), ignored);
        if (fs::exists(LogOf(file))) fs::copy_file(LogOf(file), LogOf(CopyPath()));
    } catch (const fs::filesystem_error& failure) {
        std::error_code ignored;
        fs::remove(CopyPath(), ignored);
        fs::remove(LogOf(CopyPath()), ignored);
        // The system's copy reports one that ran out of room part of the way as an input and output error.
        const fs::space_info room = fs::space(file.parent_path(), ignored);
        if (failure.code() != std::errc::io_error || ignored || room.available >= fs::file_size(file, ignored)) throw;
        throw fs::filesystem_error("The save cannot be copied before its loading", file, CopyPath(),
                                   std::make_error_code(std::errc::no_space_on_device));
    } catch (...) {
        std::error_code ignored;
        fs::remove(CopyPath(), ignored);
        fs::remove(LogOf(CopyPath()), ignored);
        throw;
    }
    state->HasCopy = true;
}

void DropCopy() {
    state->HasCopy = false;
    std::error_code ignored;
    std::filesystem::remove(CopyPath(), ignored);
    std::filesystem::remove(LogOf(CopyPath()), ignored);
}

/// Closes the save and puts back the copy: the file of a loading that failed stays as it was for the rest of the run.
void PutBackCopy() {
    state->LoadFailed = true;
    if (!std::exchange(state->HasCopy, false)) return;
    UserSaveManager::Disconnect();
    const std::filesystem::path file = UserSaveManager::GetSavePath();
    // SQLite would play a journal left by a failed commit, or the log of the failed loading, into the copy.
    std::error_code failure;
    for (const std::filesystem::path& beside : Database::FilesBeside(file)) std::filesystem::remove(beside, failure);
    if (std::filesystem::exists(LogOf(CopyPath()))) std::filesystem::rename(LogOf(CopyPath()), LogOf(file), failure);
    std::filesystem::rename(CopyPath(), file, failure);
    if (failure) Log::Error("[UserSaveManager] The save could not be put back: " + failure.message());
}

/// Only a file that passes the full check may replace the cloud copy, which may be the player's only sound one.
bool IsSound(DatabaseUserSave& save) {
    // The file alone goes up, so it must hold what the log holds.
    return save.Commit() && save.GetDatabase().Checkpoint() && PassesFullCheck(save) &&
           save.Table<UpgradesDoneTable>().UpgradesDoneTableExists();
}

}  // namespace

const Ptr<DatabaseUserSave>& UserSaveManager::UserSave() {
    return state->UserSave;
}

void UserSaveManager::SetUserSave(Ptr<DatabaseUserSave> save) {
    state->UserSave = std::move(save);
}

Observable<bool> UserSaveManager::Connected() {
    return state->Connected;
}

std::filesystem::path UserSaveManager::GetSavePath(const std::filesystem::path& fileName) {
    return DataFolder::Path() / fileName;
}

bool UserSaveManager::SaveExists() {
    return std::filesystem::exists(GetSavePath());
}

DateTime UserSaveManager::SaveLastUpdate() {
    if (UserSave()) static_cast<void>(UserSave()->Commit());
    const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(GetSavePath()));
    return DateTime::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count());
}

DatabaseUserSave& UserSaveManager::OpenUserSave() {
    if (!UserSave()) {
        SetUserSave(CreateUserSave(kFileName));
        NoteOpen();
    }
    state->ClosedIncomplete = false;
    state->Connected.SetValue(true);
    return *UserSave();
}

Ptr<DatabaseUserSave> UserSaveManager::CreateUserSave(const std::filesystem::path& fileName) {
    const std::filesystem::path path = GetSavePath(fileName);
    if (std::filesystem::exists(path)) return LoadAndConfigureUserSave(fileName);
    // A kill in the middle of the creation leaves a file without tables, which the next start may take for no save.
    const bool isTheSave = path == GetSavePath();
    if (isTheSave) {
        Preferences::SetInt(kSaveBeingCreated, 1);
        Preferences::Save();
    }
    try {
        Ptr<DatabaseUserSave> save = LoadAndConfigureUserSave(fileName);
        save->GetDatabase().InTransaction([&] {
            save->Initialize();
            SaveMigrationManager::SetAllMigrationsDone(*save);
        });
        if (isTheSave) Preferences::DeleteKey(kSaveBeingCreated);
        return save;
    } catch (...) {
        Database::Drop(path);
        if (isTheSave) Preferences::DeleteKey(kSaveBeingCreated);
        throw;
    }
}

bool UserSaveManager::HoldsNoGame(Database& file) {
    return file.ReadOne<int>("PRAGMA schema_version") == 0;
}

Ptr<DatabaseUserSave> UserSaveManager::LoadAndConfigureUserSave(const std::filesystem::path& fileName) {
    auto save = Make<DatabaseUserSave>(GetSavePath(fileName));
    save->GetDatabase().SetLoggingLevel(LoggingLevel::VERBOSE);
    save->SetJournalModeEnabled(false);
    save->SetTempStoreSystem();
    return save;
}

void UserSaveManager::Disconnect() {
    if (const Ptr<DatabaseUserSave> save = std::exchange(state->UserSave, nullptr)) {
        state->ClosedIncomplete = !save->Commit();
        save->Dispose();
        if (!state->ClosedIncomplete) NoteClosedWhole();
    }
    state->Connected.SetValue(false);
}

void UserSaveManager::DeleteUserSave() {
    if (!SaveExists()) {
        Log::Info("[UserSaveManager] No local save to delete");
        return;
    }
    Disconnect();
    Database::Drop(GetSavePath());
    state->CloudIsUnknown = false;
    state->LoadFailed = false;
    UncomparedPlay::Forget();
    BackendClientUtils::ForgetOwnCopies();
    Log::Info("[UserSaveManager] User save successfully deleted!");
    NotificationBadgeDatabaseInitializer::DeleteDatabase();
}

bool UserSaveManager::PrepareForUpload() {
    if (state->CloudIsUnknown || state->LoadFailed || StartupFailedOnTheSave()) return false;
    try {
        if (UserSave()) return IsSound(*UserSave());
        return SaveExists() && !state->ClosedIncomplete && IsSound(*LoadAndConfigureUserSave(kFileName));
    } catch (const std::runtime_error&) {
        return false;
    }
}

Observable<bool> UserSaveManager::ObserveWhole() {
    return LightSimulation::SimulationIsRunning().WhereFalse().Take(1);
}

void UserSaveManager::LoadOrPutBack(const Action& load) {
    try {
        load();
    } catch (...) {
        PutBackCopy();
        throw;
    }
    if (!state->KeepsCopy) DropCopy();
}

void UserSaveManager::KeepCopyAfterLoading() {
    state->KeepsCopy = true;
}

void UserSaveManager::EndLoading(bool restored) {
    state->KeepsCopy = false;
    if (restored) {
        DropCopy();
    } else if (state->HasCopy) {
        PutBackCopy();
    }
}

bool UserSaveManager::CanSave() {
    return GameInitializationStatus::GameReady().Value() && !LightSimulation::SimulationIsRunning().Value() &&
           !GameCatchUp::CatchUpIsRunning().Value();
}

void UserSaveManager::ManualSave() {
    if (!UserSave()) return;
    Saved<DateTable>().UpdateEngineDate();
    std::vector<CurrentFlightStateRow> aircraftInPlay;
    for (const Ptr<IEngineAircraft>& aircraft : SimulationEngine::EngineAircraftList())
        aircraftInPlay.push_back(aircraft->Save());
    Saved<CurrentFlightTable>().UpdateCurrentFlightTable(aircraftInPlay);
    BuildableTables& buildables = Saved<BuildableTables>();
    buildables.UpdateFuelForTaggedDepots();
    buildables.UpdateUncollectedEarningsForTaggedShops();
    buildables.UpdateMealsForCateringBuildingsNeeded();
    buildables.UpdateGarbageForCabinCleaningBuildingsNeeded();
}

void UserSaveManager::RestoreGameFromSave() {
    Saved<PlayerProgressTable>().RestorePlayerProgress();
    Saved<CurrencyTable>().RestoreCurrencies();
    Saved<ConsumableTable>().RestoreConsumable();
}

void UserSaveManager::UpgradeSaveFile(const OnError& onError) {
    try {
        if (SaveExists()) ExpectWritable(GetSavePath());
        // A file without tables that no creation of the game left, such as one cut to nothing, is a save that
        // cannot be read, not a new game's.
        if (SaveExists() && !UserSave() && [] {
                Database file(GetSavePath());
                return HoldsNoGame(file);
            }())
            throw SaveRefusedError(SaveProblem::Unreadable, "The save holds no game");
        DatabaseUserSave& save = OpenUserSave();
        // The loading writes into the file, and writing over damaged pages can spread the damage to good ones. A run
        // stopped in the middle of its writes may have left worse than that, which only the full check finds.
        const bool leftOpen = state->LeftOpenBefore.value_or(false);
        if (!(leftOpen ? PassesFullCheck(save) : HasWholePages(save)))
            throw std::runtime_error(leftOpen ? "The save that the last run left open is damaged"
                                              : "The save's pages are damaged");
        UpgradesDoneTable& upgrades = save.Table<UpgradesDoneTable>();
        UpgradesDone done;
        // A save that this game cannot bring up to date is left as it was, the legacy version included.
        save.GetDatabase().InTransaction([&] {
            if (!upgrades.UpgradesDoneTableExists()) {
                upgrades.CreateUpgradesDoneTable();
                upgrades.UpdateUpgradesDoneTableWithVersionSystem();
            }
            done = upgrades.GetDatabaseUpgradesDone();
            // A newer game's save, written by this one, would no longer be what the newer game expects.
            if (done.HasUnknown) {
                ApplicationUtils::DisplayForceUpdatePopup();
                throw SaveRefusedError(SaveProblem::FromNewerGame, "The save is from a newer version of the game");
            }
            SaveMigrationManager::ExpectStepsFor(done.Migrations);
        });
        CopyBeforeLoading(save);
        const bool migrates = std::ranges::any_of(SaveMigrationManager::AllMigrations(), [&](MigrationId id) {
            return std::ranges::find(done.Migrations, id) == done.Migrations.end();
        });
        GameInitializationStatus::SaveMigrating().SetValue(migrates);
        const Subscription migrated([] { GameInitializationStatus::SaveMigrating().SetValue(false); });
        SaveMigrationManager::PerformMissingMigrations(save, done.Migrations);
    } catch (...) {
        PutBackCopy();
        ReportFailure("UpgradeSaveFile", onError);
        return;
    }
    state->LoadFailed = false;
    if (!state->CloudIsUnknown) UncomparedPlay::Forget();
    GameInitializationStatus::SaveFileLoaded().SetValue(true);
}

void UserSaveManager::OpenWithoutCloudComparison(const OnError& onError) {
    state->CloudIsUnknown = true;
    if (SaveExists()) UncomparedPlay::Begin(SaveLastUpdate());
    UpgradeSaveFile(onError);
}

void UserSaveManager::CreateNewSave(const OnError& onError) {
    try {
        OpenUserSave();
    } catch (...) {
        ReportFailure("CreateNewSave", onError);
        return;
    }
    state->LoadFailed = false;
    BackendClientUtils::ForgetOwnCopies();
    Preferences::SetInt(VelkorPlayerPrefs::FirstSession, 1);
    Preferences::SetString(VelkorPlayerPrefs::FirstSessionDate, ToInvariantText(WallClock::UtcNow()));
    GameInitializationStatus::SaveFileLoaded().SetValue(true);
}

void UserSaveManager::OnSaveConflictResolved() {
    UpgradeSaveFile([](const std::exception_ptr& error) {
        GameInitializationStatus::Error().SetValue(std::make_exception_ptr(SaveLoadFailedException(error)));
    });
}

}  // namespace paxhaven
