/*
 * Drives the trucks of DebugDumbTruckAi through simulated time and checks what can be seen from
 * outside: which trucks are active, where they stand and which material their lights have. Each
 * scene is a prefab written as text, instantiated, activated and then advanced in frames of a
 * tenth of a second. Where chance plays a part, the random generator is seeded before the yard is
 * built, and the run is repeated with other seeds after the yard is destroyed.
 */
#include "devtools/tools/debug_dumb_truck_ai.h"

#include <map>
#include <optional>

#include <fmt/format.h>
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class DebugDumbTruckAiTest : public EngineTest {
protected:
    /// A road with two fuel trucks and as many turning spots on each side.
    Ref<SceneObject> Yard(std::string_view mode, int turnings) {
        // With two turnings the entry spots stand at x 20 and 25 and the exit spots at -20 and
        // -25, all between the road's ends at 60 and -60. The doubled braces come out of the
        // formatting as single ones.
        std::string spots;
        for (int i = 0; i < turnings; ++i)
            spots += fmt::format(
                "  - {{ id: in{0}, position: [{1}, 0, 10] }}\n  - {{ id: out{0}, position: [-{1}, 0, 10] }}\n", i,
                20 + 5 * i);
        std::string entries, exits;
        for (int i = 0; i < turnings; ++i) {
            entries += fmt::format("{}$in{}", i ? ", " : "", i);
            exits += fmt::format("{}$out{}", i ? ", " : "", i);
        }
        WriteContent("yard.prefab.yaml", fmt::format(R"(
components:
  DebugDumbTruckAi:
    _dumbTruckAiType: {}
    dumbTrucks: [$a, $b]
    entryPoint: $entry
    exitPoint: $exit
    refillSpots: [$pump]
    turningEntrySpots: [{}]
    turningExitSpots: [{}]
    busySpotMaterial: {{ type: Material }}
    freeSpotMaterial: {{ type: Material }}
children:
  - {{ id: entry, position: [60, 0, 0] }}
  - {{ id: exit, position: [-60, 0, 0] }}
  - {{ id: pump, position: [0, 0, 14] }}
  - {{ id: a, name: A }}
  - {{ id: b, name: B }}
{})",
                                                     mode, entries, exits, spots));
        const Ref<SceneObject> yard = Instantiate(Assets::Load<SceneObject>("yard"));
        yard->SetActive(true);
        return yard;
    }

    /// The most trucks that were out at once over that much time.
    static int MostOut(const Ref<SceneObject>& yard, double seconds) {
        // The count is taken after each frame, so trucks that were out at different times do not
        // add up; only an overlap gives 2.
        int most = 0;
        for (double t = 0; t < seconds; t += 0.1) {
            RunFrames(1, 0.1);
            most = std::max(most, static_cast<int>(yard->Find("A")->ActiveSelf()) +
                                      static_cast<int>(yard->Find("B")->ActiveSelf()));
        }
        return most;
    }
};

TEST_F(DebugDumbTruckAiTest, WithoutAModeNoTruckEverDrives) {
    EXPECT_EQ(MostOut(Yard("None", 2), 120), 0);
}

TEST_F(DebugDumbTruckAiTest, AFuelStationWithOneWayInOnEachSideServesOneTruckAtATime) {
    for (int seed = 0; seed < 5; ++seed) {
        paxhaven::Random::Seed(seed);
        const Ref<SceneObject> yard = Yard("FuelStation", 1);
        // Exactly 1 is asked for: 0 would mean that no truck came in 90 seconds, 2 that both were
        // out together.
        EXPECT_EQ(MostOut(yard, 90), 1) << seed;
        DestroyImmediate(yard.Get());
    }
}

TEST_F(DebugDumbTruckAiTest, AFuelStationWithTwoWaysInOnEachSideMayServeTwoTrucksAtOnce) {
    // An overlap is allowed but not certain, so the seeds are counted together, and one run in
    // eight with both trucks out is enough.
    int twice = 0;
    for (int seed = 0; seed < 8; ++seed) {
        paxhaven::Random::Seed(seed);
        const Ref<SceneObject> yard = Yard("FuelStation", 2);
        twice += MostOut(yard, 30) == 2 ? 1 : 0;
        DestroyImmediate(yard.Get());
    }
    EXPECT_GT(twice, 0);
}

