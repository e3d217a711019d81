/*
 * Keeps the state of the backend connection for the whole run in statics, so the static functions
 * work without a manager object. Logins and requests report their outcome here, which moves the
 * Connected flag. The manager object adds the player's segments and passes the authentication on
 * to the crash reports, while BackendReadyBehaviour holds its subclasses back until the login.
 */
#include "services/backend/backend_manager.h"

#include "engine/core/statics.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "services/analytics/crash_report_custom_keys.h"
#include "services/backend/player_segments.h"
#include "services/service_popups.h"
#include "services/signin/auth.h"

namespace paxhaven {

REFLECT(BackendManager, _playerSegments);
REFLECT(BackendReadyBehaviour);

namespace {

Static<BackendLogin> login;
Static<BackendPlayerData> playerData;
Static<ReactiveProperty<bool>> connected;
Static<ReactiveProperty<std::string>> playerBackendId;

}  // namespace

BackendLogin& BackendManager::LoginManager() {
    return *login;
}

BackendPlayerData& BackendManager::PlayerData() {
    return *playerData;
}

ReadOnlyReactiveProperty<bool> BackendManager::Connected() {
    return *connected;
}

ReadOnlyReactiveProperty<std::string> BackendManager::PlayerBackendId() {
    return *playerBackendId;
}

// Read from the client's current login at each call, whereas PlayerBackendId changes only through
// UpdateLoginInfo.
const std::string& BackendManager::PlayerEntityId() {
    return IBackendClient::Instance().CurrentLogin().EntityId;
}

const std::string& BackendManager::PlayerEntityType() {
    return IBackendClient::Instance().CurrentLogin().EntityType;
}

void BackendManager::UpdateLoginInfo(const LoginResult& result) {
    playerBackendId->SetValue(result.PlayerId);
}

void BackendManager::OnBackendRequestSuccess() {
    connected->SetValue(true);
}

void BackendManager::OnBackendRequestError(const BackendError& error) {
    connected->SetValue(false);
    BackendUtils::LogError(error);
}

// The name must match exactly, case included.
bool BackendManager::IsPlayerOnSegment(std::string_view name) const {
    const auto list = _playerSegments->List();
    return list.Value() && std::ranges::count(*list.Value(), name, &PlayerSegment::Name) > 0;
}

void BackendManager::DownloadAndReplaceSaveWithBackendSave(Action onSuccess, BackendSaveType type) {
    ServicePopups::ShowBusy("Save/Download/InProgress");
    const auto onReplaced = [=] {
        ServicePopups::HideBusy();
        if (onSuccess) onSuccess();
    };
    // No separate callback is given for a missing copy, so that too ends here. The retry carries
    // the same onSuccess, which runs only after a try that succeeds.
    const auto onFailure = [=] {
        ServicePopups::HideBusy();
        ServicePopups::OfferRetry("Save/Download/Failed",
                                  [=] { DownloadAndReplaceSaveWithBackendSave(onSuccess, type); });
    };
    BackendClientUtils::DownloadAndReplaceUserSave(onReplaced, onFailure, type);
}

void BackendManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base class may have ended this object, which must then not subscribe.
    if (!IsAlive()) return;
    Auth::Instance()
        .CurrentAuthentication()
        .DelayFrame(0, FramePhase::EndOfFrame)
        .Subscribe(&CrashReportCustomKeys::SetAuthenticationKey)
        .AddTo(this);
}

// The wait for the next frame lets a subclass finish its own OnCreate first, even when the login
// is long done. BackendShopInitializer relies on this: it subscribes to the shop events after
// calling this method.
void BackendReadyBehaviour::OnCreate() {
    NextFrame()
        .ContinueWith(BackendManager::LoggedIn().WhereTrueOnce())
        .Subscribe([this] { OnBackendReady(); })
        .AddTo(this);
}

}  // namespace paxhaven
