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
        return onFailure({});
    }
    BackendUtils::Send(IBackendClient::Instance().GetUserData({"ForceUpdate", "BoughtBundles"}), onSuccess, onFailure);
}

void BackendPlayerData::RegisterBoughtShopOffer(const std::string& offerId) {
    BackendManager::PlayerData()._boughtBundles.insert(BackendShopEvent::GetPackIdWithShopEventIdIfApplicable(offerId));
}

void BackendPlayerData::OnGetPlayerDataSuccess(const BackendData& data) {
    if (data.contains("BoughtBundles")) {
        for (const std::string& id : Split(data.at("BoughtBundles"), ';')) _boughtBundles.insert(id);
    }
    if (data.contains("ForceUpdate") && EqualsIgnoreCase(data.at("ForceUpdate"), "true")) {
        return SetForceSaveToFalseAndDownloadSave();
    }
    BackendManager::OnBackendRequestSuccess();
    End(true);
}

void BackendPlayerData::SetForceSaveToFalseAndDownloadSave() {
    const auto onReplaced = [this] {
        // Only a save that came from the cloud may win the comparison of dates that follows.
        const std::chrono::sys_time now{std::chrono::milliseconds(WallClock::UtcNow().ToUnixMilliseconds())};
        std::error_code ignored;
        std::filesystem::last_write_time(UserSaveManager::GetSavePath(), std::chrono::file_clock::from_sys(now),
                                         ignored);
        End(true);
    };
    const auto download = [=, this] {
        BackendClientUtils::DownloadAndReplaceUserSave(onReplaced, [this] { End(false); }, BackendSaveType::Normal);
    };
    BackendUtils::Send(IBackendClient::Instance().UpdateUserData("ForceUpdate", "False"), download,
                       [this](const BackendError& error) { OnRequestError(error); });
}

void BackendPlayerData::OnRequestError(const BackendError& error) {
    BackendManager::OnBackendRequestError(error);
    End(false);
}

}  // namespace paxhaven
