/*
 * Declares the concrete ramp vehicles, which differ in the simulation twin they create and in what
 * they show of it. Those derived from ServiceVehicle also name the icon of their service, while
 * the others derive straight from Vehicle. None holds data of its own, so a new kind needs a
 * CreateTwin, a REFLECT line in the .cpp and little else.
 */
#pragma once

#include "airport/vehicles/vehicle.h"

namespace paxhaven {

// Forward declarations are enough for references and Ptr results; the casts need the full types,
// so their bodies stay in the .cpp.
class EngineChristmasCart;
class EngineLuggageCart;
class EnginePushbackTruck;

class FuelTruck final : public ServiceVehicle {
    REFLECTED(FuelTruck, ServiceVehicle);

    Ptr<EngineVehicle> CreateTwin() const override;
    int GetRelatedServiceIcon() const override;
};

class CateringTruck final : public ServiceVehicle {
    REFLECTED(CateringTruck, ServiceVehicle);

    Ptr<EngineVehicle> CreateTwin() const override;
    int GetRelatedServiceIcon() const override;
};

class CabinCleaningTruck final : public ServiceVehicle {
    REFLECTED(CabinCleaningTruck, ServiceVehicle);

    Ptr<EngineVehicle> CreateTwin() const override;
    int GetRelatedServiceIcon() const override;
};

class InspectionCar final : public ServiceVehicle {
    REFLECTED(InspectionCar, ServiceVehicle);

    Ptr<EngineVehicle> CreateTwin() const override;
    int GetRelatedServiceIcon() const override;
};

class ChristmasCart final : public ServiceVehicle {
    REFLECTED(ChristmasCart, ServiceVehicle);

public:
    // The same object as Twin(), under its exact type, for callers that need the cart's load or
    // last aircraft.
    EngineChristmasCart& Cart() const;
    std::string GetFormattedCurrentLoadBubbleInfo() const final;
    float GetBubbleInfoGaugeFill() const final;

private:
    Ptr<EngineVehicle> CreateTwin() const override;
    int GetRelatedServiceIcon() const override;
    void OnStart() override;
    /// Of its current aircraft, or of the one whose gifts it carries; 0 without either.
    int GiftCount() const;
};

class BeltLoader final : public Vehicle {
    REFLECTED(BeltLoader, Vehicle);

    Ptr<EngineVehicle> CreateTwin() const override;
};

class StairTruck final : public Vehicle {
    REFLECTED(StairTruck, Vehicle);

public:
    /// The last one that has its agents cannot.
    bool CanBeSold() const override;

private:
    Ptr<EngineVehicle> CreateTwin() const override;
};

class PushbackTruck final : public Vehicle {
    REFLECTED(PushbackTruck, Vehicle);

public:
    // Gives the engine vehicle under the type that CreateTwin makes.
    Ptr<EnginePushbackTruck> GetEnginePushbackTruck() const;

private:
    Ptr<EngineVehicle> CreateTwin() const override;
    void OnStart() override;
};

// Unlike the Christmas cart, it counts by its current aircraft alone, so its total falls to 0 as
// soon as that aircraft is gone.
class LuggageCart final : public Vehicle {
    REFLECTED(LuggageCart, Vehicle);

public:
    EngineLuggageCart& Cart() const;
    std::string GetFormattedCurrentLoadBubbleInfo() const override;
    float GetBubbleInfoGaugeFill() const override;

private:
    Ptr<EngineVehicle> CreateTwin() const override;
    void OnStart() override;
    /// 0 without an aircraft.
    int LuggageCount() const;
};

}  // namespace paxhaven
