#pragma once

#include "app/config/aircraft/haul_type.h"
#include "simulation/core/game_date.h"
#include "simulation/upgrades/upgrade.h"

namespace paxhaven {

class HaulTypeCompatibilityUpgradeLevel final : public UpgradeLevel {
    REFLECTED(HaulTypeCompatibilityUpgradeLevel, UpgradeLevel);

public:
    const std::vector<HaulType>& CompatibleHaulTypes() const { return _compatibleHaulTypes; }
    /// The names of the taxiway's expansions that must come first.
    const std::vector<std::string>& RequiredExpansions() const { return _requiredExpansions; }
    std::string GetFormattedValue() const override;

private:
    std::vector<HaulType> _compatibleHaulTypes;
    std::vector<std::string> _requiredExpansions;
};

class MaintenanceAgentCount final : public UpgradeLevel {
    REFLECTED(MaintenanceAgentCount, UpgradeLevel);

public:
    int AgentMaxCount() const { return _agentMaxCount; }
    std::string GetFormattedValue() const override { return std::to_string(_agentMaxCount); }

private:
    int _agentMaxCount = 0;
};

class MaintenanceAgentUpgradeLevel final : public UpgradeLevel {
    REFLECTED(MaintenanceAgentUpgradeLevel, UpgradeLevel);

public:
    /// The share of the repair costs that is saved.
    float ReparationCostDiminishingFactor() const { return reparationCostDiminishingFactor; }
    std::string GetFormattedValue() const override;

private:
    float reparationCostDiminishingFactor = 0;
};

/// One level of the hangar's size: the haul that it makes room for. The hangar's screens say what it brings.
class PlaneHangarHaulTypeUpgradeLevel final : public UpgradeLevel {
    REFLECTED(PlaneHangarHaulTypeUpgradeLevel, UpgradeLevel);

public:
    paxhaven::HaulType HaulType() const { return _haulType; }
    std::string GetFormattedValue() const override { return {}; }

private:
    paxhaven::HaulType _haulType = paxhaven::HaulType::ShortHaul;
};

class HaulTypeCompatibilityInfo final : public UpgradeInfoOf<HaulTypeCompatibilityUpgradeLevel> {
    REFLECTED(HaulTypeCompatibilityInfo, UpgradeInfoOf);
};

class MaintenanceAgentCountInfo final : public UpgradeInfoOf<MaintenanceAgentCount> {
    REFLECTED(MaintenanceAgentCountInfo, UpgradeInfoOf);
};

class MaintenanceAgentLevelInfo final : public UpgradeInfoOf<MaintenanceAgentUpgradeLevel> {
    REFLECTED(MaintenanceAgentLevelInfo, UpgradeInfoOf);
};

class PlaneHangarHaulTypeUpgradeInfo final : public UpgradeInfoOf<PlaneHangarHaulTypeUpgradeLevel> {
    REFLECTED(PlaneHangarHaulTypeUpgradeInfo, UpgradeInfoOf);
};

/// The base of the classes that turn a level into a number for the simulation. A time is a game time; by default, now.
template <class InfoClass>
class UpgradeEffect : public EngineEquipmentUpgrade {
public:
    UpgradeEffect(const Ref<InfoClass>& info, std::string buildableId)
        : EngineEquipmentUpgrade(info, std::move(buildableId)) {}

protected:
    const InfoClass& TypedInfo() const { return static_cast<const InfoClass&>(*Info()); }
    const auto& LevelAt(int index) const { return TypedInfo().LevelAt(index); }
    const auto& At(std::int64_t time) const { return LevelAt(GetUpgradeIndexAtTime(time)); }
};

class EngineEquipmentAsphalt final : public UpgradeEffect<AsphaltInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    float GetSpeedBonus(std::int64_t time = GameDate::Now()) const { return At(time).SpeedBonus(); }
    int GetResistanceBonus(std::int64_t time = GameDate::Now()) const { return At(time).ResistanceBonus(); }

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return fmt::to_string(LevelAt(index).SpeedBonus());
    }
};

class EngineEquipmentWearReduction final : public UpgradeEffect<WearReductionInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    float GetReductionPercentage(std::int64_t time = GameDate::Now()) const { return At(time).ReductionPercentage(); }

private:
    std::optional<std::string> DescribedValue(int index) const override;
};

class EngineTaxiwayRoadMarkings final : public UpgradeEffect<RoadMarkingsInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    float GetSpeedBonus(std::int64_t time = GameDate::Now()) const { return At(time).SpeedBonus(); }

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return fmt::to_string(LevelAt(index).SpeedBonus());
    }
};

