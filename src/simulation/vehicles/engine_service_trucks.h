#pragma once

#include "simulation/vehicles/engine_service_vehicle.h"

#include "engine/reactive/subject.h"

namespace paxhaven {

class EngineChristmasFactory;

class EngineFuelTruck final : public RefillingAtServiceEngineVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::FuelTruck; }
    std::string_view GetVehicleServiceType() const override;

private:
    ServiceRecord Record() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::FuelServiceRevenues; }
    float FullPrice() const override;
    SimulationReservationReason ReservationReason() const override { return SimulationReservationReason::FuelTruck; }
    Quaternion RotationAtServiceBuilding() const override;
    void UpdateBuildingInSave() const override;
    std::int64_t& ProcessStartTime() const override;
    std::int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const override;
    float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const override;
};

class EngineCateringTruck final : public RefillingAtServiceEngineVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::CateringTruck; }
    std::string_view GetVehicleServiceType() const override;

private:
    ServiceRecord Record() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::CateringServiceRevenues; }
    float FullPrice() const override;
    SimulationReservationReason ReservationReason() const override {
        return SimulationReservationReason::CateringTruck;
    }
    void UpdateBuildingInSave() const override;
    std::int64_t& ProcessStartTime() const override;
    std::int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& row) const override;
    float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const override;
};

class EngineCabinCleaningTruck final : public RefillingAtAircraftEngineVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::CabinCleaningTruck; }
    std::string_view GetVehicleServiceType() const override;
    /// The flight whose garbage it carries, which may have left its queue.
    const std::string& LastAircraftId() const { return _lastAircraftId; }

private:
    void OnCurrentAircraftSet(const IEngineAircraft& aircraft) override;
    ServiceRecord Record() const override;
    FinancialOperationId ServiceRevenuesId() const override {
        return FinancialOperationId::CabinCleaningServiceRevenues;
    }
    float FullPrice() const override;
    SimulationReservationReason ReservationReason() const override {
        return SimulationReservationReason::CabinCleaningTruck;
    }
    void UpdateBuildingInSave() const override;
    void HandToBuilding(float amount) const override;
    std::int64_t EarliestStartAtRamp(std::int64_t arrival) const override;
    float GetSimulationAlreadyGivenQuantity(const CurrentFlightStateRow& row) const override;

    std::string _lastAircraftId;
};

class EngineInspectionCar final : public RefillingAtAircraftEngineVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::InspectionCar; }
    std::string_view GetVehicleServiceType() const override;

private:
    ServiceRecord Record() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::InspectionServiceRevenues; }
    float FullPrice() const override;
    SimulationReservationReason ReservationReason() const override {
        return SimulationReservationReason::InspectionCar;
    }
};

ENUM(ChristmasCartTask, Elvish, Santa);

/// Works either way, chosen for each aircraft: as an elf it collects the aircraft's gifts and unloads them into its
/// factory; as Santa it loads gifts from the factory's stock, waits for the aircraft to disembark, and delivers them.
/// It is paid in the gifts' own currency.
class EngineChristmasCart final : public EngineServiceVehicle {
public:
    /// Enough for any aircraft.
    static constexpr int kCapacity = 999999;

    VehicleType GetVehicleType() const override { return VehicleType::ChristmasCart; }
    std::string_view GetVehicleServiceType() const override;
    int Capacity() const override { return kCapacity; }
    ChristmasCartTask CurrentTask() const { return _currentTask; }
    /// The aircraft of the service in progress, which may have left its queue.
    const Ptr<CommercialEngineAircraft>& LastAircraft() const { return _lastAircraft; }
    /// The load, rounded down, whenever it changes in game; 0 when a task ends short.
    Observable<int> OnLoadChanged() const { return _onLoadChanged; }

    void Reset() override;
    /// Restarts its cycle for the head of its queue, even while it is busy.
    void StartProcess() override;
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft&) const override { return 0; }

private:
    int AircraftCapacity(const IEngineAircraft& aircraft) const override;
    ServiceRecord Record() const override;
    FinancialOperationId ServiceRevenuesId() const override { return FinancialOperationId::ChristmasServiceRevenues; }
    CurrencyType EarnedCurrencyType() const override;
    float FullPrice() const override;
    SimulationReservationReason ReservationReason() const override {
        return SimulationReservationReason::ChristmasCart;
    }
    void UpdateBuildingInSave() const override;
    EngineChristmasFactory& Factory() const;
    /// Takes at most that much from the factory's stock, and gives what it took; a negative amount gives gifts back.
    float RefillVehicle(float amount) const override;
    void SetLoad(float load);
    float GiftCount() const;
    bool GiftsFinished() const;

    void CheckIfNeedsToBeUsed() override;
    void ActionAtRamp(float deltaTime) override;
    void EndElvishLoadingAtAircraft(std::string_view failureReason);
    void StartActionAtServiceBuilding() override {}
    void ActionAtServiceBuilding(float deltaTime) override;
    void EndOfLoadingAtServiceBuilding();
    void EndOfUnloadingAtServiceBuilding();
    void EndOfTask(std::string_view failureReason);

    // engine_christmas_cart_catch_up.cpp
    void SimulationAfterStart(const Replay& replay, std::int64_t start) override;
    void SimulationElvishAfterStart(const Replay& replay, std::int64_t start);
    std::int64_t EarliestStartAtRamp(std::int64_t arrival) const override;
    float GetSimulationAlreadyGivenQuantity(const CurrentFlightStateRow& row) const override;
    void HandToBuilding(float amount) const override;
    float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& row) const override;
    void SimulationWaitForAircraftDisembarkationAndThenGoToRamp() override;
    /// Without pay: the catch-up's way out of a service that falls short.
    void AbortVehicleRefill(std::int64_t time, std::string_view failureReason) override;

    ChristmasCartTask _currentTask = ChristmasCartTask::Elvish;
    Ptr<CommercialEngineAircraft> _lastAircraft;
    Subject<int> _onLoadChanged;
};

}  // namespace paxhaven
