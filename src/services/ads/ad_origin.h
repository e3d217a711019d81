#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// Where a rewarded ad is offered. The names are part of preference keys.
ENUM(AdOrigin, FuelSpeedUp, BuildableConstructionSpeedUp, ShopPurchase, SkipTime, ContractShopRefresh,
     CalendarRewardDoubledPrevious, CalendarRewardDoubledToday, EventAircraftRecall, EventPassenger, ChristmasCalendar,
     BigDailyReward, GarbageCleanSpeedUp, EventPassengerCall);

}  // namespace paxhaven
