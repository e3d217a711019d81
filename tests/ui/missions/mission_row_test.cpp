#include "economy/rewards/reward_ui.h"
#include "support/live_event_start_up.h"
#include "ui/missions/mission_screens.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

using MissionRowTest = LiveEventStartUp;

int ShownRewards(const UIMission& row) {
    return static_cast<int>(row.GetComponentsInChildren<RewardUI>().size());
}

// A row that is given the next mission, as a collected one makes way, shows that mission's rewards alone in the very
// frame it changes: the collected one's tiles go only at the end of the frame, and that frame drew them beside the
// new ones.
TEST_F(MissionRowTest, ARowGivenAnotherMissionShowsOnlyItsRewardsAtOnce) {
    Boot("[]");
    UIManager::Instance()->OpenMissionScreen(true);
    RunFrames(10);
    const auto rows = UIManager::Instance()->Get<UIMissionScreen>()->GetComponentsInChildren<UIMission>();
    const auto first =
        std::ranges::find_if(rows, [](const Ref<UIMission>& row) { return row->GetMission() != nullptr; });
    ASSERT_NE(first, rows.end());
    const auto other = std::find_if(std::next(first), rows.end(),
                                    [](const Ref<UIMission>& row) { return row->GetMission() != nullptr; });
    ASSERT_NE(other, rows.end()) << "two missions show";
    const int expected = ShownRewards(**other);
    ASSERT_GT(expected, 0);

    (*first)->Initialize((*other)->GetMission(), *(*first)->GetComponentInParent<UIMissionPanel>());
    EXPECT_EQ(ShownRewards(**first), expected);
}

}  // namespace
}  // namespace paxhaven
