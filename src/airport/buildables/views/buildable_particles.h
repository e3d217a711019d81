#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace paxhaven {

class Buildable;
class BuildableParticlesInfo;
class ParticleSystem;

/// A one-shot flash over a building: a glow over its footprint, and a copy of each of its meshes that lights up and
/// fades. Made on the first launch, replayed by the next ones.
class BuildableParticles {
public:
    /// The settings that every flash takes.
    static constexpr char InfoPath[] = "airport/buildables/flash";

    explicit BuildableParticles(const Buildable& buildable);

    void LaunchParticleSystemAnimation();
    const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

private:
    void CreateParticleSystems();

    Ref<Buildable> _buildable;
    Ref<BuildableParticlesInfo> _buildableParticlesInfo;
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace paxhaven
