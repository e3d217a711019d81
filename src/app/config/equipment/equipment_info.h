/*
 * Defines the data that buildables share in the simulation: hygiene in EngineBuildableInfo, then
 * costs, wear, luggage, ratings and service in EquipmentInfo. A rating goes from a percentage to a
 * Ranking through intervals, and the satisfaction tables stand beside them for each haul length.
 * Derived types adapt the service through IsRelatedToService and GetService, while the content
 * check of EquipmentInfo is final and reads that pair. QueueInfo stands apart and describes
 * waiting passengers.
 */
#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/server_updatable_config.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class Service;
class SpeedInfo;
class WearType;

/// A buildable as the simulation sees it. The builder's view is the BuildableConfiguration.
class EngineBuildableInfo : public ServerUpdatableConfig {
    REFLECTED(EngineBuildableInfo, ServerUpdatableConfig);

public:
    /// When false, it blocks the hygiene cells under its footprint.
    bool HygieneUnderneath() const { return _hygieneUnderneath; }
    bool HygieneEffect() const { return _hygieneEffect; }
    int HygieneValue() const { return _hygieneValue; }
    int HygieneAoeWidth() const { return _hygieneAoeWidth; }
    int HygieneAoeDepth() const { return _hygieneAoeDepth; }

private:
    // Starts as false, so a buildable blocks the cells beneath it until its data says otherwise.
    bool _hygieneUnderneath = false;
    bool _hygieneEffect = false;
    int _hygieneValue = 0;
    int _hygieneAoeWidth = 0;
    int _hygieneAoeDepth = 0;
};

/// The wear that one use adds.
class WearByType {
    REFLECTED(WearByType);

public:
    const Ref<WearType>& Type() const { return _type; }
    float WearIncrease() const { return _wearIncrease; }

private:
    // Must be set, because EquipmentInfo::GetWearIncrease reads its id without a test.
    Ref<WearType> _type;
    float _wearIncrease = 0;
};

/// A wait below the first threshold is good, and one above the second is bad.
class WaitingTimesSatisfactionTable {
    REFLECTED(WaitingTimesSatisfactionTable);

public:
    int PositiveWaitThreshold() const { return _positiveWaitThreshold; }
    int NegativeWaitThreshold() const { return _negativeWaitThreshold; }

private:
    int _positiveWaitThreshold = 0;
    int _negativeWaitThreshold = 0;
};

class BuildableWaitingTimeRankingInfo final : public Asset {
    REFLECTED(BuildableWaitingTimeRankingInfo, Asset);

public:
    const std::vector<RankingInterval>& Rankings() const { return _rankings; }
    // There is one table for each haul length, and the caller picks it, as GetRanking works from
    // the intervals alone.
    const WaitingTimesSatisfactionTable& LongHaulSatisfactionTable() const { return _longHaulSatisfactionTable; }
    const WaitingTimesSatisfactionTable& MediumHaulSatisfactionTable() const { return _mediumHaulSatisfactionTable; }
    const WaitingTimesSatisfactionTable& ShortHaulSatisfactionTable() const { return _shortHaulSatisfactionTable; }

    // Passes the percentage on as it is, unlike SpeedByWear::GetSpeedFactor, which clamps first.
    // Keep it within 0 to 100, the range that CheckContent demands of the intervals.
    Ranking GetRanking(float percentage) const { return RankingIn(_rankings, percentage); }

private:
    void CheckContent(ContentCheck& check) const override;

    std::vector<RankingInterval> _rankings;
    WaitingTimesSatisfactionTable _longHaulSatisfactionTable;
    WaitingTimesSatisfactionTable _mediumHaulSatisfactionTable;
    WaitingTimesSatisfactionTable _shortHaulSatisfactionTable;
};

class EquipmentInfo : public EngineBuildableInfo {
    REFLECTED(EquipmentInfo, EngineBuildableInfo);

public:
    int BaseDailyCost() const { return _baseDailyCost; }
    bool CanWearOut() const { return _canWearOut; }
    int WearResistance() const { return _wearResistance; }
    int RepairCostPerWearPercent() const { return _repairCostPerWearPercent; }
    const Ref<SpeedInfo>& GetSpeedInfo() const { return _speedInfo; }
    bool CanExpand() const { return _canExpand; }
    bool CannotUseWithLuggage() const { return _cannotUseWithLuggage; }
    /// At 0.2, a passenger with luggage takes a fifth longer.
    float SpeedModifierWithLuggage() const { return _speedModifierWithLuggage; }
    bool HasRatingSystem() const { return _hasRatingSystem; }
    const Ref<BuildableWaitingTimeRankingInfo>& RatingSystem() const { return _ratingSystem; }
    const std::vector<HaulType>& AuthorizedHauls() const { return _authorizedHauls; }

    // Override this together with GetService, since CheckContent requires a service whenever this
    // returns true.
    virtual bool IsRelatedToService() const { return _isRelatedToService; }
    // Returns a reference, so an override needs a lasting object such as a member to refer to, not
    // a temporary.
    virtual const Ref<Service>& GetService() const { return _relatedService; }
    float GetWearIncrease(const WearType& type) const;

private:
    // Being final, this cannot be overridden by the derived equipment types, so a rule for one of
    // them has to go in here or in a type that it refers to, as with SpeedByWear.
    void CheckContent(ContentCheck& check) const final;

    bool _isRelatedToService = false;
    Ref<Service> _relatedService;
    int _baseDailyCost = 0;
    // While this is false, GetWearIncrease gives 0, and CheckContent wants the resistance and
    // repair cost at 0 and _wearByType empty.
    bool _canWearOut = false;
    int _wearResistance = 0;
    int _repairCostPerWearPercent = 0;
    std::vector<WearByType> _wearByType;
    Ref<SpeedInfo> _speedInfo;
    bool _canExpand = false;
    bool _cannotUseWithLuggage = false;
    float _speedModifierWithLuggage = 0;
    // Has to agree with whether _ratingSystem is set, so change the two together.
    bool _hasRatingSystem = false;
    Ref<BuildableWaitingTimeRankingInfo> _ratingSystem;
    // Starts with the commercial hauls rather than empty, so equipment left at the default still
    // lists those.
    std::vector<HaulType> _authorizedHauls = {kCommercialHauls.begin(), kCommercialHauls.end()};
};

class QueueInfo final : public ServerUpdatableConfig {
    REFLECTED(QueueInfo, ServerUpdatableConfig);

public:
    int QueueCapacity() const { return _queueCapacity; }
    float DistanceMaxToWaitingPoint() const { return _distanceMaxToWaitingPoint; }
    float MinimumDistanceBetweenPassengersAtWaitingPoint() const {
        return _minimumDistanceBetweenPassengersAtWaitingPoint;
    }

private:
    int _queueCapacity = 0;
    float _distanceMaxToWaitingPoint = 0;
    // Starts at 1 where the other two fields start at 0, so the default distance between
    // passengers is not zero.
    float _minimumDistanceBetweenPassengersAtWaitingPoint = 1;
};

}  // namespace paxhaven