// With two loops at the station, the next turn never goes to a truck that the other loop is still driving: no truck
// ever jumps from one place to another while it is out.
TEST_F(DebugDumbTruckAiTest, AFuelTruckIsNeverDrivenByTwoLoopsAtOnce) {
    // The largest step of an active truck between two frames, over all the seeds. At 120 m in 5 s
    // a truck covers 24 m a second, or 2.4 m in a frame of 0.1 s, which stays under the limit of
    // 3; a jump between distant places would exceed it.
    float longest = 0;
    for (int seed = 0; seed < 8; ++seed) {
        paxhaven::Random::Seed(seed);
        const Ref<SceneObject> yard = Yard("FuelStation", 2);
        std::map<std::string, std::optional<Vector3>> last;
        for (int frame = 0; frame < 3000; ++frame) {
            RunFrames(1, 0.1);
            for (const char* name : {"A", "B"}) {
                const Ref<SceneObject> truck = yard->Find(name);
                std::optional<Vector3>& was = last[name];
                if (truck->ActiveSelf() && was)
                    longest = std::max(longest, glm::length(truck->GetTransform().LocalPosition() - *was));
                // A truck that is not out has no last position, so its reappearance for another
                // trip is not measured as a jump.
                was = truck->ActiveSelf() ? std::optional(truck->GetTransform().LocalPosition()) : std::nullopt;
            }
        }
        DestroyImmediate(yard.Get());
    }
    // The fastest stretch of road takes 120 m in 5 s.
    EXPECT_LT(longest, 3.0F);
}

/// Two catering trucks, each parked at its own spot beside its own light.
TEST_F(DebugDumbTruckAiTest, ACateringTrucksLightIsBusyOnlyWhileItStandsAtItsSpot) {
    // Busy and Free are assets of their own, so that the test can load the very material a light
    // is given and compare the two references.
    WriteContent("l.assets.yaml", "Busy: { type: Material }\nFree: { type: Material }\n");
    WriteContent("kitchen.prefab.yaml", R"(
components:
  DebugDumbTruckAi:
    _dumbTruckAiType: Catering
    dumbTrucks: [$a, $b]
    entryPoint: $entry
    exitPoint: $exit
    refillSpots: [$sa, $sb]
    cateringLights: [$la, $lb]
    busySpotMaterial: l/Busy
    freeSpotMaterial: l/Free
children:
  - { id: entry, position: [60, 0, 0] }
  - { id: exit, position: [-60, 0, 0] }
  - { id: sa, position: [-10, 0, 14], rotation: [0, 180, 0] }
  - { id: sb, position: [10, 0, 14], rotation: [0, 180, 0] }
  - { id: la, components: { MeshRenderer: {} } }
  - { id: lb, components: { MeshRenderer: {} } }
  - { id: a, name: A, position: [-10, 0, 14] }
  - { id: b, name: B, position: [10, 0, 14] }
)");
    const Ref<Material> busy = Assets::Load<Material>("l/Busy");
    for (int seed = 0; seed < 3; ++seed) {
        paxhaven::Random::Seed(seed);
        const Ref<SceneObject> yard = Instantiate(Assets::Load<SceneObject>("kitchen"));
        yard->SetActive(true);
        const std::vector<Ref<MeshRenderer>> lights = {yard->Find("la")->GetComponent<MeshRenderer>(),
                                                       yard->Find("lb")->GetComponent<MeshRenderer>()};
        const std::vector<Ref<SceneObject>> trucks = {yard->Find("A"), yard->Find("B")};
        const std::vector<Vector3> spots = {{-10, 0, 14}, {10, 0, 14}};
        std::vector<bool> parked(2, false), drove(2, false);
        for (int frame = 0; frame < 3000; ++frame) {
            RunFrames(1, 0.1);
            for (std::size_t i = 0; i < 2; ++i) {
                const bool atSpot = glm::distance(trucks[i]->GetTransform().LocalPosition(), spots[i]) < 0.01F;
                // The check goes one way: a busy light requires a truck at its spot, while a
                // parked truck with another material on its light is let pass.
                if (lights[i]->GetMaterial() == busy) {
                    ASSERT_TRUE(trucks[i]->ActiveSelf() && atSpot) << "seed " << seed << " truck " << i;
                    parked[i] = true;
                } else if (trucks[i]->ActiveSelf() && !atSpot) {
                    drove[i] = true;
                }
            }
        }
        // Both states must have been seen for both trucks; otherwise a run in which no light
        // turned busy would pass without checking anything.
        EXPECT_EQ(parked, std::vector<bool>(2, true)) << seed;
        EXPECT_EQ(drove, std::vector<bool>(2, true)) << seed;
        DestroyImmediate(yard.Get());
    }
}

}  // namespace
}  // namespace paxhaven
