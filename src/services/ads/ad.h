#pragma once

#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/core/subscription.h"
#include "services/ads/ad_origin.h"

namespace paxhaven {

ENUM(AdDataCountType, GlobalCountLimit, CountLimitByAirport);

/// How often the ad of one place can be watched.
class AdData : public Asset {
    REFLECTED(AdData, Asset);

public:
    int MaxCount() const { return _maxCount == 0 ? std::numeric_limits<int>::max() : _maxCount; }

    AdDataCountType CountType = AdDataCountType::GlobalCountLimit;
    /// In seconds.
    int CooldownDuration = 43'200;

private:
    /// 0 sets no limit.
    int _maxCount = 0;
};

/// For an ad that shortens a wait.
class AdDataTimeReduction : public AdData {
    REFLECTED(AdDataTimeReduction, AdData);

public:
    /// By the first, the second and the later ads between two refills.
    std::vector<int> SecondsReducedPerAdWatched;

    void CheckContent(ContentCheck& check) const override;
};

class AdDataConstructionSpeedUp final : public AdDataTimeReduction {
    REFLECTED(AdDataConstructionSpeedUp, AdDataTimeReduction);
};

/// Counts the ads that are left for one origin, and refills after the cooldown. It is kept in the preferences.
class Ad {
public:
    Ad(Ref<AdData> data, AdOrigin origin);
    Ad(const Ad&) = delete;

    const AdData& Data() const { return *_data; }
    int RemainingCount() const { return _remainingCount; }
    bool CanPlay() const { return _remainingCount > 0; }
    /// Both in UTC.
    DateTime NextRefreshTime() const { return _nextRefreshTime; }
    std::optional<DateTime> LastRefreshTime() const;

    void OnPlay();
    void Refresh();
    /// Puts the next refill that long after the last one.
    void SetRemainingTime(double cooldownSeconds);
    void Dispose() { _refill.Dispose(); }

private:
    Ref<AdData> _data;
    std::string _dateKey, _countKey;
    int _remainingCount = 0;
    DateTime _nextRefreshTime;
    Subscription _refill;
};

}  // namespace paxhaven
