/*
 * Copies the live particles of a ParticleSystem into a canvas mesh, one quad for each. The system
 * does the simulating, and this graphic asks for a new mesh for as long as there is something to
 * show or to clear away.
 */
#include "engine/ui/graphics/particle_graphic.h"

#include "engine/art/sprite.h"
#include "engine/render/particles/particle_system.h"

namespace paxhaven {

REFLECT(ParticleGraphic, OPTIONAL(_sprite));

Ref<ParticleSystem> ParticleGraphic::System() const {
    return GetComponent<ParticleSystem>();
}

void ParticleGraphic::CheckContent(ContentCheck& check) const {
    Graphic::CheckContent(check);
    check.Require(System() != nullptr, "it needs a ParticleSystem on its object");
}

void ParticleGraphic::OnEnable() {
    Graphic::OnEnable();
    // The particles are drawn through the canvas mesh instead.
    System()->SetVisible(false);
    System()->SetUnscaledTime(true);
    // Particle positions go into the mesh as they are, so they must be relative to this object.
    System()->Settings().worldSpace = false;
}

void ParticleGraphic::LateUpdate() {
    // The flag brings one more rebuild after the system has stopped and its last particle is gone,
    // which clears the old quads. That rebuild also resets it.
    if (_hasDrawnParticles || System()->IsPlaying()) SetVerticesDirty();
}

void ParticleGraphic::OnPopulateMesh(UiMesh& mesh) {
    const ParticleSimulation& simulation = System()->Simulation();
    _hasDrawnParticles = !simulation.Particles().empty();
    const Rect picture = _sprite ? _sprite->Uv() : Rect();
    if (_sprite) mesh.UseTexture(_sprite->GetTexture());

    for (const Particle& particle : simulation.Particles()) {
        const Vector2 half = Vector2(simulation.SizeOf(particle)) / 2.0F;
        const Rect frame = simulation.FrameOf(particle);
        // Laid around the origin first, so that the particle can be turned about its own centre
        // before it is moved to its place.
        mesh.AddRect(Rect::FromMinMax(-half, half),
                     Rect::FromMinMax(PointIn(picture, frame.Min()), PointIn(picture, frame.Max())),
                     {.color = Color32::From(simulation.ColorOf(particle) * GetColor()),
                      .shape = {half, _sprite ? -1 : std::min(half.x, half.y)}});
        const Quaternion turn = AngleAxis(particle.rotation, kForward);
        // These are the four vertices that AddRect has just appended, so nothing may be added in
        // between.
        for (UiVertex& vertex : std::span(mesh.vertices).last(4))
            vertex.position = particle.position + turn * Vector3(vertex.position, 0);
    }
}

}  // namespace paxhaven
