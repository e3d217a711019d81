#include "services/remote/application_utils.h"

#include "app/startup/game_initialization_status.h"
#include "engine/input/desktop.h"
#include "engine/scene/engine.h"
#include "foundation/constants/application_info.h"
#include "foundation/core/velkor_player_prefs.h"
#include "save/gateway/user_save_manager.h"

namespace paxhaven {

void ApplicationUtils::Quit() {
    Engine::RequestQuit();
}

void ApplicationUtils::DeleteLocalSaveAndCache() {
    UserSaveManager::DeleteUserSave();
    VelkorPlayerPrefs::DeleteAll();
}

void ApplicationUtils::NavigateToStorePage() {
    Browser::OpenUrl(ApplicationInfo::AndroidStoreUrl());
}

void ApplicationUtils::OpenRateMyApp() {
    NavigateToStorePage();
}

void ApplicationUtils::NavigateToDiscordServer() {
    Browser::OpenUrl(ApplicationInfo::DiscordUrl);
}

void ApplicationUtils::DisplayForceUpdatePopup([[maybe_unused]] Ref<Sprite> popupIcon) {
    // TODO(ui): the blocking popup "Popup/Downgraded/Forced".
}

void ApplicationUtils::DisplayRecommendUpdatePopup() {
    // TODO(ui): the warning popup "Popup/Downgraded/Recommended".
}

}  // namespace paxhaven
