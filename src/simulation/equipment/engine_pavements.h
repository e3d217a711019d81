#pragma once

#include "airlines/flights/ramp_planning.h"
#include "app/config/equipment/airside_infos.h"
#include "simulation/equipment/engine_equipment.h"

namespace paxhaven {

class BezierCurve;
class EngineBoardingDesk;

/// What aircraft roll on, and so wear out.
class EnginePavement : public EngineEquipment {
    REFLECTED(EnginePavement, EngineEquipment);

public:
    const Ptr<EngineEquipmentAsphalt>& Asphalt() const { return _asphalt; }
    const Ptr<EngineEquipmentWearReduction>& WearReduction() const { return _wearReduction; }
    int GetMaxWearResistance() const final {
        return EngineEquipment::GetMaxWearResistance() + _asphalt->GetResistanceBonus();
    }
    float WearReductionValue() const final { return _wearReduction->GetReductionPercentage(); }

protected:
    void CreateUpgrades() override;

private:
    Ptr<EngineEquipmentAsphalt> _asphalt;
    Ptr<EngineEquipmentWearReduction> _wearReduction;
};

class EngineRunway final : public EnginePavement {
    REFLECTED(EngineRunway, EnginePavement);

public:
    const Ptr<EngineEquipmentHaulTypeCompatibility>& HaulTypeCompatibility() const { return _haulTypeCompatibility; }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::RunwayCosts; }
    // TODO(aircraft): its landing and take-off points, its reservations and its cache of paths.

private:
    void CreateUpgrades() override;

    Ptr<EngineEquipmentHaulTypeCompatibility> _haulTypeCompatibility;
};

class EngineTaxiway final : public EnginePavement {
    REFLECTED(EngineTaxiway, EnginePavement);

public:
    const Ptr<EngineTaxiwayRoadMarkings>& RoadMarkings() const { return _roadMarkings; }
    bool ExpansionIsUnlocked(const std::string& name) const { return UnlockedExpansions.Contains(name); }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::TaxiwayCosts; }
    // TODO(apron): its taxilanes, and the speed of aircraft on it.

    ReactiveCollection<std::string> UnlockedExpansions;

private:
    void CreateUpgrades() override;

    Ptr<EngineTaxiwayRoadMarkings> _roadMarkings;
};

/// A stand for one aircraft.
class EngineGenericRamp : public EnginePavement {
    REFLECTED(EngineGenericRamp, EnginePavement);

public:
    const Ref<BezierCurve>& AircraftPathCurve() const { return _aircraftPathCurve; }
    const Ref<BezierCurve>& PushbackCurve() const { return _pushbackCurve; }
    /// Makes the parking curve start at the end that is nearer to the arriving aircraft.
    void AdjustParkingCurve(Vector3 origin);
    /// Makes the pushback curve end on the side that is farther from where the aircraft will taxi to.
    void AdjustPushbackCurve(Vector3 direction);

    Vector3 FuelHookPoint() const;
    bool IsOnTaxilane() const { return _isOnTaxilane; }
    void SetSnappedToTaxilane(bool isOnTaxilane) { _isOnTaxilane = isOnTaxilane; }
    // TODO(apron): ApronChunk and InitApronChunk; a reset clears the aircraft that the chunk tracks.

private:
    Ref<BezierCurve> _aircraftPathCurve, _pushbackCurve;
    Ref<Transform> _fuelHookPoint;
    bool _isOnTaxilane = false;
};

class EngineRamp final : public EngineGenericRamp {
    REFLECTED(EngineRamp, EngineGenericRamp);

public:
    HaulType GetHaulType() const { return InfoAs<RampInfo>().GetHaulType(); }
    FinancialOperationId GetDailyCostId() const override;

    Vector3 CateringHookPoint() const;
    Vector3 InspectionHookPoint() const;
    Vector3 LuggageCartHookPoint() const;
    Vector3 BeltLoaderHookPoint() const;
    Vector3 StairTruckHookPoint() const;
    Vector3 CabinCleaningHookPoint() const;
    const Ref<Transform>& PushbackHookPoint() const { return _pushbackHookPoint; }
    /// Passengers pass between these two on their way between the aircraft and the terminal.
    const Ref<Transform>& OutsideWarpPoint() const { return _outsideWarpPoint; }
    const Ref<Transform>& InsideWarpPoint() const { return _insideWarpPoint; }

    const std::vector<Ptr<EngineBoardingDesk>>& BoardingDesks() const { return _boardingDesks; }
    void InitEngineBoardingDesks(std::vector<Ptr<EngineBoardingDesk>> desks) { _boardingDesks = std::move(desks); }
    void AddBoardingDesk(Ptr<EngineBoardingDesk> desk) { _boardingDesks.push_back(std::move(desk)); }
    void RemoveBoardingDesk(const Ptr<EngineBoardingDesk>& desk) { std::erase(_boardingDesks, desk); }
    RampPlanning Planning;

private:
    Ref<Transform> _cateringHookPoint, _inspectionHookPoint, _luggageCartHookPoint, _beltLoaderHookPoint;
    Ref<Transform> _stairTruckHookPoint, _cabinCleaningHookPoint, _pushbackHookPoint;
    Ref<Transform> _outsideWarpPoint, _insideWarpPoint;
    std::vector<Ptr<EngineBoardingDesk>> _boardingDesks;
};

class EngineGeneralAviationRamp final : public EngineGenericRamp {
    REFLECTED(EngineGeneralAviationRamp, EngineGenericRamp);

public:
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::GeneralAviationRampCosts; }
    // TODO(aircraft): its flights of light aircraft.
};

}  // namespace paxhaven
