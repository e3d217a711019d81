#include "save/gateway/save_upload_cron.h"

#include "app/config/settings/game_engine_info.h"
#include "app/startup/game_initialization_status.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(SaveUploadCron, _config);

void SaveUploadCron::OnCreate() {
    // A game played offline has nowhere to upload to: the next upload after the login takes its place.
    const auto loggedIn = [] { return BackendManager::LoggedIn().Value(); };
    LightSimulation::ObserveEnd()
        .Where(loggedIn)
        .Subscribe([] { BackendClientUtils::UploadUserSave(BackendSaveType::Backup); })
        .AddTo(this);
    Interval(TimeSpan::FromSeconds(_config->UploadIntervalInSeconds()), TimeBase::Unscaled)
        // Until then the cloud copy may be the one that the player wants.
        .Where([=] { return GameInitializationStatus::SaveFileLoaded().Value() && loggedIn(); })
        .Subscribe([] { BackendClientUtils::UploadUserSave(BackendSaveType::Normal); })
        .AddTo(this);
}

}  // namespace paxhaven
