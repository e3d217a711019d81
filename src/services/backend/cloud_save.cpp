#include "datastores/sql/database.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/io/crypto.h"
#include "engine/io/data_folder.h"
#include "engine/io/deferred_writes.h"
#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "engine/io/zip.h"
#include "engine/locale/parse.h"
#include "engine/reactive/timers.h"
#include "engine/tasks/task.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/helpers/time/times.h"
#include "save/gateway/user_save_manager.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/velkor_analytics.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

namespace BackendClientUtils {
namespace {

namespace fs = std::filesystem;
using enum BackendSaveFileExtension;
using OnText = Function<void(const std::string&)>;

constexpr int kUploadPauseSeconds = 15;
/// A server that stops answering in the middle of a download ends it as a failure, which the player may retry.
const TimeSpan kLongestDownloadWait = TimeSpan::FromSeconds(60);

/// How long a chain waits for the one before it, of the same file, before it aborts that one's upload.
constexpr double kLongestUploadWaitSeconds = 60;

struct UploadOutcome {
    ReactiveProperty<bool> succeeded{true};
};

Static<UploadOutcome> lastUpload;

/// The chain that is uploading each file name, by its number.
Static<std::map<std::string, int>> uploading;
int lastChain = 0;

/// The backend holds one pending upload of a file, and a chain begins by aborting it: two chains at once would make
/// one of them fail. So a chain waits for the one before it, unless that one no longer answers.
Task<> WaitForTurn(const std::string& name, int chain) {
    const double start = Time::RealtimeSinceStartup();
    while (uploading->contains(name) && Time::RealtimeSinceStartup() - start < kLongestUploadWaitSeconds)
        co_await NextFrame();
    (*uploading)[name] = chain;
}

void EndTurn(const std::string& name, int chain) {
    const auto turn = uploading->find(name);
    if (turn != uploading->end() && turn->second == chain) uploading->erase(turn);
}

void Run(const Action& action) {
    if (action) action();
}

fs::path InitialArchivePath() {
    return DataFolder::Path() / *GetFilename(BackendSaveType::Initial, Zip);
}

std::string CloudName(BackendSaveType type) {
    return GetFilename(type, type == BackendSaveType::Template ? Db : Zip).value();
}

bool HappenedWithin(const char* key, int seconds) {
    const auto last = ParseInt64(Preferences::GetString(key));
    return last && Times::GetCurrentIrlTimestamp() - seconds < *last;
}

void StampNow(const char* key) {
    Preferences::SetString(key, std::to_string(Times::GetCurrentIrlTimestamp()));
}

/// The fingerprint of the save in the copy that a normal upload is finalizing, until the local file is dated after
/// that copy. The backend dates the copy as it finalizes it, and the file is dated once the answer has come: a game
/// killed in between finds its file older than its own copy at the next start, and this tells the two apart from a
/// copy that another device uploaded.
constexpr char kCopyAheadOfFile[] = "CloudCopyAheadOfLocalSave";
/// The fingerprint of the save in the last copy that this device's normal upload finished, or that replaced the local
/// file: the file goes on from it.
constexpr char kCopyOfFile[] = "CloudCopyOfLocalSave";

std::string Fingerprint(std::string_view save) {
    return ToHex(Sha256(save));
}

/// What an upload sends, and for a normal one the fingerprint of the save inside.
struct Outgoing {
    std::string bytes, fingerprint;
};

Outgoing BytesToUpload(BackendSaveType type) {
    if (type == BackendSaveType::Initial) return {ReadFile(DataFolder::Path() / *GetFilename(type, Db))};
    // An open save's journal is cleared by the commit; one that is not means that the file is half written.
    const fs::path file = UserSaveManager::GetSavePath();
    const bool crashed = !UserSaveManager::UserSave() && Database::HasHotJournal(file);
    if (crashed || !UserSaveManager::PrepareForUpload() || Database::HasHotJournal(file)) {
        throw IoError("The local save is missing or not whole, so it is not uploaded");
    }
    std::string save = ReadFile(UserSaveManager::GetSavePath());
    if (type == BackendSaveType::Template) return {std::move(save)};
    std::string fingerprint = Fingerprint(save);
    // Put in place, not listed: a list's entries are copied, and the save with them.
    std::vector<ZipEntry> entries;
    entries.push_back({std::string(UserSaveManager::kFileName), std::move(save)});
    return {CreateZip(entries), std::move(fingerprint)};
}

Task<> Upload(Action onSuccess, OnText onFailure, BackendSaveType type) {
    // The file is not whole until a replay has ended.
    co_await UserSaveManager::ObserveWhole();
    // What the start left for after its first playable frame is written first, a file a frame: the note below, which
    // must reach the disk before the copy, would take all of it there in one frame.
    co_await WaitUntil([] { return !DeferredWrites::IsHeld() && DeferredWrites::Waiting() == 0; });
    IBackendClient& client = IBackendClient::Instance();
    const std::string name = CloudName(type);
    const int chain = ++lastChain;
    co_await WaitForTurn(name, chain);
    bool isBackendStep = false;
    Outgoing outgoing;
    try {
        outgoing = BytesToUpload(type);
        const std::string& bytes = outgoing.bytes;
        co_await client.AbortFileUpload(name).CatchIgnore();
        BackendUtils::Log("AbortUpload done");
        isBackendStep = true;
        const std::string url = co_await client.InitiateFileUpload(name);
        BackendUtils::Log("InitiateFileUploads done");
        isBackendStep = false;
        co_await client.PutFile(url, bytes);
        BackendUtils::Log("SimplePutCall done");
        isBackendStep = true;
        if (type == BackendSaveType::Normal) {
            Preferences::SetString(kCopyAheadOfFile, outgoing.fingerprint);
            Preferences::Save();
        }
        co_await client.FinalizeFileUpload(name);
    } catch (...) {
        const BackendError error = BackendUtils::ErrorOf(std::current_exception());
        isBackendStep ? BackendManager::OnBackendRequestError(error) : BackendUtils::LogError(error);
        lastUpload->succeeded.SetValueAndForceNotify(false);
        // The next chain's upload must not be the one that this abort ends.
        co_return AbortUpload(
            [=](const std::string& outcome) {
                EndTurn(name, chain);
                if (onFailure) onFailure(outcome);
            },
            type);
    }
    EndTurn(name, chain);
    BackendUtils::Log("Save uploaded successfully");
    // The file holds all that its copy does, and maybe more, yet nothing may have written to it since it was read: it
    // must not look older than the copy, which would ask the player to choose between the two at the next start.
    if (type == BackendSaveType::Normal) {
        DatabaseUserSave::StampNow(UserSaveManager::GetSavePath());
        Preferences::SetString(kCopyOfFile, outgoing.fingerprint);
        Preferences::DeleteKey(kCopyAheadOfFile);
    }
    if (type == BackendSaveType::Backup) StampNow(PlayerPrefLastBackupUploadTimestamp);
    Run(onSuccess);
    lastUpload->succeeded.SetValueAndForceNotify(true);
    BackendManager::OnBackendRequestSuccess();
}

/// By its header, and by whether it has all the pages that the header counts.
bool IsWholeDatabase(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.size() < 100 || !bytes.starts_with("SQLite format 3\0"sv)) return false;
    const auto number = [&](int offset, int size) {
        std::uint64_t value = 0;
        for (const char byte : bytes.substr(offset, size)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    const std::uint64_t pageSize = number(16, 2) == 1 ? 65'536 : number(16, 2);
    return pageSize >= 512 && bytes.size() >= pageSize * number(28, 4);
}

/// The first fitting entry of an archive, in a file of the data folder whose name the archive has no say in.
class ScratchSave {
public:
    ScratchSave(std::string_view archive, bool (*fits)(const ZipEntry&)) {
        const std::vector<ZipEntry> entries = ReadZip(archive);
        const auto entry = std::ranges::find_if(entries, fits);
        if (entry == entries.end() || !IsWholeDatabase(entry->bytes))
            throw IoError("No database file found inside the ZIP!");
        WriteFileAtomically(path, entry->bytes);
    }
    ScratchSave(const ScratchSave&) = delete;

    ~ScratchSave() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    const fs::path path = DataFolder::Path() / (NewGuid() + ".db");
};

void ReplaceLocalSave(std::string_view archive) {
    const ScratchSave scratch(archive, [](const ZipEntry& entry) { return entry.name == UserSaveManager::kFileName; });
    const std::string fingerprint = Fingerprint(ReadFile(scratch.path));
    const bool wasOpen = static_cast<bool>(UserSaveManager::UserSave());
    if (wasOpen) UserSaveManager::Disconnect();
    // SQLite would apply the old save's journal or log to the new file.
    std::error_code failure;
    for (const fs::path& beside : Database::FilesBeside(UserSaveManager::GetSavePath())) {
        if (!failure) fs::remove(beside, failure);
    }
    if (!failure) fs::rename(scratch.path, UserSaveManager::GetSavePath(), failure);
    if (!failure) DatabaseUserSave::StampNow(UserSaveManager::GetSavePath());
    if (wasOpen) UserSaveManager::OpenUserSave();
    if (failure) throw IoError("The save could not be replaced: " + failure.message());
    Preferences::SetString(kCopyOfFile, fingerprint);
    Preferences::DeleteKey(kCopyAheadOfFile);
    // A first start that never got to its game must not begin one over this save.
    Preferences::SetInt(VelkorPlayerPrefs::FirstSession, 0);
}

Task<> DownloadAndReplace(Action onSuccess, Action onFailure, BackendSaveType type, Action onNotFound) {
    IBackendClient& client = IBackendClient::Instance();
    const double start = Time::RealtimeSinceStartup();
    const auto elapsed = [start] { return static_cast<int>((Time::RealtimeSinceStartup() - start) * 1000); };
    const auto fail = [&](const std::string& reason, const Action& callback) {
        VelkorAnalytics::LogEvent(BackendSaveDownloadFailedEvent(elapsed(), reason));
        Run(callback);
    };
    Log::Info("PlayerId: " + BackendManager::PlayerEntityId());
    Log::Info("EntityType: " + BackendManager::PlayerEntityType());
    bool listed = false, found = false;
    try {
        const auto files = co_await client.GetFiles().Timeout(kLongestDownloadWait, TimeBase::Unscaled);
        listed = true;
        const auto file = files.find(GetFilename(type, Zip).value());
        found = file != files.end();
        if (found) {
            ReplaceLocalSave(
                co_await client.GetFile(file->second.DownloadUrl).Timeout(kLongestDownloadWait, TimeBase::Unscaled));
        }
    } catch (...) {
        const BackendError error = BackendUtils::ErrorOf(std::current_exception());
        listed ? BackendUtils::LogError(error) : BackendManager::OnBackendRequestError(error);
        co_return fail(error.Message, onFailure);
    }
    if (!found) co_return fail("File not found", onNotFound);
    BackendUtils::Log("Save successfully downloaded");
    VelkorAnalytics::LogEvent(BackendSaveDownloadSuccessEvent(elapsed()), false);
    Run(onSuccess);
}

Task<> DownloadAndOpen(Function<void(const fs::path&)> open, Action onFailure) {
    IBackendClient& client = IBackendClient::Instance();
    const std::string name = CloudName(BackendSaveType::Normal);
    Log::Info(fmt::format("Downloading save: {}, PlayerId: {}, EntityType: {}", name, BackendManager::PlayerEntityId(),
                          BackendManager::PlayerEntityType()));
    std::string whatFailed = "Failed to retrieve files metadata: ";
    try {
        const auto files = co_await client.GetFiles();
        whatFailed = "Failed to download save: ";
        if (files.contains(name)) {
            const std::string archive = co_await client.GetFile(files.at(name).DownloadUrl);
            // What goes wrong with the archive says so itself.
            whatFailed.clear();
            const ScratchSave scratch(archive, [](const ZipEntry& entry) { return entry.name.ends_with(".db"); });
            Log::Info("Save downloaded to " + scratch.path.string());
            co_return open(scratch.path);
        }
        Log::Warning("Save file not found on Backend");
    } catch (...) {
        Log::Error(whatFailed + BackendUtils::ErrorOf(std::current_exception()).Message);
    }
    Run(onFailure);
}

/// Lets the next upload of that file begin.
void AbortUploadOf(const std::string& name) {
    BackendUtils::Send(
        IBackendClient::Instance().AbortFileUpload(name), [] { BackendUtils::Log("Upload aborted"); },
        &BackendManager::OnBackendRequestError);
}

Task<> UploadOneFile(std::string path) {
    IBackendClient& client = IBackendClient::Instance();
    // Every step names the file alike, by its own name: one that began under another cannot be finalized, and the
    // backend has no use for where the file lies on this device.
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string url;
    try {
        url = co_await client.InitiateFileUpload(name);
    } catch (...) {
        const BackendError error = BackendUtils::ErrorOf(std::current_exception());
        if (error.Code == BackendErrorCode::EntityFileOperationPending) co_return AbortUploadOf(name);
        co_return BackendManager::OnBackendRequestError(error);
    }
    try {
        co_await client.PutFile(url, ReadFile(path));
    } catch (...) {
        BackendUtils::Log("Upload error: " + BackendUtils::ErrorOf(std::current_exception()).Message, true);
        co_return AbortUploadOf(name);
    }
    try {
        co_await client.FinalizeFileUpload(name);
    } catch (...) {
        BackendManager::OnBackendRequestError(BackendUtils::ErrorOf(std::current_exception()));
        // Left pending, the upload would refuse the next try.
        co_return AbortUploadOf(name);
    }
    BackendUtils::Log("File upload success: " + path);
    BackendManager::OnBackendRequestSuccess();
}

}  // namespace

bool IsOwnCopy(const fs::path& copy) {
    const std::string ahead = Preferences::GetString(kCopyAheadOfFile), behind = Preferences::GetString(kCopyOfFile);
    if (ahead.empty() && behind.empty()) return false;
    const std::optional<std::string> save = TryReadFile(copy);
    if (!save) return false;
    const std::string fingerprint = Fingerprint(*save);
    return fingerprint == ahead || fingerprint == behind;
}

void DateFileAfterOwnCopy(const fs::path& copy) {
    DatabaseUserSave::StampNow(UserSaveManager::GetSavePath());
    // It may be the copy of an upload that was finished after all, and it is the one that the cloud holds now.
    if (const std::optional<std::string> save = TryReadFile(copy)) {
        Preferences::SetString(kCopyOfFile, Fingerprint(*save));
        Preferences::DeleteKey(kCopyAheadOfFile);
    }
    Preferences::Save();
}

void ForgetOwnCopies() {
    Preferences::DeleteKey(kCopyAheadOfFile);
    Preferences::DeleteKey(kCopyOfFile);
}

std::optional<std::string> GetFilename(BackendSaveType type, BackendSaveFileExtension extension) {
    constexpr const char* kBaseNames[] = {"UserSave", "UserSaveBackup", "UserSaveDebug", "UserSaveInitial", "UserSave"};
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kBaseNames)) return std::nullopt;
    return std::string(kBaseNames[index]) + (extension == Db ? ".db" : ".zip");
}

