/*
 * Registers the game-wide settings for reflection and refuses a start date that the calendar or
 * the finances could not work with.
 */
#include "app/config/settings/game_engine_info.h"

#include "engine/art/sprite.h"

namespace paxhaven {

REFLECT(DateInfo, _startYear, _startMonth, _startDay, _startHour, _startMinutes);
REFLECT(SavingIndebtedPlayersInfo, _minimumRealLifeDays, _maximumDollars, _dollarsToGive);
REFLECT(GameEngineInfo, _gameSpeed, _gameDataToKeepInTycoonDays, _savingIndebtedPlayersInfo, _speedUpInfo);
REFLECT(GameEngineSpeedValues, _speedValues);
REFLECT(SkipTimeInfo, _skipTimeDurationInSeconds, _skipTimeFree, _skipTimeAd, _skipTimePaid, _skipTimeInitialPrice,
        _skipTimePriceIncrement, _skipTimeResetDurationInSeconds);
REFLECT(SkipTimeInfoColorThreshold, _minimumSkipTimeMinutes, _imageUrl, _shopImageUrl, _showcaseIcon);
REFLECT(SkipTimeInfoColorThresholds, _thresholds);
REFLECT(BackendSaveUploadCronConfig, _uploadIntervalInSeconds);
REFLECT(AdConfig, _rewardedTimeoutInSeconds, _rewardedMaxRetries);
REFLECT(AirportWorthInfo, _baseCost, _airlineWorthVariance, _airlineSatisfactionVariance, _paxSatisfactionVariance);

void DateInfo::CheckContent(ContentCheck& check) const {
    // The first accepted year is 1981. The default of 1970 fails, so an asset has to set its own
    // year.
    check.Require(_startYear > 1980, "earlier dates count as unset");
    // The weekday comes from the complete date, so changing the year alone can break it: 3 January
    // 2022 is a Monday, but 3 January 2023 is a Tuesday.
    check.Require(StartDate().GetDayOfWeek() == DayOfWeek::Monday,
                  "the weeks of the finances start on this day: a Monday");
}

}  // namespace paxhaven
