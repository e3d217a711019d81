/*
 * Compares the running version with the two minimums once remote configuration has delivered them,
 * and publishes the verdict that GameDataInitializer awaits before it downloads anything.
 */
#include "app/content/minimum_app_version_initializer.h"

#include "app/content/game_data_initializer.h"
#include "app/startup/game_initialization_status.h"
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "foundation/device/app_version.h"
#include "services/remote/application_utils.h"
#include "services/remote/remote_config_manager.h"

namespace paxhaven {

REFLECT(MinimumAppVersionInitializer, _popupIcon);

void MinimumAppVersionInitializer::OnStart() {
    RemoteConfigManager::MinimumAppVersionLoaded()
        .WhereTrueOnce()
        .Subscribe([this] { CheckMinimumVersion(); })
        .AddTo(this);
}

void MinimumAppVersionInitializer::CheckMinimumVersion() {
    const Ref<GameDataInitializer> minimums = GameDataInitializer::Instance();
    const int version = Utils::ApplicationVersionAsInteger();
    // Both popups leave this Invalid, so even a recommended update holds the loading back. With
    // minimums of 120 forced and 130 recommended, 119 must update, 125 is advised to, and 130 is
    // valid.
    AppVersionValidity validity = AppVersionValidity::Invalid;
    if (version < minimums->MinimumVersionForced()) {
        ApplicationUtils::DisplayForceUpdatePopup(_popupIcon.Load());
    } else if (version < minimums->MinimumVersionRecommended()) {
        ApplicationUtils::DisplayRecommendUpdatePopup();
    } else {
        validity = AppVersionValidity::Valid;
    }
    GameInitializationStatus::AppVersionValid().SetValue(validity);
}

}  // namespace paxhaven
