/*
 * Gathers the game-wide numbers: where the calendar starts and how fast it runs, the help for
 * indebted players, the limits and prices of time skips, and the settings for save uploads, ads
 * and airport worth. Most classes are independent records that are filled through reflection and
 * read through getters. GameEngineInfo ties some of them together: it refers to the settings for
 * indebted players, which can be replaced at run time, and contains the speed-up settings by
 * value. The calculations that use these numbers are left to the callers.
 */
#pragma once

#include "app/config/server_updatable_config.h"
#include "app/config/settings/speed_up_info.h"
#include "engine/core/date_time.h"

namespace paxhaven {

// Enough for the sprite reference below; the source file includes the full type.
class Sprite;

/// Where the calendar of a new game starts.
class DateInfo final : public ServerUpdatableConfig {
    REFLECTED(DateInfo, ServerUpdatableConfig);

public:
    int StartYear() const { return _startYear; }
    int StartMonth() const { return _startMonth; }
    int StartDay() const { return _startDay; }
    int StartHour() const { return _startHour; }
    int StartMinutes() const { return _startMinutes; }

    // Built from the five fields at each call, and in UTC, so the time zone of the device does not
    // move the start.
    DateTime StartDate() const { return DateTime::Utc(_startYear, _startMonth, _startDay, _startHour, _startMinutes); }

private:
    // Judges StartDate as a whole, so the fields have to be changed together.
    void CheckContent(ContentCheck& check) const override;

    // With the other defaults this is a Thursday in 1970, which the content check rejects on both
    // counts.
    int _startYear = 1970;
    int _startMonth = 1;
    int _startDay = 1;
    int _startHour = 6;
    int _startMinutes = 0;
};

/// A player who comes back after that many days with less than the maximum is set to the dollars to give.
class SavingIndebtedPlayersInfo final : public ServerUpdatableConfig {
    REFLECTED(SavingIndebtedPlayersInfo, ServerUpdatableConfig);

public:
    int MinimumRealLifeDays() const { return _minimumRealLifeDays; }
    int MaximumDollars() const { return _maximumDollars; }
    // A new balance, not a gift on top: with a maximum of 1000 and 5000 to give, a player who
    // returns with 400 has 5000 afterwards, not 5400.
    int DollarsToGive() const { return _dollarsToGive; }

private:
    int _minimumRealLifeDays = 0;
    int _maximumDollars = 0;
    int _dollarsToGive = 0;
};

// The pace of the game clock, the length of the kept history, and the settings that go with them.
class GameEngineInfo final : public ServerUpdatableConfig {
    REFLECTED(GameEngineInfo, ServerUpdatableConfig);

public:
    /// Game seconds in a real second.
    int GameSpeed() const { return _gameSpeed; }
    /// Game days of history that the save keeps.
    int GameDataToKeepInTycoonDays() const { return _gameDataToKeepInTycoonDays; }
    // Empty until the asset or the update below sets it. The result refers to the member itself,
    // so it shows a later replacement, while a copy of it keeps the earlier settings.
    const Ref<SavingIndebtedPlayersInfo>& GetSavingIndebtedPlayersInfo() const { return _savingIndebtedPlayersInfo; }
    const SpeedUpInfo& GetSpeedUpInfo() const { return _speedUpInfo; }

