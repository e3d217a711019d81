/*
 * Hides an effect that is already there on creation, and otherwise makes one from the prefab when
 * it is first played.
 */
#include "ui/simviews/ui_particle_holder.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "ui/shell/shell_components.h"

namespace paxhaven {

REFLECT(UIParticleHolder, OPTIONAL(_particles), OPTIONAL(_effect), METHOD(PlayParticle));

void UIParticleHolder::OnCreate() {
    if (_particles) _particles->Hide();
}

void UIParticleHolder::PlayParticle() {
    if (!_particles && _effect.IsSet()) {
        _particles = Instantiate(_effect.Load(), this)->GetComponent<UIParticleEffect>();
        // Hidden first, so that a new effect starts from the same state as one that OnCreate hid.
        if (_particles) _particles->Hide();
    }
    if (_particles) _particles->ShowOnce();
}

}  // namespace paxhaven
