/*
 * Checks the lifetime of a component's routine with coroutines that count the frames they live
 * through.
 */
#include "foundation/helpers/scene_objects.h"

#include "engine/reactive/timers.h"
#include "engine/tasks/task.h"
#include "foundation/player/player_statistics.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using SceneObjectHelpersTest = EngineTest;

// The increment comes after the await, so a routine dropped before its first frame leaves the
// counter at 0. The counter must outlive the routine, which holds a bare pointer to it.
Task<> CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(SceneObjectHelpersTest, ARoutineRunsUntilItIsReplacedOrItsObjectIsHidden) {
    const Ref<SceneObject> object = SceneObject::Create("Owner");
    const Ref<Behaviour> owner = Components::GetOrAddComponent<PlayerStatistics>(object->GetTransform());
    Subscription routine;
    int first = 0, second = 0;
    // Both starts share one subscription and fall in the same frame, so the first routine is
    // replaced before it can count. The second counts two frames, then none once the object is
    // hidden.
    Components::StartOrReplaceRoutine(*owner, routine, [&] { return CountFrames(&first); });
    Components::StartOrReplaceRoutine(*owner, routine, [&] { return CountFrames(&second); });
    RunFrames(2);
    object->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace paxhaven