ReadOnlyReactiveProperty<bool> SaveSuccessfullyUploaded() {
    return lastUpload->succeeded;
}

void UploadUserSave(BackendSaveType type) {
    if (type == BackendSaveType::Normal && HappenedWithin(PlayerPrefLastUploadTimestamp, kUploadPauseSeconds)) return;
    if (type != BackendSaveType::Backup) return UploadUserSave({}, {}, type);
    if (HappenedWithin(PlayerPrefLastBackupUploadTimestamp, Times::OneDayInSeconds)) return;
    UploadUserSave([] { UploadUserSave({}, {}, BackendSaveType::Backup); }, {}, BackendSaveType::Normal);
}

void UploadUserSave(Action onSuccess, OnText onFailure, BackendSaveType type) {
    if (!IBackendClient::Instance().IsLoggedIn()) return Log::Error("Backend Error - Not logged in");
    if (type == BackendSaveType::Normal) StampNow(PlayerPrefLastUploadTimestamp);
    BackendUtils::Log("Uploading user's save");
    Upload(onSuccess, onFailure, type).Detach();
}

void AbortUpload(OnText callback, BackendSaveType type) {
    if (!callback) callback = [](const std::string&) {};
    BackendUtils::Send(
        IBackendClient::Instance().AbortFileUpload(CloudName(type)), [=] { callback(""); },
        [=](const BackendError& error) { callback(error.Message); });
}

