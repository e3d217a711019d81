#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/particles/particle_settings.h"

namespace paxhaven {

struct Particle {
    /// In the emitter's space, or in the world if the settings say so.
    Vector3 position;
    Vector3 velocity;
    Vector3 startSize;
    Color startColor;
    float rotation;
    float spin;
    float age;
    float lifetime;
};

/// Emits and moves particles. It knows nothing of scenes or drawing, so the world and the interface share it.
/// It has a generator of its own and never disturbs the game's.
class ParticleSimulation {
public:
    ParticleSettings settings;

    /// Starts a cycle from its beginning. The particles that are alive stay.
    void Play();
    /// Emits no more. The particles that are alive live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// `emitter` is its local-to-world matrix, which matters only to particles in world space.
    /// Both tell how many particles they made.
    int Emit(int count, const Matrix4& emitter = Matrix4(1));
    int Advance(float seconds, const Matrix4& emitter = Matrix4(1));

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

    Color ColorOf(const Particle& particle) const;
    Vector3 SizeOf(const Particle& particle) const;
    /// Its frame of the sheet, in UVs.
    Rect FrameOf(const Particle& particle) const;

private:
    int EmitFor(float seconds, const Matrix4& emitter);
    Ray DrawFromShape();
    float Draw(FloatRange range) { return _random.Range(range.min, range.max); }

    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
};

}  // namespace paxhaven
