/*
 * Holds the tuning values of the builder: worker counts, editing feel, airline categories and
 * particles. Each class keeps its fields private behind const getters and has no setters, so
 * callers can only read, and REFLECT in the source file does the binding.
 * BuildableParticlesStateInfo groups three ParticleStates by value, while BuildableParticlesInfo
 * describes materials, colours and sizes and has no link to them here.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/animation/gradient.h"

namespace paxhaven {

// Forward declarations are enough for the Ref members; code that looks inside a material, mesh or
// scene object needs its full header.
class Material;
class Mesh;
class SceneObject;

class BuilderConfig final : public ServerUpdatableConfig {
    REFLECTED(BuilderConfig, ServerUpdatableConfig);

public:
    int StartingWorkersInterior() const { return _startingWorkersInterior; }
    int StartingWorkersExterior() const { return _startingWorkersExterior; }
    /// Seconds that a finger rests on a buildable before it can be moved.
    float HoveredDelayBeforeInfrastructureEdit() const { return _hoveredDelayBeforeInfrastructureEdit; }
    float InfrastructureMoveTowardsFingerSpeed() const { return _infrastructureMoveTowardsFingerSpeed; }
    bool EnableInteriorAirlineCategory() const { return _enableInteriorAirlineCategory; }
    bool EnableExteriorAirlineCategory() const { return _enableExteriorAirlineCategory; }

private:
    // With the defaults there are no starting workers, no delay and no movement speed, and both
    // airline categories are off.
    int _startingWorkersInterior = 0;
    int _startingWorkersExterior = 0;
    float _hoveredDelayBeforeInfrastructureEdit = 0;
    float _infrastructureMoveTowardsFingerSpeed = 0;
    bool _enableInteriorAirlineCategory = false;
    bool _enableExteriorAirlineCategory = false;
};

/// The look of the dust of a construction.
class BuildableParticlesInfo final : public ServerUpdatableConfig {
    REFLECTED(BuildableParticlesInfo, ServerUpdatableConfig);

public:
    // The getters of Refs and gradients hand out references to members, which last only as long as
    // this object; colours and floats are copied.
    const Ref<Material>& MainParticleMaterial() const { return _mainParticleMaterial; }
    const Ref<Material>& SubParticleMaterial() const { return _subParticleMaterial; }
    const Ref<Mesh>& MainParticleMesh() const { return _mainParticleMesh; }
    const Gradient& MainParticleGradient() const { return _mainParticleGradient; }
    const Gradient& SubParticleGradient() const { return _subParticleGradient; }
    Color MainParticleStartColor() const { return _mainParticleStartColor; }
    Color SubParticleStartColor() const { return _subParticleStartColor; }
    float ParticleLifeTime() const { return _particleLifeTime; }
    // The caller picks the exterior or the interior height, as nothing in this class tells where
    // the buildable stands.
    float MainParticleHeightExterior() const { return _mainParticleHeightExterior; }
    float MainParticleHeightInterior() const { return _mainParticleHeightInterior; }

private:
    Ref<Material> _mainParticleMaterial;
    Ref<Material> _subParticleMaterial;
    // May be empty, being the one field here that REFLECT marks OPTIONAL, so test it before use.
    Ref<Mesh> _mainParticleMesh;
    Gradient _mainParticleGradient;
    Gradient _subParticleGradient;
    Color _mainParticleStartColor;
    Color _subParticleStartColor;
    float _particleLifeTime = 0;
    float _mainParticleHeightExterior = 0;
    float _mainParticleHeightInterior = 0;
};

// A plain value without a base class, which BuildableParticlesStateInfo embeds rather than refers
// to.
class ParticleState {
    REFLECTED(ParticleState);

public:
    const Ref<SceneObject>& ParticleTemplate() const { return _particleTemplate; }
    bool AdaptToBuildableSize() const { return _adaptToBuildableSize; }
    float CustomYSize() const { return _customYSize; }
    float CustomTrailYSize() const { return _customTrailYSize; }

private:
    Ref<SceneObject> _particleTemplate;
    bool _adaptToBuildableSize = false;
    float _customYSize = 0;
    float _customTrailYSize = 0;
};

class BuildableParticlesStateInfo final : public Asset {
    REFLECTED(BuildableParticlesStateInfo, Asset);

public:
    const ParticleState& ConstructionParticles() const { return _constructionParticles; }
    const ParticleState& ValidateParticles() const { return _validateParticles; }
    const ParticleState& SellParticles() const { return _sellParticles; }

private:
    ParticleState _constructionParticles;
    ParticleState _validateParticles;
    ParticleState _sellParticles;
};

}  // namespace paxhaven
