#pragma once

#include "simulation/vehicles/engine_service_vehicle.h"

namespace paxhaven {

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

// TODO(live-events): EngineChristmasCart with its view, and SimulationEngine::GetAllUsableChristmasCarts.

}  // namespace paxhaven
