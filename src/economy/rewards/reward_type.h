#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// The save holds the names. Some kinds exist only in the shop and on screens, and have no Reward.
ENUM(RewardType, None = -1, Experience, Currency, InsideWorker, OutsideWorker, Buildable, Blueprint, AircraftModel,
     BuildableSkin, AircraftLivery, FLCurrencyReward, Airline, AircraftLiveryUniversal, Vehicle, AirlinePassRank,
     Worksite, License, Service, Airport, SkipTime, RecurringReward, Consumable);

/// Who grants a reward, which decides how it is recorded.
ENUM(RewardOrigin, Mission, LevelUp, FTUE, AirlinePass, Calendar, Achievement, DurevAdUzudi, LiveryObjective,
     RecurringReward);

}  // namespace paxhaven
