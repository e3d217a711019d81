/*
 * Binds the fields of the airside equipment types and answers two questions: how fast aircraft
 * roll at a given wear, and which vehicles a depot offers. GetSpeedFactor goes from wear to
 * ranking to speed, and CheckContent tests that neither step has a gap. The other types carry data
 * only.
 */
#include "app/config/equipment/airside_infos.h"

#include "app/config/aircraft/service.h"
#include "app/config/equipment/upgrade_info.h"
#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "simulation/upgrades/upgrade_effects.h"

namespace paxhaven {

REFLECT(PavementInfo, _asphaltInfo, _wearReductionInfo);
REFLECT(EngineRunwayInfo, _haulTypeCompatibility);
REFLECT(SpeedLevel, _requirement, _defaultSpeed);
REFLECT(SpeedByWear, _speedLevels, _rankingsByWear);
REFLECT(TaxiwayInfo, _roadMarkingsInfo, _speedByWear);
REFLECT(GenericRampInfo);
REFLECT(RampInfo, _haulType);
REFLECT(GeneralAviationRampInfo);
REFLECT(AdministrativeBuildingInfo, _contractsToGenerateInfo, _contractRefreshInfo, _contractsToSignInfo);
REFLECT(EngineFuelDepotInfo, _aoEInfo, _capacityInfo);
REFLECT(PlaneHangarInfo, _haulTypeUpgrade);
REFLECT(ServiceEquipmentInfo, _service, OPTIONAL(_flow), _maxVehicles, OPTIONAL(_truckCount), _vehicleMaintenanceCost,
        _vehiclesNeedToGoThroughWaitingPoint);
REFLECT(VehicleDepotInfo, maintenanceAgentLevelInfo, _maintenanceAgentCountInfo, initialParkingSlots,
        maximumParkingSlots, additionalParkingSlotPrice, _dailyCostForNeededAgent, _costPerAgent,
        _optimalAdditionalAgentPercentage, _useCustomCatalog, _vehicleCatalog);

float SpeedByWear::GetSpeedFactor(float wear) const {
    // The clamp keeps the lookup within the covered range: -5 becomes 0 and 130 becomes 100. A NaN
    // fails the comparison and also becomes 0.
    const Ranking ranking = RankingIn(_rankingsByWear, wear > 0 ? std::min(wear, 100.0F) : 0);
    const auto level = std::ranges::find(_speedLevels, ranking, &SpeedLevel::GetRanking);
    // A ranking without a level gives a factor of 1, which leaves the speed unchanged; if several
    // levels share a ranking, the first counts.
    return level == _speedLevels.end() ? 1 : level->FloatFactor();
}

void SpeedByWear::CheckContent(ContentCheck& check) const {
    check.Require(CoverEveryPercentage(_rankingsByWear),
                  "the intervals must cover 0 to 100, and so share their bounds");
    for (const RankingInterval& interval : _rankingsByWear) {
        // GetSpeedFactor falls back to 1 without a message, so a ranking that lacks a level has to
        // be caught here.
        const bool hasSpeed = std::ranges::count(_speedLevels, interval.GetRanking(), &SpeedLevel::GetRanking) > 0;
        check.Require(hasSpeed, "there is no speed for " + ToString(interval.GetRanking()));
    }
}

const std::vector<Ref<VehicleInfo>>& VehicleDepotInfo::GetVehicleCatalog() const {
    // With _useCustomCatalog set, an empty list of its own stays empty and is not replaced by the
    // shared one.
    return _useCustomCatalog ? _vehicleCatalog : GameData::Get().AllVehicles;
}

}  // namespace paxhaven
