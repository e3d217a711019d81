#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

class UIParticleEffect;

/// A burst of particles on a control, which stays hidden until it is played.
class UIParticleHolder final : public Component {
    REFLECTED(UIParticleHolder, Component);

public:
    void PlayParticle();

private:
    void OnCreate() override;

    Ref<UIParticleEffect> _particles;
};

}  // namespace paxhaven
