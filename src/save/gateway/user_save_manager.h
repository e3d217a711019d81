#pragma once

#include <exception>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "engine/reactive/observable.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

/// Owns the save file: finds, creates, opens, upgrades and closes it, and compares it with the cloud copy.
class UserSaveManager {
public:
    using OnError = Function<void(const std::exception_ptr&)>;

    static constexpr std::string_view kFileName = "UserSave.db";
    /// The preference that is set while the game creates its save: a file without tables is then that creation's,
    /// cut short by a kill, and not a save.
    static constexpr const char* kSaveBeingCreated = "UserSaveBeingCreated";

    /// Empty while none is open.
    static const Ptr<DatabaseUserSave>& UserSave();
    static void SetUserSave(Ptr<DatabaseUserSave> save);
    /// Whether a save is open.
    static Observable<bool> Connected();

    /// In the data folder; an absolute name stays as it is.
    static std::filesystem::path GetSavePath(const std::filesystem::path& fileName = kFileName);
    static bool SaveExists();
    /// The file's last write, in UTC by the device's clock (DatabaseUserSave::StampLastWrite). Pending writes are
    /// committed first.
    static DateTime SaveLastUpdate();

    /// Opens the save unless it is open, and creates it when there is none.
    static DatabaseUserSave& OpenUserSave();
    /// Opens a file without making it the open save. A missing file is created whole, or not at all.
    static Ptr<DatabaseUserSave> CreateUserSave(const std::filesystem::path& fileName);
    static Ptr<DatabaseUserSave> LoadAndConfigureUserSave(const std::filesystem::path& fileName);
    /// Whether the file has no tables at all.
    static bool HoldsNoGame(Database& file);
    static void Disconnect();
    static void DeleteUserSave();
    /// Commits pending writes. False when the file is missing or damaged, lacks writes that were made, or failed to
    /// load: it must not replace the cloud copy then.
    [[nodiscard]] static bool PrepareForUpload();
    /// One value once no replay of the time away is writing into the file, at once when none is: until it ends, the
    /// file lacks what the replay holds back.
    static Observable<bool> ObserveWhole();

    /// Runs `load`, which writes into the open save. When it throws, the file is put back as it was before the upgrade
    /// step, and stays closed for the rest of the run. Throws what `load` threw.
    static void LoadOrPutBack(const Action& load);
    /// For the start-up, which goes on reading the save once it is loaded: the next loading that succeeds keeps the
    /// file as it was before it until EndLoading, so that a start-up that stops on an error, however late, leaves the
    /// file as it found it.
    static void KeepCopyAfterLoading();
    /// Drops that copy once the game is restored; otherwise puts it back, when a loading left one.
    static void EndLoading(bool restored);

    /// Whether the periodic writers may write.
    static bool CanSave();
    /// Writes what is not saved as it changes: the clocks, the flights under way and the stocks. Nothing while no save
    /// is open.
    static void ManualSave();
    static void RestoreGameFromSave();

    /// The start-up's save step. It ends by raising SaveFileLoaded, or by calling `onError`.
    static void LoadOrCreateSaveFile(OnError onError = {});
    static void UpgradeSaveFile(const OnError& onError = {});
    /// The save step when the cloud is out of reach. The save is then not uploaded for the rest of the run.
    static void OpenWithoutCloudComparison(const OnError& onError);
    static void CreateNewSave(const OnError& onError = {});
    static void OnBackendSaveDateReceived(std::optional<DateTime> cloudDate, OnError onError = {});
    static void OpenOnConflictPopup(const Ptr<DatabaseUserSave>& cloudSave, DateTime cloudDate, DateTime localDate);
    static void OnSaveConflictResolved();
};

}  // namespace paxhaven