class EngineEquipmentSpeed final : public UpgradeEffect<SpeedInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    /// Passengers or bags in a minute. Before the building existed, its first level.
    float GetSpeed(std::int64_t time = GameDate::Now()) const;

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return fmt::to_string(LevelAt(index).Speed());
    }
};

/// The limit of a stock of meals, garbage, gifts or fuel.
class EngineEquipmentCapacity final : public UpgradeEffect<CapacityInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetCapacity(std::int64_t time = GameDate::Now()) const { return At(time).Capacity(); }

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return std::to_string(LevelAt(index).Capacity());
    }
};

/// The making of meals, or the disposal of garbage.
class EngineEquipmentProductionSpeed final : public UpgradeEffect<ItemProductionInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    float GetProductionSpeed(std::int64_t time = GameDate::Now()) const { return At(time).ProductionSpeed(); }

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return fmt::to_string(LevelAt(index).ProductionSpeed());
    }
};

class EngineEquipmentAoE final : public UpgradeEffect<AoEInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetAoERadius(std::int64_t time = GameDate::Now()) const { return At(time).AoERadius(); }

private:
    std::optional<std::string> DescribedValue(int index) const override { return LevelAt(index).GetFormattedValue(); }
};

/// How many vehicles a service building may send out.
class EngineTruckCount final : public UpgradeEffect<TruckCountUpgradeInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetTruckCount(std::int64_t time = GameDate::Now()) const { return At(time).TruckCount(); }

private:
    std::optional<std::string> DescribedValue(int index) const override { return LevelAt(index).GetFormattedValue(); }
};

class EngineServiceFlow final : public UpgradeEffect<FlowUpgradeInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    FlowType GetFlowType() const { return TypedInfo().GetFlowType(); }
    float GetBaseFlow(std::int64_t time = GameDate::Now()) const { return At(time).Flow(); }

private:
    std::optional<std::string> DescribedValue(int index) const override {
        return fmt::to_string(LevelAt(index).Flow());
    }
};

class EngineEquipmentHaulTypeCompatibility final : public UpgradeEffect<HaulTypeCompatibilityInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    const std::vector<HaulType>& GetHaulTypeCompatibilities(std::int64_t time = GameDate::Now()) const {
        return At(time).CompatibleHaulTypes();
    }
    /// Also refused while the taxiway lacks an expansion that the next level needs.
    bool TryUpgrade(FinancialOperationCategory category) override;

private:
    std::optional<std::string> DescribedValue(int index) const override { return LevelAt(index).GetFormattedValue(); }
};

class EngineAdministrativeBuildingContractUpgrade final : public UpgradeEffect<ContractsToGenerateInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetAdditionalContractCount(std::int64_t time = GameDate::Now()) const { return At(time).AdditionalContracts(); }
};

class EngineAdministrativeBuildingContractRefreshUpgrade final : public UpgradeEffect<ContractRefreshInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    /// In minutes.
    float GetContractRefreshTimer(std::int64_t time = GameDate::Now()) const { return At(time).ContractRefreshTimer(); }
};

class EngineAdministrativeBuildingContractSignLimitUpgrade final : public UpgradeEffect<ContractsToSignLimitInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetContractSignLimit(std::int64_t time = GameDate::Now()) const { return At(time).ContractsToSignLimit(); }
};

class EngineVehicleDepotMaintenanceAgentCountUpgrade final : public UpgradeEffect<MaintenanceAgentCountInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    int GetMaxAgentCount(std::int64_t time = GameDate::Now()) const { return At(time).AgentMaxCount(); }
};

class EngineVehicleDepotMaintenanceAgentLevelUpgrade final : public UpgradeEffect<MaintenanceAgentLevelInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    float GetMaintenanceAgentRepairCostDiminishingFactor(std::int64_t time = GameDate::Now()) const {
        return At(time).ReparationCostDiminishingFactor();
    }
};

/// The hangar's size: a haul whose number is below the count of levels reached fits in the hall.
class PlaneHangarHaulTypeUpgrade final : public UpgradeEffect<PlaneHangarHaulTypeUpgradeInfo> {
public:
    using UpgradeEffect::UpgradeEffect;
    bool IsUnlocked(HaulType haul) const { return static_cast<int>(haul) < Level(); }
    /// The haul that the next level makes room for; throws std::out_of_range at the last level.
    HaulType NextHaulType() const { return LevelAt(Level()).HaulType(); }
    /// The levels have no description of their own: the hangar's screens say what each size brings.
    std::string GetDescription(int /*index*/) const override { return {}; }
};

}  // namespace paxhaven
