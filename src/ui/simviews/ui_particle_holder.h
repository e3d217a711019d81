#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace paxhaven {

class UIParticleEffect;

/// A burst of particles on a control, which stays hidden until it is played. The effect is either under the control
/// already, or a prefab made under it the first time that it plays: every particle system takes a seed of its own, so
/// one that is made only when needed leaves the game's draws alone until then.
class UIParticleHolder final : public Component {
    REFLECTED(UIParticleHolder, Component);

public:
    void PlayParticle();

private:
    void OnCreate() override;

    Ref<UIParticleEffect> _particles;
    AssetReference<SceneObject> _effect;
};

}  // namespace paxhaven
