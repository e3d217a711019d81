/*
 * Describes the services that a flight can ask for. The base class holds the icon name and the
 * translation keys and computes the requirement, while each subclass fixes its type and text icon
 * and, where it keeps stock, adds the settings of its storage. Two further records hold prices and
 * order durations, which apply to a service as a whole. The classes offer getters and no setters,
 * so their values come from the reflected configuration.
 */
#pragma once

#include "app/config/server_updatable_config.h"

namespace paxhaven {

class AircraftModel;
class CapacityInfo;
class ItemProductionInfo;
class Sprite;

// The values are separate bits, so that types can be combined: fuel and catering together are 2 +
// 4 = 6. A new type needs the next free power of two.
FLAGS_ENUM(ServiceType, None = 0, Fuel = 2, Catering = 4, Inspection = 8, Luggage = 16, ChristmasFactoryElvish = 32,
           ChristmasFactorySanta = 64, CabinCleaning = 128);

/// Something that the airport does for a parked aircraft.
class Service : public ServerUpdatableConfig {
    REFLECTED(Service, ServerUpdatableConfig);

public:
    // The requirement does not follow from this type. GetServiceRequirement goes by Id(), so a new
    // subclass also needs a branch there, or its requirement is 0 with a logged error.
    virtual ServiceType Type() const = 0;
    /// Its picture inside a text.
    virtual int IconAtlasKey() const = 0;
    // GetWarning does not consult this: it translates the stored key whatever the answer is.
    virtual bool HasWarning() const { return false; }

    Ref<Sprite> GetIcon() const;
    std::string GetServiceName() const;
    std::string GetWarning() const;
    /// How much of it one flight needs. A friendlier airline asks for more.
    int GetServiceRequirement(const AircraftModel& model, int relationship) const;
    // Takes its number from GetServiceRequirement, so the text agrees with that method for the
    // same model and relationship.
    std::string GetRequirementText(const AircraftModel& model, int relationship) const;

private:
    // The name of a sprite, resolved by GetIcon. It is separate from IconAtlasKey, which picks the
    // picture used within a text.
    std::string _associatedIcon;
    // This and the warning are translation keys, looked up when the text is requested.
    std::string _nameKey;
    std::string _warningKey;
};

class FuelService final : public Service {
    REFLECTED(FuelService, Service);

public:
    ServiceType Type() const override { return ServiceType::Fuel; }
    int IconAtlasKey() const override { return 3; }
    // Static because the price comes from the order delivery manager's fuel settings and not from
    // a field of this class.
    static int FuelPricePerDrop();
};

class CateringService final : public Service {
    REFLECTED(CateringService, Service);

public:
    const Ref<CapacityInfo>& CateringCapacity() const { return _capacity; }
    const Ref<ItemProductionInfo>& ProductionInfo() const { return _productionInfo; }
    int StartingMeals() const { return _startingMeals; }
    /// The daily cost of each unit of capacity.
    float StorageCostMultiplier() const { return _storageCostMultiplier; }

    ServiceType Type() const override { return ServiceType::Catering; }
    int IconAtlasKey() const override { return 8; }

private:
    Ref<CapacityInfo> _capacity;
    Ref<ItemProductionInfo> _productionInfo;
    int _startingMeals = 0;
    float _storageCostMultiplier = 0;
};

// Has no storage or starting stock of its own. The amount that a flight needs is the
// InspectionDataAmount of its aircraft type.
class InspectionService final : public Service {
    REFLECTED(InspectionService, Service);

public:
    ServiceType Type() const override { return ServiceType::Inspection; }
    int IconAtlasKey() const override { return 14; }
};

class LuggageService final : public Service {
    REFLECTED(LuggageService, Service);

public:
    ServiceType Type() const override { return ServiceType::Luggage; }
    int IconAtlasKey() const override { return 38; }
};

// Shares the requirement formula and the text icon with ChristmasServiceSanta, but only this one
// has a capacity and a starting stock of gifts.
class ChristmasServiceElvish final : public Service {
    REFLECTED(ChristmasServiceElvish, Service);

public:
    const Ref<CapacityInfo>& GiftCapacity() const { return _capacity; }
    int StartingGifts() const { return _startingGifts; }
    float StorageCostMultiplier() const { return _storageCostMultiplier; }

    ServiceType Type() const override { return ServiceType::ChristmasFactoryElvish; }
    int IconAtlasKey() const override { return 41; }

private:
    Ref<CapacityInfo> _capacity;
    int _startingGifts = 0;
    float _storageCostMultiplier = 0;
};

class ChristmasServiceSanta final : public Service {
    REFLECTED(ChristmasServiceSanta, Service);

public:
    ServiceType Type() const override { return ServiceType::ChristmasFactorySanta; }
    // The same key as in ChristmasServiceElvish, so the two look alike within a text; Type and Id
    // still tell them apart.
    int IconAtlasKey() const override { return 41; }
};

class CabinCleaningService final : public Service {
    REFLECTED(CabinCleaningService, Service);

public:
    // The storage of the service. What one flight needs is a different figure, the GarbageCapacity
    // of its AircraftModel.
    const Ref<CapacityInfo>& GarbageCapacity() const { return _capacity; }
    const Ref<ItemProductionInfo>& ProductionInfo() const { return _productionInfo; }
    float StorageCostMultiplier() const { return _storageCostMultiplier; }

    ServiceType Type() const override { return ServiceType::CabinCleaning; }
    int IconAtlasKey() const override { return 59; }
    // Comes from the order delivery manager's cabin cleaning settings, so no service object is
    // needed to ask for it.
    static int GarbageCleanPricePerUnit();

private:
    Ref<CapacityInfo> _capacity;
    Ref<ItemProductionInfo> _productionInfo;
    float _storageCostMultiplier = 0;
};

class FuelServiceGlobalInfo final : public ServerUpdatableConfig {
    REFLECTED(FuelServiceGlobalInfo, ServerUpdatableConfig);

public:
    int RefuelPricePerFuelUnit() const { return _refuelPricePerFuelUnit; }
    int FuelIncreaseOnOrder() const { return _fuelIncreaseOnOrder; }
    // Whole seconds in 64 bits: an order of two hours is 7200.
    std::int64_t OrderDurationInSeconds() const { return _orderDurationInSeconds; }

private:
    int _refuelPricePerFuelUnit = 0;
    int _fuelIncreaseOnOrder = 0;
    std::int64_t _orderDurationInSeconds = 0;
};

class CabinCleaningServiceGlobalInfo final : public ServerUpdatableConfig {
    REFLECTED(CabinCleaningServiceGlobalInfo, ServerUpdatableConfig);

public:
    int PricePerGarbageUnit() const { return _pricePerGarbageUnit; }
    std::int64_t OrderDurationInSeconds() const { return _orderDurationInSeconds; }

private:
    int _pricePerGarbageUnit = 0;
    std::int64_t _orderDurationInSeconds = 0;
};

}  // namespace paxhaven
