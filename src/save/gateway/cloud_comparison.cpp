#include "datastores/sql/database.h"
#include "engine/io/file.h"
#include "engine/io/preferences.h"
#include "save/gateway/uncompared_play.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_manager.h"
#include "services/service_popups.h"
#include "services/signin/conflict_save_model.h"

// The part of UserSaveManager that decides between the local file and the cloud copy.

namespace paxhaven {

namespace {

/// A game that is killed while it creates its save leaves a database without tables. Its schema's version counts
/// every table ever made, and is read from the file's header: listing the tables would read the whole schema, which
/// the save's own connection reads again. Any other file without tables, as one cut to nothing or to a byte, is a
/// damaged save: it is kept, and its loading says that it cannot be read, rather than the cloud copy replacing it
/// without a word.
void DiscardEmptyFile() {
    if (UserSaveManager::UserSave() || !UserSaveManager::SaveExists()) return;
    if (Preferences::GetInt(UserSaveManager::kSaveBeingCreated) != 1) return;
    try {
        Database file(UserSaveManager::GetSavePath());
        if (UserSaveManager::HoldsNoGame(file)) file.Drop();
    } catch (const SQLiteError&) {
        // A damaged file is kept. Loading it reports the failure.
    }
    Preferences::DeleteKey(UserSaveManager::kSaveBeingCreated);
}

/// A new game would later be uploaded over the cloud copy, so it only starts when there is known to be none.
void DownloadOrCreateSave(const UserSaveManager::OnError& onError) {
    BackendClientUtils::DownloadAndReplaceUserSave(
        [=] { UserSaveManager::UpgradeSaveFile(onError); },
        [=] { ServicePopups::OfferRetry("Save/Download/Failed", [=] { DownloadOrCreateSave(onError); }); },
        BackendSaveType::Normal, [=] { UserSaveManager::CreateNewSave(onError); });
}

}  // namespace

void UserSaveManager::LoadOrCreateSaveFile(OnError onError) {
    DiscardEmptyFile();
    if (!SaveExists()) {
        BackendClientUtils::AbortUpload([=](const std::string&) { DownloadOrCreateSave(onError); },
                                        BackendSaveType::Normal);
    } else if (BackendManager::LoggedIn().Value() && !BackendManager::Instance()->BackendSaveDateTime()) {
        BackendClientUtils::GetBackendSaveDateTime(
            [=](std::optional<DateTime> cloudDate) { OnBackendSaveDateReceived(cloudDate, onError); },
            [=] { OpenWithoutCloudComparison(onError); }, BackendSaveType::Normal);
    }
}

void UserSaveManager::OnBackendSaveDateReceived(std::optional<DateTime> cloudDate, OnError onError) {
    BackendManager::Instance()->SetSaveDateTime(cloudDate.value_or(WallClock::UtcNow()));
    const DateTime localDate = SaveLastUpdate();
    const DateTime comparedDate = std::min(localDate, UncomparedPlay::DateBefore().value_or(localDate));
    if (!cloudDate || comparedDate >= *cloudDate) return UpgradeSaveFile(onError);

    const auto onFailure = [=] {
        BackendManager::Instance()->SetSaveDateTime({});
        OpenWithoutCloudComparison(onError);
    };
    BackendClientUtils::DownloadAndOpenUserSave(
        [=](const std::filesystem::path& file) {
            // A date may lie, as a clock set back does: what the copy holds says whether the file went on from it.
            if (!BackendClientUtils::IsOwnCopy(file))
                return OpenOnConflictPopup(LoadAndConfigureUserSave(file), *cloudDate, localDate);
            BackendClientUtils::DateFileAfterOwnCopy(file);
            UpgradeSaveFile(onError);
        },
        onFailure);
}

void UserSaveManager::OpenOnConflictPopup(const Ptr<DatabaseUserSave>& cloudSave, DateTime cloudDate,
                                          DateTime localDate) {
    const Ptr<DatabaseUserSave> localSave = LoadAndConfigureUserSave(kFileName);
    BackendManager::Instance()->SaveConflict().SetValue(
        Make<ConflictSaveModel>(*cloudSave, cloudDate, *localSave, localDate));
}

}  // namespace paxhaven
