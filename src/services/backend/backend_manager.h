#pragma once

#include "engine/core/ptr.h"
#include "foundation/core/behaviour_singleton.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_login.h"
#include "services/backend/backend_player_data.h"

namespace paxhaven {

class PlayerSegments;
struct ConflictSaveModel;

/// The state of the game's one connection to the backend.
class BackendManager final : public BehaviourSingleton<BackendManager> {
    REFLECTED(BackendManager, BehaviourSingleton);

public:
    /// One flag for the whole run, so it can be watched before the manager exists.
    static ReadOnlyReactiveProperty<bool> LoggedIn() { return LoginManager().LoggedIn(); }
    static BackendLogin& LoginManager();
    static BackendPlayerData& PlayerData();

    /// Whether the last request that matters succeeded.
    static ReadOnlyReactiveProperty<bool> Connected();
    static void OnBackendRequestSuccess();
    static void OnBackendRequestError(const BackendError& error);

    /// These three are empty until a login succeeds.
    static ReadOnlyReactiveProperty<std::string> PlayerBackendId();
    static const std::string& PlayerEntityId();
    static const std::string& PlayerEntityType();
    static void UpdateLoginInfo(const LoginResult& result);

    std::optional<DateTime> BackendSaveDateTime() const { return _backendSaveDateTime; }
    void SetSaveDateTime(std::optional<DateTime> date) { _backendSaveDateTime = date; }
    ReactiveProperty<Ptr<ConflictSaveModel>>& SaveConflict() { return _saveConflict; }

    /// False until the segments are loaded.
    bool IsPlayerOnSegment(std::string_view name) const;

    /// Shows the loading overlay meanwhile, and offers another try after a failure.
    static void DownloadAndReplaceSaveWithBackendSave(Action onSuccess, BackendSaveType type);

private:
    void OnCreate() override;

    Ref<PlayerSegments> _playerSegments;
    std::optional<DateTime> _backendSaveDateTime;
    ReactiveProperty<Ptr<ConflictSaveModel>> _saveConflict;
};

/// Base of a component that has something to ask of the backend.
class BackendReadyBehaviour : public Behaviour {
    REFLECTED(BackendReadyBehaviour, Behaviour);

protected:
    /// An override calls this.
    void OnCreate() override;
    /// Runs once, after the first login.
    virtual void OnBackendReady() = 0;
};

}  // namespace paxhaven
