/*
 * Describes the ground vehicles that an airport can own: price, running cost, event and the
 * statistics for each level. VehicleInfo holds what they share, ServiceVehicleInfo adds the
 * service that a vehicle works for, and CartInfo adds a cut-off after the start of a flight. The
 * final classes do little more than fix their VehicleType, which leads to the upgrades, icon and
 * workplace. The free functions at the end answer questions that need the airport or other
 * configurations.
 */
#pragma once

#include <optional>

#include "app/config/equipment/vehicle_type.h"
#include "app/config/server_updatable_config.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/assets/assets.h"

namespace paxhaven {

class LiveEventData;
class Material;
class Service;
class Sprite;
// The statistics refer back to their vehicle, so each of the two headers declares the other's
// class instead of including it.
class VehicleUpgrade;

/// One kind of ground vehicle.
class VehicleInfo : public ServerUpdatableConfig {
    REFLECTED(VehicleInfo, ServerUpdatableConfig);

public:
    int RequiredAgentsCount() const { return _requiredAgentsCount; }
    const AssetReference<>& Template() const { return _template; }
    const std::string& TemplateName() const { return _templateName; }
    const Ref<Sprite>& ThumbnailSprite() const { return _thumbnailSprite; }
    // When true, the vehicle is available only while Event() is set and in progress.
    bool IsEventContent() const { return _isEventContent; }
    const Ref<LiveEventData>& Event() const { return _event; }
    std::int64_t BuyingPrice() const { return _buyPrice; }
    /// The statistics at each airport-wide level.
    const std::vector<Ref<VehicleUpgrade>>& Upgrades() const { return _upgrades; }

    // Each concrete class returns a constant. The daily repair cost uses it to find the bought
    // upgrades, so it must match the vehicle.
    virtual VehicleType GetVehicleType() const = 0;
    // The level is an index from zero into Upgrades(); at() throws std::out_of_range beyond the
    // last one.
    const Ref<VehicleUpgrade>& GetVehicleStats(int level) const { return _upgrades.at(level); }
    // The percentage is a fraction: 0.25 of a price of 2000 gives 500. Left at its default of
    // zero, the vehicle sells for nothing.
    int SellingPrice() const { return RoundToInt(_sellPercentage * static_cast<float>(_buyPrice)); }
    FinancialOperationCategory GetFinancialOperationCategory() const { return _financialOperationCategory; }
    /// With the daily costs of the levels bought for its kind.
    std::int64_t GetDailyRepairCost() const;

private:
    int _requiredAgentsCount = 0;
    AssetReference<> _template;
    std::string _templateName;
    Ref<Sprite> _thumbnailSprite;
    bool _isEventContent = false;
    Ref<LiveEventData> _event;
    std::int64_t _buyPrice = 0;
    // The configured part alone; GetDailyRepairCost() adds that of the upgrades.
    std::int64_t _dailyRepairCost = 0;
    float _sellPercentage = 0;
    FinancialOperationCategory _financialOperationCategory{};
    std::vector<Ref<VehicleUpgrade>> _upgrades;
};

// Still abstract, as it leaves the vehicle type open. Availability and workplace cost cast to this
// class to find the service.
class ServiceVehicleInfo : public VehicleInfo {
    REFLECTED(ServiceVehicleInfo, VehicleInfo);

public:
    const Ref<Service>& GetService() const { return _service; }
    std::int64_t AbortRefillXSecondsBeforeTaxiwayOut() const { return _abortRefillXSecondsBeforeTaxiwayOut; }

private:
    Ref<Service> _service;
    std::int64_t _abortRefillXSecondsBeforeTaxiwayOut = 0;
};

// Base of the luggage and Christmas carts. It inherits the cut-off before taxiway out and adds one
// counted from the start of the flight.
class CartInfo : public ServiceVehicleInfo {
    REFLECTED(CartInfo, ServiceVehicleInfo);

public:
    std::int64_t AbortServiceXSecondsAfterFlightStart() const { return _abortServiceXSecondsAfterFlightStart; }

private:
    std::int64_t _abortServiceXSecondsAfterFlightStart = 0;
};

class FuelTruckInfo final : public ServiceVehicleInfo {
    REFLECTED(FuelTruckInfo, ServiceVehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::FuelTruck; }
};

class CateringTruckInfo final : public ServiceVehicleInfo {
    REFLECTED(CateringTruckInfo, ServiceVehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::CateringTruck; }
};

class InspectionCarInfo final : public ServiceVehicleInfo {
    REFLECTED(InspectionCarInfo, ServiceVehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::InspectionCar; }
};

// Derives from VehicleInfo directly: it has no service, so no workplace cost is found for it.
class PushBackTruckInfo final : public VehicleInfo {
    REFLECTED(PushBackTruckInfo, VehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::PushBackTruck; }
};

// Has no service either; it is available only if an aircraft of an available haul type needs
// stairs.
class StairTruckInfo final : public VehicleInfo {
    REFLECTED(StairTruckInfo, VehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::StairTruck; }
};

class LuggageCartInfo final : public CartInfo {
    REFLECTED(LuggageCartInfo, CartInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::LuggageCart; }
};

// A service vehicle but not a cart, so it lacks the cut-off after the flight start, although it
// shares its icon with the luggage cart.
class BeltLoaderInfo final : public ServiceVehicleInfo {
    REFLECTED(BeltLoaderInfo, ServiceVehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::BeltLoader; }
};

class ChristmasCartInfo final : public CartInfo {
    REFLECTED(ChristmasCartInfo, CartInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::ChristmasCart; }
};

class CabinCleaningTruckInfo final : public ServiceVehicleInfo {
    REFLECTED(CabinCleaningTruckInfo, ServiceVehicleInfo);

public:
    VehicleType GetVehicleType() const override { return VehicleType::CabinCleaningTruck; }
};

// An asset that wraps a list of vehicles of mixed types; GetVehicleType() tells the entries apart.
class VehicleInfoListVariable final : public Asset {
    REFLECTED(VehicleInfoListVariable, Asset);

public:
    const std::vector<Ref<VehicleInfo>>& Items() const { return _items; }

private:
    std::vector<Ref<VehicleInfo>> _items;
};

/// The moving line from a truck to the place that it serves.
class TruckLineRendererInfo final : public ServerUpdatableConfig {
    REFLECTED(TruckLineRendererInfo, ServerUpdatableConfig);

public:
    const Ref<Material>& GetMaterial() const { return _material; }
    float Speed() const { return _speed; }
    Color GetColor() const { return _color; }

private:
    Ref<Material> _material;
    float _speed = 0;
    Color _color;
};

namespace VehicleInfoExtensions {
// Tests the service, the need for stairs and the event; one failure is enough for false.
bool IsAvailableInCurrentAirport(const VehicleInfo& vehicle);
/// What each vehicle of this kind adds to the daily cost of the service building that it is given to, from that
/// building's configuration; none for a kind that no service building takes.
std::optional<int> WorkplaceDailyCost(const VehicleInfo& vehicle);
}  // namespace VehicleInfoExtensions

namespace VehicleTypeExtensions {
// Null for None. Throws std::out_of_range for a value that is not in the enum.
Ref<Sprite> GetVehicleSprite(VehicleType type);
/// The key of the name of the service building that a vehicle of this type works for, or none.
const char* WorkplaceNameKey(VehicleType type);
}  // namespace VehicleTypeExtensions

}  // namespace paxhaven
