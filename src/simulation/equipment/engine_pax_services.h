#pragma once

#include "app/config/equipment/terminal_infos.h"
#include "simulation/equipment/engine_equipment_with_queue.h"

namespace paxhaven {

/// A place between security and boarding where passengers get something that they want.
class PAXServiceEngineEquipment : public EngineEquipmentWithQueue {
    REFLECTED(PAXServiceEngineEquipment, EngineEquipmentWithQueue);

public:
    const PAXServiceInfo& ServiceInfo() const { return InfoAs<PAXServiceInfo>(); }
    bool IsNotFull() const { return PassengerCount < ServiceInfo().PaxLimit(); }
    /// It holds nobody back: when it is full, it turns them away.
    bool QueueIsAlreadyFull() const final { return false; }
    void UpdateAccessibility() final { UpdateAccessibilityFromSecurity(FirstWaitingPointPosition()->Position()); }
    FinancialOperationId GetDailyCostId() const final { return FinancialOperationId::ShopCosts; }
    void Reset() override;

    /// Those who were let in and have not left.
    int PassengerCount = 0;
};

class EnginePAXService final : public PAXServiceEngineEquipment {
    REFLECTED(EnginePAXService, PAXServiceEngineEquipment);
};

class EngineShop final : public PAXServiceEngineEquipment {
    REFLECTED(EngineShop, PAXServiceEngineEquipment);

public:
    static constexpr int RentEarningPerTile = 100;

    const ShopInfo& GetShopInfo() const { return InfoAs<ShopInfo>(); }
    int DailyCost() const override { return EngineEquipment::DailyCost() + GetShopInfo().StaffCharge(); }
    int MinimumDailyCost() const override { return EngineEquipment::MinimumDailyCost() + GetShopInfo().StaffCharge(); }
    int RentEarnings() const { return GetShopInfo().TilesCount() * RentEarningPerTile; }

    void MakeInGamePurchase();
    /// `day` is the game time at which the purchase's day began.
    void MakeSimulationPurchase(std::int64_t day);
    /// Whether somebody has bought something since the earnings were last saved.
    bool IsDirty() const { return _isDirty; }
    void SetClean() { _isDirty = false; }
    /// Counts the day's rent, and starts the daily figures again.
    void OnNewDay();

    std::string GetFormattedAttractiveness() const;
    std::string GetFormattedDailyCustomers() const;
    void Reset() override;

    ReactiveProperty<std::int64_t> DailyCashEarned, DailyCustomers, TotalCashEarned, TotalRentEarned,
        UncollectedEarnings;
    /// By day: the cash of the running part of a catch-up, and the purchases of all of it.
    std::map<std::int64_t, std::int64_t> SimulationShopPurchases, SimulationShopPurchasesCount;

private:
    bool _isDirty = false;
};

/// A group of seats.
class EngineSeatPackage final : public EngineBuildable {
    REFLECTED(EngineSeatPackage, EngineBuildable);

public:
    const EngineSeatPackageInfo& SeatPackageInfo() const { return InfoAs<EngineSeatPackageInfo>(); }
    const std::vector<Ptr<EnginePassengerWaitingPoint>>& EngineWaitingPoints() const { return _seats; }
    /// Before it is registered.
    EnginePassengerWaitingPoint& AddSeat(Vector3 position, Quaternion rotation, std::string animation);
    void UpdateAccessibility() override;
    void Reset() override;

private:
    std::vector<Ptr<EnginePassengerWaitingPoint>> _seats;
};

}  // namespace paxhaven
