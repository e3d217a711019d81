#pragma once

#include <filesystem>

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "platform/backend/backend_client.h"
#include "services/backend/backend_shop.h"

namespace paxhaven {

ENUM(BackendSaveType, Normal, Backup, Debug, Initial, Template);
ENUM(BackendSaveFileExtension, Db, Zip);

enum class CurrencyType;

/// What the game keeps on the backend and reads from it. A callback may be empty.
namespace BackendClientUtils {

// The cloud save (cloud_save.cpp).

inline constexpr char PlayerPrefLastUploadTimestamp[] = "LastUploadTimestamp";
inline constexpr char PlayerPrefLastBackupUploadTimestamp[] = "LastBackupTimestamp";

/// Nothing for a type that does not exist.
std::optional<std::string> GetFilename(BackendSaveType type, BackendSaveFileExtension extension);
/// Notifies at the end of every upload, also when the value stays.
ReadOnlyReactiveProperty<bool> SaveSuccessfullyUploaded();

/// At most one normal upload in 15 seconds, and one backup in a day.
void UploadUserSave(BackendSaveType type);
/// Commit the save first: an upload fails while its journal holds a write. Without a login neither callback runs.
void UploadUserSave(Action onSuccess, Function<void(const std::string&)> onFailure, BackendSaveType type);
/// The callback gets the error's message, or the empty text.
void AbortUpload(Function<void(const std::string&)> callback, BackendSaveType type);
void DeleteUserSave(Action onSuccess, Action onFailure);

/// An open save is closed for the replacement and opened again. A failure leaves the local save as it was.
/// `onNotFound`, if given, takes the place of `onFailure` when the backend answers that it has no such copy.
void DownloadAndReplaceUserSave(Action onSuccess, Action onFailure, BackendSaveType type, Action onNotFound = {});
/// Hands over the normal cloud save as a scratch file for the callback to open and read. The file is deleted when the
/// callback returns. If that throws, the download has failed.
void DownloadAndOpenUserSave(Function<void(const std::filesystem::path&)> open, Action onFailure);
/// Whether the save in that file, a download of the normal cloud copy, is the one that the local file went on from:
/// the last that this device uploaded, whether or not it lived to hear that the upload was finished, or the copy that
/// replaced the file. The local file then holds all that the copy does, and maybe more, whatever the two dates say: a
/// clock set back, or a game stopped before it could date its file after its copy, makes the file look older.
bool IsOwnCopy(const std::filesystem::path& copy);
/// Dates the local file now, after its own copy, the download in that file.
void DateFileAfterOwnCopy(const std::filesystem::path& copy);
/// The local file no longer goes on from any cloud copy, as a new game's does not.
void ForgetOwnCopies();
/// Nothing when there is no such copy. A failed request runs `onFailure` instead.
void GetBackendSaveDateTime(Function<void(std::optional<DateTime>)> callback, Action onFailure, BackendSaveType type);

/// The local save as an archive, if there is one. The initial save's archive also stays in the data folder.
std::optional<std::string> CreateZipFile(bool forInitialSave);
/// For developers: puts that archive's save in the place of the local one.
void OverwriteWithInitialSave();
/// For developers: puts any file among the player's, under its own name. The outcome is only logged.
void UploadFile(const std::string& path);

// The player and the title (backend_client_utils.cpp).

/// The title data of every key that "SpecificVersions" names.
void GetGameData(Function<void(const BackendData&)> onSuccess, Action onError);
/// Appends the player's variables to ABTestingVariables.
void GetExperiments();
ReactiveCollection<ExperimentVariable>& ABTestingVariables();
/// `onDone` learns whether the backend took it.
void SetStatistic(const std::string& name, int value, Function<void(bool)> onDone = {});
void SendDollarsStatistic();
void SendPlayerProfileToAnalytics();
/// These two are asked for at once, as the catalogue is below.
Observable<std::vector<TitleNewsItem>> GetTitleNews(int count);
Observable<std::vector<PlayerSegment>> GetPlayerSegments();

/// The catalogue, asked for at once: it comes once, to those subscribed by then, and the stream stays open.
Observable<std::vector<CatalogItem>> ListAvailableBundlesObservable();
/// The same, sorted into its groups of bundles.
Observable<BackendBundles> ListAvailableBundles();
/// Reads the catalogue and gives `subject` its item of that id, or nothing; a failed read gives it no value.
void GetSpecificCatalogItem(const std::string& itemId, Subject<std::optional<CatalogItem>> subject);

// The player's inventory (backend_client_utils.cpp).

/// One reading; the callbacks run on a later frame.
void GetPlayerInventory(Function<void(const std::vector<InventoryItem>&)> onSuccess,
                        Function<void(const std::string&)> onFailure);
/// Uses the item's instance up: all its uses, or one when it counts none.
void ConsumeInventoryItems(const InventoryItem& item, Function<void(const InventoryItem&)> onSuccess,
                           Function<void(const InventoryItem&, const std::string&)> onFailure);

// The backend's own balances of the game's currencies (backend_client_utils.cpp).

/// The backend's code of a currency, if it keeps a balance of it.
std::optional<std::string> GetCurrencyString(CurrencyType type);
/// Adds to the player's backend balance, or takes away when the amount is below zero.
void ChangeCurrency(int amount, CurrencyType type);
inline void AddOrSubtractCurrency(int amount, CurrencyType type) {
    ChangeCurrency(amount, type);
}
/// Changes the player's backend balance by what it lacks of the target, or has over it.
void SetCurrency(int target, CurrencyType type);

}  // namespace BackendClientUtils

}  // namespace paxhaven
