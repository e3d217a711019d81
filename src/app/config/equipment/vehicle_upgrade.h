#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class VehicleInfo;

// The depot's screens show a figure only if the statistics implement its interface.

class IVehicleSpeedUpgrade {
public:
    virtual ~IVehicleSpeedUpgrade() = default;
    virtual float Speed() const = 0;
};

class IVehicleCapacityUpgrade {
public:
    virtual ~IVehicleCapacityUpgrade() = default;
    virtual int Capacity() const = 0;
};

class IVehicleFlowSpeedUpgrade {
public:
    virtual ~IVehicleFlowSpeedUpgrade() = default;
    /// Units in a second.
    virtual float FlowSpeed() const = 0;
};

/// The statistics of one kind of vehicle at one airport-wide level.
class VehicleUpgrade : public ServerUpdatableConfig {
    REFLECTED(VehicleUpgrade, ServerUpdatableConfig);

public:
    const Ref<VehicleInfo>& GetVehicleInfo() const { return _vehicleInfo; }
    /// In metres per second.
    float Speed() const { return _speed; }

private:
    Ref<VehicleInfo> _vehicleInfo;
    float _speed = 0;
};

/// Of a truck that carries a load between its building and the aircraft.
class SupplyTruckUpgrade : public VehicleUpgrade, public IVehicleCapacityUpgrade, public IVehicleFlowSpeedUpgrade {
    REFLECTED(SupplyTruckUpgrade, VehicleUpgrade);

public:
    int Capacity() const override { return _capacity; }
    float FlowSpeed() const override { return _flowSpeed; }

private:
    int _capacity = 0;
    float _flowSpeed = 0;
};

/// Of a vehicle that is judged by its speed.
class RampVehicleUpgrade : public VehicleUpgrade, public IVehicleSpeedUpgrade {
    REFLECTED(RampVehicleUpgrade, VehicleUpgrade);

public:
    float Speed() const final { return VehicleUpgrade::Speed(); }
};

/// Of a cart that loads at the ramp and under the terminal.
class CartUpgrade : public RampVehicleUpgrade, public IVehicleFlowSpeedUpgrade {
    REFLECTED(CartUpgrade, RampVehicleUpgrade);

public:
    float FlowSpeed() const override { return _flowSpeed; }
    float FlowSpeedUnderAirport() const { return _flowSpeedUnderAirport; }

private:
    float _flowSpeed = 0;
    float _flowSpeedUnderAirport = 0;
};

class FuelTruckUpgrade final : public SupplyTruckUpgrade {
    REFLECTED(FuelTruckUpgrade, SupplyTruckUpgrade);
};

class CateringTruckUpgrade final : public SupplyTruckUpgrade {
    REFLECTED(CateringTruckUpgrade, SupplyTruckUpgrade);
};

class InspectionCarUpgrade final : public SupplyTruckUpgrade {
    REFLECTED(InspectionCarUpgrade, SupplyTruckUpgrade);
};

class CabinCleaningTruckUpgrade final : public SupplyTruckUpgrade {
    REFLECTED(CabinCleaningTruckUpgrade, SupplyTruckUpgrade);
};

class LuggageCartUpgrade final : public CartUpgrade {
    REFLECTED(LuggageCartUpgrade, CartUpgrade);
};

class ChristmasCartUpgrade final : public CartUpgrade {
    REFLECTED(ChristmasCartUpgrade, CartUpgrade);
};

class BeltLoaderUpgrade final : public RampVehicleUpgrade {
    REFLECTED(BeltLoaderUpgrade, RampVehicleUpgrade);
};

class PushbackTruckUpgrade final : public RampVehicleUpgrade {
    REFLECTED(PushbackTruckUpgrade, RampVehicleUpgrade);
};

class StairTruckUpgrade final : public RampVehicleUpgrade {
    REFLECTED(StairTruckUpgrade, RampVehicleUpgrade);
};

}  // namespace paxhaven
