#pragma once

#include "engine/ui/graphics/particle_graphic.h"

namespace paxhaven {

/// Particles in a canvas that code switches on and off.
class UIParticleSystem : public ParticleGraphic {
    REFLECTED(UIParticleSystem, ParticleGraphic);

public:
    void Show();
    void Hide();
};

}  // namespace paxhaven
