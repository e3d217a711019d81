#include "ui/simviews/ui_particle_holder.h"

#include "engine/reflect/reflect.h"
#include "ui/shell/shell_components.h"

namespace paxhaven {

REFLECT(UIParticleHolder, _particles, METHOD(PlayParticle));

void UIParticleHolder::OnCreate() {
    _particles->Hide();
}

void UIParticleHolder::PlayParticle() {
    _particles->ShowOnce();
}

}  // namespace paxhaven
