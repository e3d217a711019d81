/*
 * Runs a ParticleSimulation with hand-picked settings and compares what it holds with numbers
 * worked out beforehand. Particles come either from Play with a rate and bursts or from a direct
 * Emit, and Advance then ages them before their colour, size and sheet frame are read.
 */
#include "engine/render/particles/particle_simulation.h"

namespace paxhaven {
namespace {

TEST(ParticleSimulation, EmitsTheSameNumberWhateverTheFrameRate) {
    // The lifetime of 9 outlasts the 2.5 s run, so the live particles are all that were emitted.
    // Looping gives 2.5 * 8 = 20 by rate, bursts of 5 at 0, 1 and 2 s, and bursts of 2 at 0.75 and
    // 1.75 s. The last case stops at its cap of 12.
    const struct {
        bool loop;
        int maxParticles;
        std::size_t expected;
    } cases[] = {{false, 1000, 8 + 5 + 2}, {true, 1000, 20 + 3 * 5 + 2 * 2}, {true, 12, 12}};
    for (const auto& [loop, maxParticles, expected] : cases) {
        for (const int steps : {1, 5, 160}) {
            ParticleSimulation simulation;
            simulation.settings = {
                .loop = loop, .rate = 8, .bursts = {{0, 5}, {0.75F, 2}}, .maxParticles = maxParticles, .lifetime = {9}};
            simulation.Play();
            for (int i = 0; i < steps; ++i) simulation.Advance(2.5F / static_cast<float>(steps));

            EXPECT_EQ(simulation.Particles().size(), expected) << loop << " in " << steps;
            EXPECT_EQ(simulation.IsEmitting(), loop);
        }
    }
}

TEST(ParticleSimulation, AParticleMovesFadesAndDies) {
    ParticleSimulation simulation;
    simulation.settings = {.worldSpace = true,
                           .lifetime = {2},
                           .speed = {3},
                           .size = {4},
                           .colorOverLifetime = Gradient(Color::White(), Color::White().WithAlpha(0)),
                           .sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0),
                           .sheet = {2, 2}};
    simulation.Emit(1, Compose({5, 0, 0}, FromEuler({}), Vector3(1)));
    simulation.Advance(0.5F);

    // A quarter of the life of 2 s has passed: alpha is 1 - 0.25, size is 4 * 0.75, and frame 0.25
    // * 4 = 1 is the bottom right one.
    const Particle& particle = simulation.Particles().front();
    EXPECT_EQ(particle.position, Vector3(5, 1.5F, 0));
    EXPECT_FLOAT_EQ(simulation.ColorOf(particle).a, 0.75F);
    EXPECT_FLOAT_EQ(simulation.SizeOf(particle).x, 3);
    EXPECT_EQ(simulation.FrameOf(particle), (Rect{0.5F, 0, 0.5F, 0.5F}));
    simulation.Advance(1.5F);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulation, ASheetPlaysItsFramesAsOftenAsItsCyclesSayWholeOrOneRow) {
    // A 2 x 2 sheet: frames 0 and 1 are the bottom row, 2 and 3 the top one.
    const struct {
        int row;
        float age;
        Vector2 corner;
    } cases[] = {{-1, 0.0F, {0, 0}},   {-1, 0.3F, {0.5F, 0}},    {-1, 0.6F, {0, 0.5F}},  {-1, 0.9F, {0.5F, 0.5F}},
                 {-1, 1.1F, {0, 0}},   {-1, 1.9F, {0.5F, 0.5F}}, {1, 0.3F, {0, 0.5F}},   {1, 0.6F, {0.5F, 0.5F}},
                 {1, 1.2F, {0, 0.5F}}, {0, 1.7F, {0.5F, 0}},     {3, 0.6F, {0.5F, 0.5F}}};
    // Two cycles in a life of 2 s make one cycle a second. At 0.3 s the whole sheet (row -1) shows
    // frame 0.3 * 4 = 1.2, so 1, while a single row shows 0.3 * 2 = 0.6, so its first frame. Row 3
    // lies beyond the sheet and plays the top row.
    for (const auto& [row, age, corner] : cases) {
        ParticleSimulation simulation;
        simulation.settings = {.lifetime = {2}, .sheet = {2, 2}, .sheetCycles = 2, .sheetRow = row};
        simulation.Emit(1);
        simulation.Advance(age);
        EXPECT_EQ(simulation.FrameOf(simulation.Particles().front()), (Rect{corner.x, corner.y, 0.5F, 0.5F}))
            << "row " << row << " at " << age;
    }
}

TEST(ParticleSimulation, AnOutlineFollowsItsTurnedBoxAndLeavesTheSharedGeneratorAlone) {
    Random::Seed(7);
    ParticleSimulation simulation;
    simulation.settings = {
        .shape = EmitterShape::BoxSides, .shapeRotation = {0, 90, 0}, .shapeScale = {8, 0, 2}, .speed = {1}};
    simulation.Emit(50);

    for (const Particle& particle : simulation.Particles()) {
        // The quarter turn swaps the sides of 8 and 2, so the half extents are 1 along x and 4
        // along z. A point on the outline has the larger of |x| / 1 and |z| / 4 equal to 1.
        EXPECT_NEAR(std::max(std::abs(particle.position.x), std::abs(particle.position.z) / 4), 1, 1e-4F);
        EXPECT_GT(glm::dot(particle.position, particle.velocity), 0);
    }
    EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());
}

}  // namespace
}  // namespace paxhaven
