#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/reflect/reflected.h"
#include "engine/tasks/task.h"
#include "platform/remote/remote_config_service.h"

namespace paxhaven {

namespace GameServicesInitialization {
Task<> Initialize();
}

namespace GameServiceAuthentication {
/// Signs in anonymously, unless the player is signed in.
Observable<Unit> Authenticate();
}  // namespace GameServiceAuthentication

/// Where the content bucket is, by the remote configuration.
struct CcdConfig {
    REFLECTED(CcdConfig);

    std::string bucketId, bucketName, badgeName;
};

/// The bucket in use: the remote configuration's, else the built-in one.
namespace RemoteAssetsRuntimeConfig {
std::string BucketId();
std::string BadgeName();
}  // namespace RemoteAssetsRuntimeConfig

/// Fetches the remote configuration, applies the keys of the start-up and hands out the others.
class RemoteConfigManager {
public:
    /// A malformed key is logged and keeps its built-in value. It ends once the remote assets are initialised.
    static Task<> RetrieveRemoteConfig();
    static Task<> RetrieveAirportRemoteConfig(std::string airportId);
    static Task<> RetrieveCcdConfig();

    static std::optional<CcdConfig>& GetCcdConfig();
    /// Empty until the first fetch, and the same object from then on.
    static ReadOnlyReactiveProperty<Ptr<RuntimeConfig>> GetRuntimeConfig();
    static Observable<Ptr<RuntimeConfig>> ObserveRemoteConfigRetrieved() { return GetRuntimeConfig().NotNull(); }

    static ReadOnlyReactiveProperty<bool> MinimumAppVersionLoaded();
    /// The simulation raises these two.
    static ReactiveProperty<bool>& SkipTimeConfigFetched();
    static ReactiveProperty<bool>& SavingIndebtedPlayersConfigFetched();

    // Subscribe to these before the fetch: nothing is replayed. All but the last carry JSON.
    static Observable<std::string> LoadingConfigUpdatedSubject();
    static Observable<std::string> ShopEventsUpdatedSubject();
    static Observable<std::string> ScreenBlockByLevel();
    static Observable<std::string> LocalizationUrlSubject();
};

}  // namespace paxhaven
