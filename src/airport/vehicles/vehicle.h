#pragma once

#include "airport/builder/buildable_placer.h"
#include "airport/vehicles/vehicle_interface.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class EngineVehicle;
class FocusableSceneObject;

/// A ground vehicle in the scene. It steps its engine twin, and shows what that does.
class Vehicle : public Behaviour, public IVehicle, public IWorldSelectable {
    REFLECTED(Vehicle, Behaviour);

public:
    EngineVehicle& Twin() const { return *_engineVehicle; }
    Ptr<IEngineVehicle> GetEngineVehicle() const final;
    const VehicleInfo& Info() const final { return *_info; }
    const std::string& VehicleId() const { return _vehicleId; }
    int VehicleIndex() const final { return _vehicleIndex; }
    /// Empty for the airport's own pushback truck.
    const Ref<VehicleDepot>& AssociatedVehicleDepot() const { return _depot; }
    const Ref<FocusableSceneObject>& Selectable() const { return _selectable; }
    VehicleRow Save() const final;

    void SetVehicleDepot(VehicleDepot& depot) final;
    void InitializeVehicle(const Ref<Transform>& parkingSpot, std::int64_t creationTime, const std::string& id) final;
    int AssignAgents(int count) final;
    void UpdatePositionIfNeeded() final;
    void SetVisible(bool visible) final;
    Ref<ServiceEquipment> GetServiceEquipment() const override;
    void SetServiceEquipment(const Ref<ServiceEquipment>&) override {}

    // What its bubble shows.
    std::string GetLevelInfo() const;
    virtual std::string GetFormattedCurrentLoadBubbleInfo() const;
    virtual float GetBubbleInfoGaugeFill() const { return 0; }
    bool TrySelectByTap(bool isInteriorView) final;

    /// A refusal tells the player why.
    virtual bool CanBeSold() const;
    void Sell();

protected:
    virtual Ptr<EngineVehicle> CreateTwin() const = 0;
    void OnStart() override;
    static bool Refuse(std::string_view key, std::string_view nameKey);

private:
    void OnCreate() final;
    void Update() final;
    void OnDestroy() final;
    void FollowTwin() const;
    void HideInsideZone();

    Ref<VehicleInfo> _info;
    Ref<FocusableSceneObject> _selectable;
    /// Its position and its scale are the box that is tested against the hiding zone.
    Ref<Transform> _vehicleHidingBoundsObject;

    Ptr<EngineVehicle> _engineVehicle;
    Ref<VehicleDepot> _depot;
    std::string _vehicleId;
    int _vehicleIndex = 0;
    bool _hidden = false;
};

/// One that a service building can employ.
class ServiceVehicle : public Vehicle {
    REFLECTED(ServiceVehicle, Vehicle);

public:
    Ref<ServiceEquipment> GetServiceEquipment() const final;
    void SetServiceEquipment(const Ref<ServiceEquipment>& building) final;
    bool Assigned() const { return static_cast<bool>(_assignedServiceEquipment); }
    bool AssignableTo(const ServiceEquipment& building) const {
        return !Assigned() || _assignedServiceEquipment.Get() == &building;
    }

    /// The load against its capacity; the Christmas cart shows it against the aircraft's gifts.
    std::string GetFormattedCurrentLoadBubbleInfo() const override;
    float GetBubbleInfoGaugeFill() const override;

private:
    /// Of TextIconSheet.
    virtual int GetRelatedServiceIcon() const = 0;

    Ref<ServiceEquipment> _assignedServiceEquipment;
};

}  // namespace paxhaven
