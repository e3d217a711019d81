/*
 * Enables the component before its particles play and disables it after they stop; hiding does
 * nothing without a particle system.
 */
#include "ui/framework/navigation/ui_particle_system.h"

#include "engine/render/particles/particle_system.h"

namespace paxhaven {

REFLECT(UIParticleSystem, METHOD(Show), METHOD(Hide));

void UIParticleSystem::Show() {
    SetEnabled(true);
    System()->Play();
}

void UIParticleSystem::Hide() {
    if (!System()) return;
    System()->Stop();
    SetEnabled(false);
}

}  // namespace paxhaven
