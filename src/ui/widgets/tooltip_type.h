#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// Each kind's panel is listed in ui/hud/tooltips.
ENUM(TooltipType, Default, RandomLiveryMode, LicenceScreen = 3, RewardContent = 5, PlanetHubUnlockedAirportFinances,
     PlanetHubUnlockedAirportOverview, AirlinePassSegmentDetailsUnlockUncompleted,
     AirlinePassSegmentDetailsUnlockCompleted, AirlinePassSegmentDetailsUnlockUnavailable, AirportUnlockCondition,
     AirlineUnlockCondition, FlightDetails, FlightMonitorIssue, RecurringRewardDetail, AutoPlanningSetting,
     RecurringRewardStreak);

}  // namespace paxhaven
