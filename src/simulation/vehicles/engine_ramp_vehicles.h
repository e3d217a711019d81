#pragma once

#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven {

/// Drives to an aircraft and waits there, until whoever called it sets it to work and then lets it go.
class EngineRampVehicle : public EngineVehicle {
public:
    void StartProcess() override;
    /// Takes the aircraft on, and sets off unless it is busy.
    void StartProcess(std::int64_t now, const Ptr<IEngineAircraft>& aircraft);
    void StartActionAtRamp();
    /// It goes on to its next aircraft, or home.
    virtual void EndActionAtRamp();
    /// Forgets an aircraft that needs it no more, wherever that is in its queue.
    void Release(const IEngineAircraft& aircraft);

    /// The catch-up's forms of StartProcess and EndActionAtRamp.
    virtual void LightSimulateCall(std::int64_t now, std::int64_t requestTime, const Ptr<IEngineAircraft>& aircraft);
    virtual void LightSimulateLeave(std::int64_t now, std::int64_t endTime);

    /// These two are of the last call in a catch-up.
    std::int64_t CallTime = 0, ArrivalAtRampTime = 0;
    /// For the aircraft: its request lay beyond the end of the catch-up.
    bool IsQueued = false;

protected:
    void Wait(float deltaTime) override;
    void ActionAtRamp(float deltaTime) override;

private:
    virtual SimulationReservationReason ReservationReason(const IEngineAircraft& aircraft) const = 0;
    VehicleStatus ArrivedAtRampStatus() const final { return VehicleStatus::Waiting; }
};

class EngineStairTruck final : public EngineRampVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::StairTruck; }
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const override;

private:
    SimulationReservationReason ReservationReason(const IEngineAircraft& aircraft) const override;
};

/// The luggage cart sets it to work and lets it go. While it serves an aircraft, it is that aircraft's BeltLoader.
class EngineBeltLoader final : public EngineRampVehicle {
public:
    using EngineRampVehicle::StartProcess;

    VehicleType GetVehicleType() const override { return VehicleType::BeltLoader; }
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const override;
    void StartProcess() override;
    void EndActionAtRamp() override;
    void LightSimulateCall(std::int64_t now, std::int64_t requestTime, const Ptr<IEngineAircraft>& aircraft) override;
    void LightSimulateLeave(std::int64_t now, std::int64_t endTime) override;

private:
    SimulationReservationReason ReservationReason(const IEngineAircraft&) const override {
        return SimulationReservationReason::BeltLoader;
    }
    Ptr<EngineBeltLoader> Self() { return std::static_pointer_cast<EngineBeltLoader>(shared_from_this()); }
};

/// While it pushes, its view moves it along the ramp's curve.
class EnginePushbackTruck final : public EngineRampVehicle {
public:
    enum class SimulationResultState { GoingToRamp, DoingPushback, PushbackFinished };

    VehicleType GetVehicleType() const override { return VehicleType::PushBackTruck; }
    std::int64_t TimeForTheoreticalFullProcess(const IEngineAircraft& aircraft) const override;
    void StartPushback() { StartActionAtRamp(); }
    void EndPushback() { EndActionAtRamp(); }

    void SimulateCall(std::int64_t now, std::int64_t requestTime, const Ptr<IEngineAircraft>& aircraft) {
        LightSimulateCall(now, requestTime, aircraft);
    }
    /// Books the pushback, and leaves if that is over.
    SimulationResultState Simulate(std::int64_t now, const IEngineAircraft& aircraft, std::int64_t duration);

    /// The airport's own truck, which needs no agents.
    bool IsDefaultPushback = false;
    /// The aircraft sets the first before Simulate, which sets the others.
    std::int64_t MinimumPushbackTime = 0, PushbackStartTime = 0, PushbackEndTime = 0;

private:
    SimulationReservationReason ReservationReason(const IEngineAircraft&) const override {
        return SimulationReservationReason::PushbackTruck;
    }
    Vector3 GetHookPoint(const IEngineAircraft& aircraft) const override;
    std::optional<Quaternion> RotationAtRamp() const override;
};

}  // namespace paxhaven
