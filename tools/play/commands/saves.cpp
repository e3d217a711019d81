// The save file and its copy in the cloud.

#include "datastores/sql/database.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/date_time.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/io/zip.h"
#include "play/command.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_client_utils.h"

namespace paxhaven::play {
namespace {

CurrencyType ReadCurrency(Arguments& arguments) {
    const auto type = ParseEnum<CurrencyType>(arguments.Text());
    if (!type) throw Failure("there is no such currency");
    return *type;
}

// The amount stands before the currency in the script, so it is read into a variable first.
// Reading both inside the call would leave their order unspecified.
void SetBalance(Player&, Arguments& arguments) {
    const int amount = arguments.Integer();
    CurrencyManager::SetAmount(ReadCurrency(arguments), amount);
}

void UploadSave(Player& player, Arguments& arguments) {
    const bool isAllowed = !arguments.Accept("refused");
    const bool fromAnotherDevice = isAllowed && arguments.Accept("from-another-device");
    // The callback holds the flag too, since after a timeout it may still be called when this
    // function has returned.
    const auto uploaded = Make<bool>(false);
    player.SetUploading(true);
    BackendClientUtils::UploadUserSave([uploaded] { *uploaded = true; }, {}, BackendSaveType::Normal);
    const bool done = player.RunUntil([uploaded] { return *uploaded; }, TimeSpan::FromSeconds(2));
    player.SetUploading(false);
    // With `refused`, isAllowed is false and the two seconds must pass without the callback: done
    // is then false as well, the two agree and the command succeeds. Uploading is switched off
    // before either failure is thrown, so a failed command does not leave it on.
    if (done != isAllowed) {
        throw Failure(isAllowed ? "the save was not uploaded" : "the save was uploaded");
    }
    // The other device knows its uploads, and this one knows none of them.
    if (fromAnotherDevice) BackendClientUtils::ForgetOwnCopies();
}

/// SQLite's full check. Opening the file first rolls back what its journal holds, as the game's opening would.
std::string IntegrityOf(const std::filesystem::path& file) {
    Database database(file);
    return database.ReadOne<std::string>("PRAGMA integrity_check").value_or("no answer");
}

// In a running game this rests on the game's own check alone and opens no second connection to the
// save. Otherwise it reads the files themselves: first the save, then each UserSave.zip found
// below the services' folder. A missing save is a failure, a missing cloud copy is not.
void ExpectSoundSave(Player& player, Arguments&) {
    namespace fs = std::filesystem;
    if (player.IsRunning()) {
        if (!UserSaveManager::PrepareForUpload()) throw Failure("the game would not upload its save");
        return;
    }
    const fs::path file = UserSaveManager::GetSavePath();
    if (!fs::exists(file)) throw Failure("there is no save");
    if (const std::string answer = IntegrityOf(file); answer != "ok") throw Failure("the save is damaged: " + answer);
    if (!fs::exists(DataFolder::ServicesPath())) return;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder::ServicesPath())) {
        if (entry.path().filename() != "UserSave.zip") continue;
        const std::vector<ZipEntry> files = ReadZip(ReadFile(entry.path()));
        const auto save = std::ranges::find(files, std::string(UserSaveManager::kFileName), &ZipEntry::name);
        if (save == files.end()) throw Failure("the cloud copy holds no save");
        // SQLite opens a database by its path, so the bytes from the archive first go into a file
        // of their own, away from the player's save.
        const TemporaryFolder folder;
        WriteFileAtomically(folder.Path() / UserSaveManager::kFileName, save->bytes);
        if (const std::string answer = IntegrityOf(folder.Path() / UserSaveManager::kFileName); answer != "ok")
            throw Failure("the cloud copy is damaged: " + answer);
    }
}

void RestartWith(Player& player, Arguments& arguments) {
    const std::filesystem::path file = UserSaveManager::GetSavePath();
    // The game stops before its file is changed, so that it cannot write over the change. An
    // unknown word below therefore fails with the game already stopped.
    player.Quit();
    if (arguments.Accept("older-save")) {
        const std::chrono::sys_seconds yesterday(std::chrono::seconds(WallClock::UtcNow().AddDays(-1).ToUnixSeconds()));
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(yesterday));
    } else if (arguments.Accept("damaged-save")) {
        // SQLite's header is missing from these bytes, so the file exists but cannot be read as a
        // database.
        WriteFileAtomically(file, std::string(8192, '?'));
    } else {
        throw Failure("expected older-save or damaged-save");
    }
    player.Start();
}

const Command commands[] = {
    {"set-balance", "N CURRENCY", "Gives the wallet exactly that much", SetBalance},
    {"upload-save", "[refused|from-another-device]",
     "Sends the save to the cloud now; as another device of the same player would, so that its copy is not this one's",
     UploadSave},
    {"restart-with", "older-save|damaged-save", "Restarts after backdating or ruining the save file", RestartWith},
    {"expect-sound-save", "",
     "Before the start, the save and its cloud copy pass SQLite's full check; in a game, the check of an upload",
     ExpectSoundSave, Command::Needs::Nothing},
};

}  // namespace
}  // namespace paxhaven::play
