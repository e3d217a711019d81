#include "app/content/remote_assets_initializer.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RemoteAssetsInitializer);
REFLECT(RemoteAssetsRuntimeActivator);

void RemoteAssetsInitializer::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive()) return;
    // TODO(services): choose the bucket and the badge.
    _initialized.SetValue(true);
}

void RemoteAssetsRuntimeActivator::OnCreate() {
    const Ref<RemoteAssetsInitializer> initializer = RemoteAssetsInitializer::Instance();
    if (!initializer->Initialized().Value()) GetSceneObject().SetActive(false);
    const auto activate = [this] {
        GetSceneObject().SetActive(true);
        Destroy(this);
    };
    initializer->ObserveInitialized().Subscribe(activate).AddTo(this);
}

}  // namespace paxhaven
