/*
 * Steps a fake wall clock to check when the timer starts over: 4000 ms still stands after a check,
 * while 4001 ms is set back to 0.
 */
#include "foundation/device/anr_manager.h"

#include "engine/core/date_time.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using ANRManagerTest = EngineTest;

TEST_F(ANRManagerTest, ACheckPastTheLimitRestartsTheTimerWithinTheFrame) {
    ANRManager::RestartTimer();
    for (const auto& [step, elapsedAfterCheck] : {std::pair(4000, 4000), {1, 0}}) {
        WallClock::Advance(TimeSpan::FromMilliseconds(step));
        EXPECT_TRUE(ANRManager::CheckAndWaitIfNeeded().IsCompleted());
        EXPECT_EQ(ANRManager::ElapsedMilliseconds(), elapsedAfterCheck);
    }
}

}  // namespace
}  // namespace paxhaven
