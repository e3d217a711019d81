/*
 * Binds the private fields of the builder and particle types to REFLECT, and includes the full
 * headers of the asset types that the header only forward-declares.
 */
#include "app/config/buildables/builder_config.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

REFLECT(BuilderConfig, _startingWorkersInterior, _startingWorkersExterior, _hoveredDelayBeforeInfrastructureEdit,
        _infrastructureMoveTowardsFingerSpeed, _enableInteriorAirlineCategory, _enableExteriorAirlineCategory);
// OPTIONAL wraps the mesh alone; both materials and the other fields stand bare.
REFLECT(BuildableParticlesInfo, _mainParticleMaterial, _subParticleMaterial, OPTIONAL(_mainParticleMesh),
        _mainParticleGradient, _subParticleGradient, _mainParticleStartColor, _subParticleStartColor, _particleLifeTime,
        _mainParticleHeightExterior, _mainParticleHeightInterior);
REFLECT(ParticleState, _particleTemplate, _adaptToBuildableSize, _customYSize, _customTrailYSize);
// These three fields are ParticleStates, whose own fields are bound just above.
REFLECT(BuildableParticlesStateInfo, _constructionParticles, _validateParticles, _sellParticles);

}  // namespace paxhaven
