/*
 * Reads two of the player's values from the backend: the bundles already bought, and a flag that
 * orders the local save replaced by the cloud copy. A plain read ends at once, while a set flag is
 * first cleared, then the save is downloaded and stamped. Each path finishes in End, which
 * publishes the result to those waiting.
 */
#include "services/backend/backend_player_data.h"

#include "engine/core/strings.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_manager.h"
#include "services/backend/backend_shop.h"

namespace paxhaven {

void BackendPlayerData::RequestPlayerData() {
    RequestPlayerData([this](const BackendData& data) { OnGetPlayerDataSuccess(data); },
                      [this](const BackendError& error) { OnRequestError(error); });
}

void BackendPlayerData::RequestPlayerData(Function<void(const BackendData&)> onSuccess, BackendErrorHandler onFailure) {
    if (!BackendManager::LoggedIn().Value()) {
        BackendUtils::Log("Error: Must be logged in to call this method", true);
        // Runs before this method returns, with an empty error, so onFailure must be a real
        // callback.
        return onFailure({});
    }
    BackendUtils::Send(IBackendClient::Instance().GetUserData({"ForceUpdate", "BoughtBundles"}), onSuccess, onFailure);
}

// Changes only the set in memory. During an event with the ID "E1", offer "pack" is kept as
// "pack!E1", otherwise as "pack".
void BackendPlayerData::RegisterBoughtShopOffer(const std::string& offerId) {
    BackendManager::PlayerData()._boughtBundles.insert(BackendShopEvent::GetPackIdWithShopEventIdIfApplicable(offerId));
}

void BackendPlayerData::OnGetPlayerDataSuccess(const BackendData& data) {
    if (data.contains("BoughtBundles")) {
        // Adds to the set, so offers registered in this run stay.
        for (const std::string& id : Split(data.at("BoughtBundles"), ';')) _boughtBundles.insert(id);
    }
    if (data.contains("ForceUpdate") && EqualsIgnoreCase(data.at("ForceUpdate"), "true")) {
        return SetForceSaveToFalseAndDownloadSave();
    }
    BackendManager::OnBackendRequestSuccess();
    End(true);
}

void BackendPlayerData::SetForceSaveToFalseAndDownloadSave() {
    const auto download = [this] {
        BackendClientUtils::DownloadAndReplaceUserSave([this] { OnLocalSaveOverridenByForceUpdate(true); },
                                                       [this] { OnLocalSaveOverridenByForceUpdate(false); },
                                                       BackendSaveType::Normal);
    };
    // Without the flag put back, the copy is not taken: it would replace the save at every start.
    const auto keep = [this](const BackendError& error) {
        BackendManager::OnBackendRequestError(error);
        OnLocalSaveOverridenByForceUpdate(true);
    };
    // The flag is cleared before the download, so a download that fails is not tried again at the
    // next start.
    BackendUtils::Send(IBackendClient::Instance().UpdateUserData("ForceUpdate", "False"), download, keep);
}

void BackendPlayerData::OnLocalSaveOverridenByForceUpdate(bool success) {
    // Replaced or not, the save on the device is stamped as the latest, so that the comparison of dates that follows
    // keeps it.
    DatabaseUserSave::StampNow(UserSaveManager::GetSavePath());
    // Published after the stamp, so whoever waits for the end compares the new date.
    End(success);
}

// Publishes {true, false}: the read has ended, without success.
void BackendPlayerData::OnRequestError(const BackendError& error) {
    BackendManager::OnBackendRequestError(error);
    End(false);
}

}  // namespace paxhaven
