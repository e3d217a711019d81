/*
 * Flashes a building with single particles shaped as meshes: a frame over the footprint, and a
 * copy of each mesh that its grey-scale renderer lists. The first launch builds the particle
 * systems under the building and fires them; later launches fire the kept ones again. Sizes and
 * places are therefore read once, at the first launch.
 */
#include "airport/buildables/views/buildable_particles.h"

#include <fmt/format.h>
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "app/config/buildables/builder_config.h"
#include "engine/assets/assets.h"
#include "engine/reflect/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {

namespace {

/// One particle at a time, emitted by hand, still and alive for the flash's lifetime.
Ref<ParticleSystem> MakeSystem(const Ref<SceneObject>& object, const BuildableParticlesInfo& info, Color start,
                               const Gradient& colors, Ref<Material> material, Ref<Mesh> mesh) {
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    ParticleSettings& settings = system->Settings();
    settings.rate = 0;
    settings.loop = false;
    settings.duration = info.ParticleLifeTime();
    settings.lifetime = {info.ParticleLifeTime()};
    settings.speed = {0};
    settings.colors = {start};
    settings.colorOverLifetime = colors;
    system->SetMaterial(std::move(material));
    system->SetMesh(std::move(mesh));
    system->Stop();
    return system;
}

}  // namespace

// The Ref takes a mutable pointer, hence the cast; CreateParticleSystems goes back to a const
// reference to read the building.
BuildableParticles::BuildableParticles(const Buildable& buildable)
    : _buildable(const_cast<Buildable*>(&buildable)),
      _buildableParticlesInfo(Assets::Load<BuildableParticlesInfo>(InfoPath)) {}

void BuildableParticles::LaunchParticleSystemAnimation() {
    // An empty list means that nothing is built yet. CreateParticleSystems emits by itself, so
    // returning here avoids a second particle.
    if (_particleSystems.empty()) return CreateParticleSystems();
    for (const Ref<ParticleSystem>& system : _particleSystems)
        if (system) system->Emit(1);
}

void BuildableParticles::CreateParticleSystems() {
    const BuildableParticlesInfo& info = *_buildableParticlesInfo;
    const Buildable& buildable = *_buildable;
    const bool interior = buildable.IsInterior();
    const Transform& building = buildable.GetTransform();

    const Ref<SceneObject> main = SceneObject::Create("MainParticleSystem_RectFlash", buildable.GetSceneObject());
    main->GetTransform().SetPosition(building.Position());
    // The identity rotation, w first. Together with the position above, it lines this object up
    // with the building, so the copies made under it can take coordinates local to the building.
    main->GetTransform().SetLocalRotation({1, 0, 0, 0});
    const Ref<ParticleSystem> flash = MakeSystem(main, info, info.MainParticleStartColor(), info.MainParticleGradient(),
                                                 info.MainParticleMaterial(), info.MainParticleMesh());
    // Halves of the footprint, in whole metres, for a frame mesh that runs from -1 to 1.
    flash->Settings().sizeAxes = {static_cast<float>(buildable.BuildableWidth() / 2),
                                  interior ? info.MainParticleHeightInterior() : info.MainParticleHeightExterior(),
                                  static_cast<float>(buildable.BuildableDepth() / 2)};
    // With the frame in the list, it is no longer empty even for a building without meshes to
    // copy, and the next launch replays rather than builds again.
    _particleSystems.push_back(flash);

    // Added to the local height of each copy, to lift it off the mesh that it doubles.
    const float raise = interior ? 0.1F : 1.0F;
    int index = 0;
    if (const Ref<GreyScaleRenderer> greyScale = buildable.GetGreyScaleRenderer()) {
        for (const Ref<MeshRenderer>& renderer : greyScale->MeshRenderers()) {
            // Skipped before the index moves on, so the names of the copies are numbered without
            // gaps.
            if (!renderer || !renderer->GetMesh()) continue;
            const Transform& source = renderer->GetTransform();
            const Ref<SceneObject> copy = SceneObject::Create(fmt::format("SubParticleSystem_Mesh_{}", index++), main);
            // Where the mesh is in the building, and turned as it is.
            copy->GetTransform().SetLocalPosition(building.InverseTransformPoint(source.Position()) +
                                                  Vector3(0, raise, 0));
            // Takes the building's turn out of the mesh's: with the building at 90 degrees about Y
            // and the mesh at 120, the copy gets 30, and its parent adds the 90 back.
            copy->GetTransform().SetLocalRotation(glm::inverse(building.Rotation()) * source.Rotation());
            const Ref<ParticleSystem> glow =
                MakeSystem(copy, info, info.SubParticleStartColor(), info.SubParticleGradient(),
                           info.SubParticleMaterial(), renderer->GetMesh());
            glow->Settings().size = {1.02F};
            // Scale relative to the building, axis by axis: a mesh at 3 in a building at 1.5 gives
            // 2. The building's scale must not be zero on any axis.
            glow->Settings().sizeAxes = source.LossyScale() / building.LossyScale();
            _particleSystems.push_back(glow);
        }
    }
    // Fired only when all are built, so that the frame and the copies start together.
    for (const Ref<ParticleSystem>& system : _particleSystems) system->Emit(1);
}

}  // namespace paxhaven
