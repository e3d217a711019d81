#pragma once

#include <set>

#include "engine/reactive/reactive_property.h"
#include "services/backend/backend_utils.h"

namespace paxhaven {

/// What the backend says about the player at the start.
class BackendPlayerData {
public:
    const std::set<std::string>& BoughtBundles() const { return _boughtBundles; }
    /// Whether the read has ended, and whether it succeeded.
    ReadOnlyReactiveProperty<std::pair<bool, bool>> UserDataCallFinished() const { return _userDataCallFinished; }

    /// Replaces the local save by the cloud's when support has asked for that.
    void RequestPlayerData();
    static void RequestPlayerData(Function<void(const BackendData&)> onSuccess, BackendErrorHandler onFailure);
    static void RegisterBoughtShopOffer(const std::string& offerId);

private:
    void OnGetPlayerDataSuccess(const BackendData& data);
    void SetForceSaveToFalseAndDownloadSave();
    void OnLocalSaveOverridenByForceUpdate(bool success);
    void OnRequestError(const BackendError& error);
    void End(bool success) { _userDataCallFinished.SetValue({true, success}); }

    std::set<std::string> _boughtBundles;
    ReactiveProperty<std::pair<bool, bool>> _userDataCallFinished;
};

}  // namespace paxhaven
