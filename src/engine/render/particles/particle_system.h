#pragma once

#include "engine/render/particles/particle_simulation.h"
#include "engine/render/renderer.h"

namespace paxhaven {

class Mesh;

/// Emits particles at its object and draws them: as squares that face the camera or lie level, or as copies of a mesh.
class ParticleSystem final : public Renderer {
    REFLECTED(ParticleSystem, Renderer);

public:
    /// Nothing is emitted before the first update, so a new effect can still be fitted to its place.
    ParticleSettings& Settings() { return _simulation.settings; }
    const ParticleSimulation& Simulation() const { return _simulation; }
    /// Systems that do not start by themselves: each plays a cycle, at its own object, when this one emits.
    const std::vector<Ref<ParticleSystem>>& SubEmitters() const { return _subEmitters; }

    /// Starts from the beginning, unless it is emitting already.
    void Play();
    /// The particles that are alive live on.
    void Stop() { _simulation.Stop(); }
    void Clear();
    void Emit(int count);
    /// Whether it is emitting or still has particles.
    bool IsPlaying() const { return _simulation.IsAlive(); }
    /// A hidden system goes on simulating.
    void SetVisible(bool visible) { _visible = visible; }
    /// Each particle is then a copy of this mesh, turned as the system's object is.
    void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }
    /// For a system that is shown in the interface: it then ignores the time scale.
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    Bounds GetBounds() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Submit(DrawList& list, const View& view) override;
    void PlaySubEmitters();
    /// From the space that the particles move in.
    Matrix4 ToWorld() const;

    ParticleSimulation _simulation;
    std::vector<Ref<ParticleSystem>> _subEmitters;
    Ref<Mesh> _mesh;
    bool _level = false;
    bool _playOnEnable = true;
    bool _unscaledTime = false;
    bool _visible = true;
};

}  // namespace paxhaven
