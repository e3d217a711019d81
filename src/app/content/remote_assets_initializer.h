#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Chooses the bucket that remote content comes from. Every remote load waits for it.
class RemoteAssetsInitializer final : public BehaviourSingleton<RemoteAssetsInitializer> {
    REFLECTED(RemoteAssetsInitializer, BehaviourSingleton);

public:
    ReadOnlyReactiveProperty<bool> Initialized() const { return _initialized; }
    /// Fires once, as soon as it is.
    Observable<Unit> ObserveInitialized() const { return _initialized.WhereTrueOnce().AsUnit(); }

private:
    void OnCreate() override;

    ReactiveProperty<bool> _initialized;
};

/// Keeps its object inactive until remote content can be loaded.
class RemoteAssetsRuntimeActivator final : public Component {
    REFLECTED(RemoteAssetsRuntimeActivator, Component);

    void OnCreate() override;
};

}  // namespace paxhaven
