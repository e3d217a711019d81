/*
 * Defines buildings that add little to the common equipment: the account that their daily costs go
 * to, some upgrades of their own, and a few facts read from the configuration or the prefab. The
 * upgrade pointers are null until InitializeUpgrades has run, which reaches them through
 * CreateUpgrades.
 */
#pragma once

#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/terminal_infos.h"
#include "simulation/equipment/engine_equipment.h"

namespace paxhaven {

/// The control tower.
class EngineATC final : public EngineEquipment {
    REFLECTED(EngineATC, EngineEquipment);

public:
    // The base method throws, so a building whose daily costs are booked needs this override.
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::ATCCosts; }
};

class EngineAdministrativeBuilding final : public EngineEquipment {
    REFLECTED(EngineAdministrativeBuilding, EngineEquipment);

public:
    const auto& EngineGenerateContractUpgrade() const { return _contractsToGenerate; }
    const auto& EngineContractRefreshUpgrade() const { return _contractRefresh; }
    const auto& EngineContractSignLimitUpgrade() const { return _contractsToSignLimit; }
    FinancialOperationId GetDailyCostId() const override {
        return FinancialOperationId::AdministrativeBuildingExpenses;
    }

private:
    void CreateUpgrades() override;

    Ptr<EngineAdministrativeBuildingContractUpgrade> _contractsToGenerate;
    Ptr<EngineAdministrativeBuildingContractRefreshUpgrade> _contractRefresh;
    Ptr<EngineAdministrativeBuildingContractSignLimitUpgrade> _contractsToSignLimit;
};

class EnginePlaneHangar final : public EngineEquipment {
    REFLECTED(EnginePlaneHangar, EngineEquipment);

public:
    const Ptr<PlaneHangarHaulTypeUpgrade>& GetHaulType() const { return _haulType; }
    // Leaves the haul type upgrade out of the maximum, where the base method would add its cost at
    // the highest level.
    int MaximumDailyCost() const override { return MinimumDailyCost(); }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::PlaneHangarExpenses; }

private:
    void CreateUpgrades() override;

    Ptr<PlaneHangarHaulTypeUpgrade> _haulType;
};

// It names no account for daily costs, so asking it for its daily cost operations throws.
class EngineWorksite final : public EngineEquipment {
    REFLECTED(EngineWorksite, EngineEquipment);

public:
    const EngineWorksiteInfo& WorksiteInfo() const { return InfoAs<EngineWorksiteInfo>(); }
    GameEngineExtensionEnum ExtensionType() const { return WorksiteInfo().ExtensionType(); }
    bool IsExtension() const { return ExtensionType() != GameEngineExtensionEnum::None; }
    // Ignores the upgrade times in the saved row, so the upgrades stay as InitializeUpgrades made
    // them.
    void RestoreUpgrades(const EquipmentRow&) override {}
};

/// A door of the airport, where departing passengers appear or arriving ones leave.
class EngineEntry final : public EngineEquipment {
    REFLECTED(EngineEntry, EngineEquipment);

public:
    // The two flags are independent of each other. Check-in desks start their path test at the
    // first registered entry that has this one set.
    bool IsEntryPoint = false;
    bool IsExitPoint = false;
};

}  // namespace paxhaven
