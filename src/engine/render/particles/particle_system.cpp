/*
 * Ties a particle simulation to an object in the scene. LateUpdate advances it with the frame's
 * time and the object's matrix, and whenever that or Emit makes particles, the sub-emitters start
 * a new cycle. Submit then adds the living particles to the draw list as one group of instances.
 * Bounds and drawing both go through ToWorld, so they agree on the space the particles are in.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_list.h"

namespace paxhaven {

REFLECT(ParticleSystem, KEY(_simulation.settings, "_settings"), _subEmitters, OPTIONAL(_mesh), _level, _playOnEnable,
        _unscaledTime, _visible);

void ParticleSystem::OnCreate() {
    // Turning off _playOnEnable keeps a sub-emitter from starting when it is enabled; Stop covers
    // one that was enabled before this.
    for (const Ref<ParticleSystem>& subEmitter : _subEmitters) {
        subEmitter->_playOnEnable = false;
        subEmitter->Stop();
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    _simulation.Clear();
}

void ParticleSystem::Play() {
    // A call during emission must not rewind the cycle, or its early bursts would fire again.
    if (!_simulation.IsEmitting()) _simulation.Play();
}

void ParticleSystem::Clear() {
    _simulation.Clear();
    for (const Ref<ParticleSystem>& subEmitter : _subEmitters) {
        if (subEmitter) subEmitter->_simulation.Clear();
    }
}

void ParticleSystem::Emit(int count) {
    // With no room under maxParticles nothing is made, and the sub-emitters stay quiet.
    if (_simulation.Emit(count, GetTransform().LocalToWorld()) > 0) PlaySubEmitters();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_simulation.Advance(seconds, GetTransform().LocalToWorld()) > 0) PlaySubEmitters();
}

void ParticleSystem::PlaySubEmitters() {
    for (const Ref<ParticleSystem>& subEmitter : _subEmitters) {
        // Goes past the guard in ParticleSystem::Play on purpose: a new emission restarts the
        // cycle even midway.
        if (subEmitter) subEmitter->_simulation.Play();
    }
}

Matrix4 ParticleSystem::ToWorld() const {
    // Particles in world space were already moved by the object's matrix at birth; applying it
    // again would displace them.
    return _simulation.settings.worldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
}

Bounds ParticleSystem::GetBounds() const {
    const auto particles = _simulation.Particles();
    if (particles.empty()) return {GetTransform().Position(), {}};

    const Bounds shape = (_mesh ? _mesh : Mesh::Quad())->GetBounds();
    // The farthest the mesh extends from its own origin on each axis, which counts for a mesh that
    // is off centre.
    const Vector3 reach = glm::abs(shape.center) + shape.extents;
    // The corners are kept apart until the end: a box made again from its centre for each particle of a snowfall took
    // as long as the rest of the particles' drawing.
    Vector3 min = particles.front().position, max = min;
    for (const Particle& particle : particles) {
        // A radius holds the particle however it is turned: a reach of (0.5, 0.5, 0) at size 2
        // gives 1.41.
        const Vector3 radius(glm::length(reach * _simulation.SizeOf(particle)));
        min = glm::min(min, particle.position - radius);
        max = glm::max(max, particle.position + radius);
    }
    return Bounds::FromMinMax(min, max).Transformed(ToWorld());
}

void ParticleSystem::Submit(DrawList& list, const View& view) {
    const auto particles = _simulation.Particles();
    if (!_visible || particles.empty()) return;

    Material& material = MaterialOr("engine/materials/puff");
    // The span points into the list's own storage, so it must be filled before anything else is
    // added.
    const auto instances =
        list.AddGroup(_mesh ? *_mesh : *Mesh::Quad(), material, Values(), GetBounds(), particles.size());
    const Matrix4 toWorld = ToWorld();
    // The length of the matrix's X axis serves as the scale for all three.
    const float scale = glm::length(toWorld[0]);
    const Quaternion upright = _simulation.settings.worldSpace ? FromEuler({}) : GetTransform().Rotation();
    const Quaternion lying = AngleAxis(90, kRight);

    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        // The rightmost turn comes first: a level square is laid flat, then spun about the
        // vertical, then turned with the object.
        const Quaternion rotation = _mesh    ? upright * AngleAxis(particle.rotation, kUp)
                                    : _level ? upright * AngleAxis(particle.rotation, kUp) * lying
                                             : view.rotation * AngleAxis(particle.rotation, -kForward);
        const Color color = _simulation.ColorOf(particle);
        const Rect frame = _simulation.FrameOf(particle);
        instances[i].SetMatrix(
            Compose(MultiplyPoint(toWorld, particle.position), rotation, _simulation.SizeOf(particle) * scale));
        // Multiplied, so that a tint from the material or the renderer's values still shows.
        instances[i].color *= Vector4(color.r, color.g, color.b, color.a);
        instances[i].tilingOffset = {frame.Size(), frame.Min()};
    }
}

}  // namespace paxhaven
