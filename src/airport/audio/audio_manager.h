#pragma once

#include "engine/assets/assets.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class SoundBank;

/// Decodes the sound banks once the content is loaded. There is one for the whole run.
class AudioManager final : public Behaviour {
    REFLECTED(AudioManager, Behaviour);

public:
    /// Empty until a loader has made it.
    static Ref<AudioManager> Current();
    static ReadOnlyReactiveProperty<bool> IsInitialized();
    /// Fires once, as soon as sounds can play.
    static Observable<Unit> ObserveInitialized() { return IsInitialized().WhereTrueOnce().AsUnit(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Initialize();

    std::vector<AssetReference<SoundBank>> _soundBanks;
    std::vector<Ref<SoundBank>> _loadedBanks;
};

}  // namespace paxhaven
