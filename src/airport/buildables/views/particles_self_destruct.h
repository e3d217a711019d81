#pragma once

#include "engine/scene/component.h"

namespace paxhaven {

/// On a burst of particles: the burst removes its own object once it has played, so nothing needs to keep it.
/// A burst without one stays in the scene.
class ParticlesSelfDestruct final : public Component {
    REFLECTED(ParticlesSelfDestruct, Component);

public:
    void SelfDestruct(float delaySeconds);
};

}  // namespace paxhaven
