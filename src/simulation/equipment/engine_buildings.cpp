/*
 * Registers the plainer buildings for reflection and creates the upgrades that the administrative
 * building and the hangar have of their own.
 */
#include "simulation/equipment/engine_buildings.h"

namespace paxhaven {

REFLECT(EngineATC);
REFLECT(EngineAdministrativeBuilding);
REFLECT(EnginePlaneHangar);
REFLECT(EngineWorksite);
REFLECT(EngineEntry, IsEntryPoint, IsExitPoint);

// InitializeUpgrades calls this after it has emptied the upgrade list, so each run replaces these
// pointers. One whose configuration is empty becomes null.
void EngineAdministrativeBuilding::CreateUpgrades() {
    const auto& info = InfoAs<AdministrativeBuildingInfo>();
    _contractsToGenerate = AddUpgrade<EngineAdministrativeBuildingContractUpgrade>(info.GetContractsToGenerateInfo());
    _contractRefresh = AddUpgrade<EngineAdministrativeBuildingContractRefreshUpgrade>(info.GetContractRefreshInfo());
    _contractsToSignLimit =
        AddUpgrade<EngineAdministrativeBuildingContractSignLimitUpgrade>(info.ContractsToSignInfo());
}

void EnginePlaneHangar::CreateUpgrades() {
    _haulType = AddUpgrade<PlaneHangarHaulTypeUpgrade>(InfoAs<PlaneHangarInfo>().HaulTypeUpgrade());
}

}  // namespace paxhaven
