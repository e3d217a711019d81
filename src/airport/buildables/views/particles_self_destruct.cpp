/*
 * Destroys the whole object that it sits on, not just itself, after the delay.
 */
#include "airport/buildables/views/particles_self_destruct.h"

#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(ParticlesSelfDestruct);

void ParticlesSelfDestruct::SelfDestruct(float delaySeconds) {
    Destroy(&GetSceneObject(), delaySeconds);
}

}  // namespace paxhaven
