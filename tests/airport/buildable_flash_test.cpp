/*
 * Launches a spawned ramp's flash twice and checks that the first launch builds its particle
 * systems and the second reuses them. System 0 is the glow over the footprint and the later ones
 * stand for a mesh each, so the meshes of the grey-scale renderer are counted first to know how
 * many systems to expect.
 */
#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_particles.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/building_test.h"
#include "app/config/buildables/builder_config.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace paxhaven {
namespace {

using BuildableFlash = BuildingTest;

TEST_F(BuildableFlash, AGlowOverTheFootprintAndACopyOfEachMeshMadeOnceThenReplayed) {
    const Ref<Buildable> ramp = Spawn("ramp_medium_haul", {60, -5, -24});
    ASSERT_TRUE(ramp && ramp->GetGreyScaleRenderer());
    int meshes = 0;
    for (const Ref<MeshRenderer>& renderer : ramp->GetGreyScaleRenderer()->MeshRenderers())
        meshes += renderer && renderer->GetMesh() ? 1 : 0;
    // With no mesh there would be no ParticleSystems()[1] to look at below.
    ASSERT_GT(meshes, 0);
    const auto info = Assets::Load<BuildableParticlesInfo>(BuildableParticles::InfoPath);

    BuildableParticles flash(*ramp);
    EXPECT_TRUE(flash.ParticleSystems().empty());
    for (int launch = 1; launch <= 2; ++launch) {
        flash.LaunchParticleSystemAnimation();
        // The count stays at 1 + meshes on both passes while the particles in each system go from
        // 1 to 2, so a relaunch emits into the systems already there.
        ASSERT_EQ(std::ssize(flash.ParticleSystems()), 1 + meshes) << launch;
        for (const Ref<ParticleSystem>& system : flash.ParticleSystems())
            EXPECT_EQ(std::ssize(system->Simulation().Particles()), launch);
    }

    const Ref<SceneObject> main = ramp->GetSceneObject().Find("MainParticleSystem_RectFlash");
    ASSERT_TRUE(main);
    EXPECT_EQ(main.Get(), &flash.ParticleSystems()[0]->GetSceneObject());
    // The halving comes before the cast, so an integer width of 5 would give 2, not 2.5.
    EXPECT_EQ(flash.ParticleSystems()[0]->Settings().sizeAxes,
              Vector3(static_cast<float>(ramp->BuildableWidth() / 2), info->MainParticleHeightExterior(),
                      static_cast<float>(ramp->BuildableDepth() / 2)));
    const Ref<SceneObject> first = main->Find("SubParticleSystem_Mesh_0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), &flash.ParticleSystems()[1]->GetSceneObject());
    EXPECT_FLOAT_EQ(flash.ParticleSystems()[1]->Settings().size.min, 1.02F);
}

}  // namespace
}  // namespace paxhaven
