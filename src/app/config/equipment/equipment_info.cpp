/*
 * Binds the fields of the equipment types, looks up how much wear a use adds, and checks that
 * configured values agree with each other. The checks of EquipmentInfo also apply to its derived
 * types, which can supply their service through virtual methods.
 */
#include "app/config/equipment/equipment_info.h"

#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/equipment/upgrade_info.h"

namespace paxhaven {

REFLECT(EngineBuildableInfo, _hygieneUnderneath, _hygieneEffect, _hygieneValue, _hygieneAoeWidth, _hygieneAoeDepth);
REFLECT(WearByType, _type, _wearIncrease);
REFLECT(WaitingTimesSatisfactionTable, _positiveWaitThreshold, _negativeWaitThreshold);
REFLECT(BuildableWaitingTimeRankingInfo, _rankings, _longHaulSatisfactionTable, _mediumHaulSatisfactionTable,
        _shortHaulSatisfactionTable);
REFLECT(EquipmentInfo, _isRelatedToService, OPTIONAL(_relatedService), _baseDailyCost, _canWearOut, _wearResistance,
        _repairCostPerWearPercent, _wearByType, OPTIONAL(_speedInfo), _canExpand, _cannotUseWithLuggage,
        _speedModifierWithLuggage, _hasRatingSystem, OPTIONAL(_ratingSystem), _authorizedHauls);
REFLECT(QueueInfo, _queueCapacity, _distanceMaxToWaitingPoint, _minimumDistanceBetweenPassengersAtWaitingPoint);

void BuildableWaitingTimeRankingInfo::CheckContent(ContentCheck& check) const {
    check.Require(CoverEveryPercentage(_rankings), "the intervals must cover 0 to 100, and so share their bounds");
}

float EquipmentInfo::GetWearIncrease(const WearType& type) const {
    // Types are compared by id, so two separate WearType objects with the same id match. If a type
    // is listed twice, the first entry counts.
    const auto found =
        std::ranges::find_if(_wearByType, [&](const WearByType& wear) { return wear.Type()->Id() == type.Id(); });
    // Zero stands both for a type that is not listed and for equipment that cannot wear out.
    return _canWearOut && found != _wearByType.end() ? found->WearIncrease() : 0;
}

void EquipmentInfo::CheckContent(ContentCheck& check) const {
    const bool hasWearValues = !_wearByType.empty() || _wearResistance != 0 || _repairCostPerWearPercent != 0;
    // The rule works one way: a resistance of 5 with _canWearOut false fails, while wearable
    // equipment without values passes.
    check.Require(_canWearOut || !hasWearValues, "only what can wear out has wear values");
    // Fails in both directions: for the flag without a table and for a table without the flag.
    check.Require(_hasRatingSystem == static_cast<bool>(_ratingSystem), "_hasRatingSystem and _ratingSystem disagree");
    // Both calls are virtual, so ServiceEquipmentInfo is judged by its own service.
    check.Require(!IsRelatedToService() || GetService(), "the related service is missing");
}

}  // namespace paxhaven
