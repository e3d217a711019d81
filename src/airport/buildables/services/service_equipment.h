#pragma once

#include "airport/buildables/equipment.h"
#include "app/config/equipment/vehicle_type.h"

namespace paxhaven {

class EngineServiceEquipment;
class EngineVehicleActionPoint;
class EngineVehicleLevel;
class IVehicle;

/// Marks where a vehicle loads at its building, and where the next ones wait.
class ActionPoint final : public Component {
    REFLECTED(ActionPoint, Component);

public:
    /// It is brought to where the marks are now.
    const Ptr<EngineVehicleActionPoint>& UpdateEnginePosition();

private:
    std::vector<Ref<Transform>> _waitingPoints;
    Ptr<EngineVehicleActionPoint> _engineVehicleActionPoint;
};

/// A building that borrows vehicles of one kind from the depots, and sends them to aircraft. They load at the
/// ActionPoints below it.
class ServiceEquipment : public Equipment {
    REFLECTED(ServiceEquipment, Equipment);

public:
    /// What tells the five kinds apart.
    struct Trade {
        VehicleType Vehicle;
        const char* ServiceId;
        const char* CantCloseLocalizedKey;
    };

    EngineServiceEquipment& Twin() const;
    virtual Trade GetTrade() const = 0;
    /// The airport-wide level of its kind of vehicle.
    EngineVehicleLevel& EngineTruckLevel() const;
    int MaxTrucks() const;
    int AssignedVehicleCount() const;
    Observable<int> OnAssignedVehicleCountChanged() const;
    /// It gets fewer when the depots have too few that are free.
    void SetAssignedTruckCount(int count);
    /// All that it can have, or none.
    void ActivateTrucks(bool activate);
    /// The vehicle calls these two.
    void AddVehicle(const IVehicle& vehicle);
    void RemoveVehicle(const IVehicle& vehicle);

    bool FlightRequiringServicePlanned() const;
    /// A planned flight needs it, and it has no vehicle.
    bool LacksTruck() const;

    void AddToGameEngine() override;
    void RemoveFromGameEngine() override;
    void SetEngineEquipmentPositionAndRotation() final;
    bool TrySetClosed(bool closed, std::int64_t toggleDate) final;
    bool HasBusyTruck() const;
    void Unstash() override;

protected:
    /// What they subscribe goes into `_whileWorking`.
    virtual void SubscribeActionsOnGameReady();
    virtual void SubscribeActionsOnFlightListChanged() { VerifyTruckAssignment(); }

    CompositeDisposable _whileWorking;

private:
    void AddVehicleFromDepot();
    void RemoveVehicleFromDepot();
    void SaveAssignedTruckCount() const;
    void VerifyTruckAssignment();
};

}  // namespace paxhaven