    // Swaps the whole reference and leaves the earlier settings object unaltered. The argument is
    // taken by value and moved in, so a caller may hand over its own reference. An empty one is
    // stored as it is.
    void UpdateSavingIndebtedPlayersConfig(Ref<SavingIndebtedPlayersInfo> info) {
        _savingIndebtedPlayersInfo = std::move(info);
    }

private:
    int _gameSpeed = 0;
    int _gameDataToKeepInTycoonDays = 0;
    Ref<SavingIndebtedPlayersInfo> _savingIndebtedPlayersInfo;
    // Held by value, so it is always present, unlike the reference above.
    SpeedUpInfo _speedUpInfo{};
};

/// The speeds that developers can choose from.
class GameEngineSpeedValues final : public ServerUpdatableConfig {
    REFLECTED(GameEngineSpeedValues, ServerUpdatableConfig);

public:
    const std::vector<int>& SpeedValues() const { return _speedValues; }

private:
    std::vector<int> _speedValues;
};

/// How many skips of each kind a period allows.
class SkipTimeInfo final : public ServerUpdatableConfig {
    REFLECTED(SkipTimeInfo, ServerUpdatableConfig);

public:
    int SkipTimeDurationInSeconds() const { return _skipTimeDurationInSeconds; }
    // Free, ad and paid skips have separate allowances, and each is zero until set.
    int SkipTimeFree() const { return _skipTimeFree; }
    int SkipTimeAd() const { return _skipTimeAd; }
    int SkipTimePaid() const { return _skipTimePaid; }
    // The price is described by a start and a step; working out the price of a particular skip is
    // up to the caller.
    int SkipTimeInitialPrice() const { return _skipTimeInitialPrice; }
    int SkipTimePriceIncrement() const { return _skipTimePriceIncrement; }
    /// A period is this many real seconds from its first skip.
    int SkipTimeResetDurationInSeconds() const { return _skipTimeResetDurationInSeconds; }

private:
    int _skipTimeDurationInSeconds = 0;
    int _skipTimeFree = 0;
    int _skipTimeAd = 0;
    int _skipTimePaid = 0;
    int _skipTimeInitialPrice = 0;
    int _skipTimePriceIncrement = 0;
    int _skipTimeResetDurationInSeconds = 0;
};

/// The pictures of the skips from a certain length on.
class SkipTimeInfoColorThreshold {
    REFLECTED(SkipTimeInfoColorThreshold);

public:
    // Counted in minutes, while SkipTimeInfo gives its duration in seconds: a skip of 1800 seconds
    // has to be compared as 30.
    int MinimumSkipTimeMinutes() const { return _minimumSkipTimeMinutes; }
    // The first two pictures are given as text addresses, the showcase icon as a reference to a
    // sprite.
    const std::string& ImageUrl() const { return _imageUrl; }
    const std::string& ShopImageUrl() const { return _shopImageUrl; }
    const Ref<Sprite>& ShowcaseIcon() const { return _showcaseIcon; }

private:
    int _minimumSkipTimeMinutes = 0;
    std::string _imageUrl;
    std::string _shopImageUrl;
    Ref<Sprite> _showcaseIcon;
};

// The thresholds are handed out in stored order. Nothing here sorts them or demands an entry, so a
// caller must not rely on either. As a plain Asset, the list has no id.
class SkipTimeInfoColorThresholds final : public Asset {
    REFLECTED(SkipTimeInfoColorThresholds, Asset);

public:
    const std::vector<SkipTimeInfoColorThreshold>& Thresholds() const { return _thresholds; }

private:
    std::vector<SkipTimeInfoColorThreshold> _thresholds;
};

// How often the save goes to the backend. The interval may hold fractions of a second, and it is
// zero until set.
class BackendSaveUploadCronConfig final : public ServerUpdatableConfig {
    REFLECTED(BackendSaveUploadCronConfig, ServerUpdatableConfig);

public:
    float UploadIntervalInSeconds() const { return _uploadIntervalInSeconds; }

private:
    float _uploadIntervalInSeconds = 0;
};

// Limits for rewarded ads: a timeout in whole seconds and a number of retries. Both are zero until
// set.
class AdConfig final : public ServerUpdatableConfig {
    REFLECTED(AdConfig, ServerUpdatableConfig);

public:
    int RewardedTimeoutInSeconds() const { return _rewardedTimeoutInSeconds; }
    int RewardedMaxRetries() const { return _rewardedMaxRetries; }

private:
    int _rewardedTimeoutInSeconds = 0;
    int _rewardedMaxRetries = 0;
};

// The inputs of an airport's worth: a base cost and separate variances for airline worth, airline
// satisfaction and passenger satisfaction. The formula that combines them is the caller's.
class AirportWorthInfo final : public ServerUpdatableConfig {
    REFLECTED(AirportWorthInfo, ServerUpdatableConfig);

public:
    std::int64_t BaseCost() const { return _baseCost; }
    float AirlineWorthVariance() const { return _airlineWorthVariance; }
    float AirlineSatisfactionVariance() const { return _airlineSatisfactionVariance; }
    float PaxSatisfactionVariance() const { return _paxSatisfactionVariance; }

private:
    // 64 bits wide, so a cost above 2,147,483,647 still fits.
    std::int64_t _baseCost = 0;
    float _airlineWorthVariance = 0;
    float _airlineSatisfactionVariance = 0;
    float _paxSatisfactionVariance = 0;
};

}  // namespace paxhaven