void DeleteUserSave(Action onSuccess, Action onFailure) {
    const auto remove = [=](const std::string&) {
        BackendUtils::Send(
            IBackendClient::Instance().DeleteFile(CloudName(BackendSaveType::Normal)), [=] { Run(onSuccess); },
            [=](const BackendError&) { Run(onFailure); });
    };
    AbortUpload(remove, BackendSaveType::Normal);
}

void DownloadAndReplaceUserSave(Action onSuccess, Action onFailure, BackendSaveType type, Action onNotFound) {
    DownloadAndReplace(onSuccess, onFailure, type, onNotFound ? onNotFound : onFailure).Detach();
}

void DownloadAndOpenUserSave(Function<void(const fs::path&)> open, Action onFailure) {
    DownloadAndOpen(open, onFailure).Detach();
}

void GetBackendSaveDateTime(Function<void(std::optional<DateTime>)> callback, Action onFailure, BackendSaveType type) {
    const auto onFiles = [=](const std::map<std::string, BackendFile>& files) {
        const auto file = files.find(GetFilename(type, Zip).value());
        callback(file == files.end() ? std::nullopt : std::optional(file->second.LastModified));
    };
    BackendUtils::Send(IBackendClient::Instance().GetFiles(), onFiles, [=](const BackendError&) { Run(onFailure); });
}

std::optional<std::string> CreateZipFile(bool forInitialSave) {
    auto save = TryReadFile(UserSaveManager::GetSavePath());
    if (!save) return std::nullopt;
    std::string archive = CreateZip({{std::string(UserSaveManager::kFileName), std::move(*save)}});
    if (forInitialSave) WriteFileAtomically(InitialArchivePath(), archive);
    return archive;
}

void UploadFile(const std::string& path) {
    UploadOneFile(path).Detach();
}

void OverwriteWithInitialSave() {
    ReplaceLocalSave(ReadFile(InitialArchivePath()));
}

}  // namespace BackendClientUtils

}  // namespace paxhaven
