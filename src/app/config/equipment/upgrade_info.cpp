/*
 * Registers the fields of the upgrade levels and infos for reflection, and turns raw level values
 * into the text that the player reads. The longer conversions stand here; levels that print a
 * plain integer do so in the header. Stored units often differ from shown ones, so a change of
 * unit in the configuration needs a change of factor here.
 */
#include "app/config/equipment/upgrade_info.h"

#include "airlines/liveries/buildable_skin.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "engine/locale/format.h"
#include "liveops/events/live_event_data.h"

namespace paxhaven {

REFLECT(UpgradeLevel, _modelSprite, OPTIONAL(_upgradeSkin), _additionalDailyCost, OPTIONAL(_purchasePrice));
REFLECT(UpgradeInfo, _titleKey, _descriptionKey, _upgradeDescriptionKey, OPTIONAL(_liveEventData));
REFLECT(AoEUpgradeLevel, _aoeRadius);
REFLECT(AsphaltUpgradeLevel, _speedBonus, _resistanceBonus);
REFLECT(CapacityUpgradeLevel, _capacity);
REFLECT(ContractRefreshUpgradeLevel, _contractRefreshTimerInMinutes);
REFLECT(ContractsToGenerateUpgradeLevel, _additionalContracts);
REFLECT(ContractsToSignLimitUpgradeLevel, contractsToSignLimit);
REFLECT(FlowUpgradeLevel, _flow);
REFLECT(ItemProductionUpgradeLevel, _productionSpeed);
REFLECT(RoadMarkingsUpgradeLevel, _speedBonus);
REFLECT(SpeedUpgradeLevel, _speedInMin, _actionPoints);
REFLECT(TimerUpgradeLevel, _timerInMinutes);
REFLECT(TruckCountUpgradeLevel, _truckCount);
REFLECT(TruckLevelUpgradeLevel, _vehicleUpgrade, _level);
REFLECT(WearReductionUpgradeLevel, _reductionPercentage);
// Most infos from here on list nothing, because their levels are reflected inside the
// UpgradeInfoOf template.
REFLECT(AoEInfo);
REFLECT(AsphaltInfo);
REFLECT(CapacityInfo);
REFLECT(ContractRefreshInfo);
REFLECT(ContractsToGenerateInfo);
REFLECT(ContractsToSignLimitInfo);
REFLECT(FlowUpgradeInfo, _type);
REFLECT(ItemProductionInfo);
REFLECT(RoadMarkingsInfo);
REFLECT(SpeedInfo);
REFLECT(TimerUpgradeInfo);
REFLECT(TruckCountUpgradeInfo);
REFLECT(TruckLevelUpgradeInfo);
REFLECT(WearReductionInfo);

bool UpgradeInfo::IsEventInProgress() const {
    // The event is optional, so the null test must come first; without an event the ordinary
    // levels apply.
    return _liveEventData && _liveEventData->IsInProgress();
}

std::string CapacityUpgradeLevel::GetFormattedValue() const {
    return ToText(_capacity, "n0");
}

std::string ContractRefreshUpgradeLevel::GetFormattedValue() const {
    // Goes through seconds to keep a fraction of a minute: 1.5 minutes become 90 seconds. A timer
    // of 90 minutes reads "1h 30 min", one of 45 reads "45 min".
    const TimeSpan timer = TimeSpan::FromSeconds(_contractRefreshTimerInMinutes * 60);
    // A day or more still reads in hours.
    const int hours = FloorToInt(timer.TotalHours());
    return hours < 1 ? Format("{0} min", timer.Minutes()) : Format("{0}h {1} min", hours, timer.Minutes());
}

std::string FlowUpgradeLevel::GetFormattedValue() const {
    // Per second becomes per minute, with one decimal: 0.5 gives 30.
    return ToText(_flow * 60, "F1");
}

std::string ItemProductionUpgradeLevel::GetFormattedValue() const {
    // A day has 86,400 seconds, so 0.01 items in a second read as 864.
    return ToText(RoundToInt(_productionSpeed * 86'400), "n0");
}

std::string RoadMarkingsUpgradeLevel::GetFormattedValue() const {
    return ToText(_speedBonus);
}

std::string SpeedUpgradeLevel::GetFormattedValue() const {
    // Rounds before the cast, which alone would cut the fraction off: 0.375 at one point gives
    // 22.5 and reads 23.
    return std::to_string(ToInt(RoundHalfAway(_speedInMin * static_cast<float>(_actionPoints) * 60)));
}

std::string WearReductionUpgradeLevel::GetFormattedValue() const {
    // A stored 0.25 reads "25 %".
    return Format("{0:F0} %", _reductionPercentage * 100);
}

}  // namespace paxhaven
