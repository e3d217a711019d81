#pragma once

#include "app/config/equipment/vehicle_type.h"
#include "foundation/core/behaviour_singleton.h"
#include "simulation/core/game_date.h"
#include "simulation/upgrades/upgrade.h"

namespace paxhaven {

class DatabaseUserSave;

/// The level of all the airport's vehicles of one kind, those bought later included.
class EngineVehicleLevel final : public Upgrade {
public:
    explicit EngineVehicleLevel(const Ref<TruckLevelUpgradeInfo>& info) : Upgrade(info) {}

    const TruckLevelUpgradeLevel& GetVehicleUpgradeInfo(std::int64_t time = GameDate::Now()) const;
    /// One row for each level reached, in the current airport.
    std::vector<GlobalUpgradeRow> Save() const;
    std::vector<GlobalUpgradeRow> Rows(int airportId) const;

private:
    std::optional<std::string> DescribedValue(int index) const override { return std::to_string(index); }
    void OnUpgradePerformed() override;
};

/// Holds the vehicle levels of the loaded airport.
class GlobalUpgradeManager final : public BehaviourSingleton<GlobalUpgradeManager> {
    REFLECTED(GlobalUpgradeManager, BehaviourSingleton);

public:
    /// Throws for a kind that has no levels, and before the first airport is loaded. Once an airport is left, each
    /// kind is still found, at its first level, until the next airport restores them.
    static EngineVehicleLevel& FindEngineVehicleUpgrade(VehicleType type);
    /// Empty for a kind that has no levels, and before the first airport is loaded.
    static Ptr<EngineVehicleLevel> TryFindEngineVehicleUpgrade(VehicleType type);
    /// The level of each kind, by the id of its upgrade.
    static std::map<std::string, int> GlobalUpgrades();
    /// When the airport is left: each kind forgets the levels it bought.
    static void Drop();

    /// Every kind starts at its first level, now.
    void Initialize();
    void Save() const;
    /// The first level of every kind, as an airport that has never bought one holds it.
    std::vector<GlobalUpgradeRow> StartingRows(int airportId) const;
    void Restore(DatabaseUserSave& save);

private:
    std::map<VehicleType, Ref<TruckLevelUpgradeInfo>> _levelInfos;
};

}  // namespace paxhaven
