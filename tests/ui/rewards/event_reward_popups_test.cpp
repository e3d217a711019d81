#include <gtest/gtest.h>

#include "ui/rewards/event_rewards/event_passenger_reward_popup.h"

namespace paxhaven {
namespace {

using Shown = EventPassengerShownReward;

// After the base reward the status is AdReward when an ad may follow, and None when none may: the popup then shows
// the reward that was granted, and the ad's only after the ad.
TEST(EventPassengerRewardPopup, ShowsTheRewardThatWasJustGranted) {
    const struct {
        EventPassengerStatus status;
        bool allowsAd;
        Shown shown;
    } cases[] = {
        {EventPassengerStatus::AdReward, true, Shown::Base},       // the base reward, an ad may follow
        {EventPassengerStatus::None, true, Shown::Ad},             // the ad has paid out
        {EventPassengerStatus::None, false, Shown::Base},          // the base reward, and no ad to follow
        {EventPassengerStatus::BaseReward, true, Shown::Nothing},  // not tapped yet
    };
    for (const auto& [status, allowsAd, shown] : cases) {
        EXPECT_EQ(EventPassengerRewardPopupUIRewardDetail::RewardToShow(status, allowsAd), shown)
            << ToString(status) << " " << allowsAd;
    }
    EXPECT_THROW(EventPassengerRewardPopupUIRewardDetail::RewardToShow(static_cast<EventPassengerStatus>(7), true),
                 std::out_of_range);
}

}  // namespace
}  // namespace paxhaven
