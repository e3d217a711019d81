/*
 * Prepares the bucket for remote content and lets waiting objects wake when it is ready. Success
 * sets a flag that loaders and RemoteAssetsRuntimeActivator observe; a failure goes to the
 * start-up's error status instead and leaves the flag down.
 */
#include "app/content/remote_assets_initializer.h"

#include "app/startup/game_initialization_status.h"
#include "engine/reflect/reflect.h"
#include "foundation/failures/startup_exceptions.h"
#include "platform/remote/content_bucket.h"
#include "services/remote/remote_config_manager.h"

namespace paxhaven {

namespace {

const TimeSpan kLongestWait = TimeSpan::FromSeconds(30);

}  // namespace

REFLECT(RemoteAssetsInitializer);
REFLECT(RemoteAssetsRuntimeActivator);

void RemoteAssetsInitializer::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base class may have ended this instance, and then it must not initialise the bucket.
    if (!IsAlive()) return;
    const auto onFailure = [](const Error& error) {
        GameInitializationStatus::Error().SetValue(std::make_exception_ptr(CDNInitializationFailedException(error)));
    };
    // A bucket that never answers would leave the loading bar standing for good.
    IContentBucket::Instance()
        .Initialize(RemoteAssetsRuntimeConfig::BucketId(), RemoteAssetsRuntimeConfig::BadgeName())
        .Timeout(kLongestWait)
        .Subscribe([this] { _initialized.SetValue(true); }, onFailure)
        .AddTo(this);
}

void RemoteAssetsRuntimeActivator::OnCreate() {
    const Ref<RemoteAssetsInitializer> initializer = RemoteAssetsInitializer::Instance();
    // When content is already available the object is never switched off, which spares it a
    // needless off and on.
    if (!initializer->Initialized().Value()) GetSceneObject().SetActive(false);
    const auto activate = [this] {
        GetSceneObject().SetActive(true);
        // Removes this component alone; its object stays, now active.
        Destroy(this);
    };
    initializer->ObserveInitialized().Subscribe(activate).AddTo(this);
}

}  // namespace paxhaven
