#include "simulation/equipment/engine_pavements.h"

#include "engine/scene/transform.h"
#include "foundation/helpers/geometry/bezier_curve.h"

namespace paxhaven {

REFLECT(EnginePavement);
REFLECT(EngineRunway);
REFLECT(EngineTaxiway);
REFLECT(EngineGenericRamp, _aircraftPathCurve, _pushbackCurve, _fuelHookPoint, _isOnTaxilane);
REFLECT(EngineRamp, _cateringHookPoint, _inspectionHookPoint, _luggageCartHookPoint, _beltLoaderHookPoint,
        _stairTruckHookPoint, _cabinCleaningHookPoint, _pushbackHookPoint, _outsideWarpPoint, _insideWarpPoint);
REFLECT(EngineGeneralAviationRamp);

void EnginePavement::CreateUpgrades() {
    _asphalt = AddUpgrade<EngineEquipmentAsphalt>(InfoAs<PavementInfo>().GetAsphaltInfo());
    _wearReduction = AddUpgrade<EngineEquipmentWearReduction>(InfoAs<PavementInfo>().GetWearReductionInfo());
}

void EngineRunway::CreateUpgrades() {
    EnginePavement::CreateUpgrades();
    _haulTypeCompatibility =
        AddUpgrade<EngineEquipmentHaulTypeCompatibility>(InfoAs<EngineRunwayInfo>().HaulTypeCompatibility());
}

void EngineTaxiway::CreateUpgrades() {
    EnginePavement::CreateUpgrades();
    _roadMarkings = AddUpgrade<EngineTaxiwayRoadMarkings>(InfoAs<TaxiwayInfo>().GetRoadMarkingsInfo());
}

void EngineGenericRamp::AdjustParkingCurve(Vector3 origin) {
    const float before = glm::distance(_aircraftPathCurve->GetPoint(0), origin);
    _aircraftPathCurve->Reverse();
    if (before <= glm::distance(_aircraftPathCurve->GetPoint(0), origin)) _aircraftPathCurve->Reverse();
}

void EngineGenericRamp::AdjustPushbackCurve(Vector3 direction) {
    const float before = glm::distance(_pushbackCurve->GetPoint(1), direction);
    _pushbackCurve->Reverse();
    if (before >= glm::distance(_pushbackCurve->GetPoint(1), direction)) _pushbackCurve->Reverse();
}

Vector3 EngineGenericRamp::FuelHookPoint() const {
    return _fuelHookPoint->Position();
}
Vector3 EngineRamp::CateringHookPoint() const {
    return _cateringHookPoint->Position();
}
Vector3 EngineRamp::InspectionHookPoint() const {
    return _inspectionHookPoint->Position();
}
Vector3 EngineRamp::LuggageCartHookPoint() const {
    return _luggageCartHookPoint->Position();
}
Vector3 EngineRamp::BeltLoaderHookPoint() const {
    return _beltLoaderHookPoint->Position();
}
Vector3 EngineRamp::StairTruckHookPoint() const {
    return _stairTruckHookPoint->Position();
}
Vector3 EngineRamp::CabinCleaningHookPoint() const {
    return _cabinCleaningHookPoint->Position();
}

FinancialOperationId EngineRamp::GetDailyCostId() const {
    constexpr std::array kByHaul = {FinancialOperationId::ShortHaulRampCosts, FinancialOperationId::MediumHaulRampCosts,
                                    FinancialOperationId::LongHaulRampCosts};
    return kByHaul.at(static_cast<std::size_t>(GetHaulType()));
}

}  // namespace paxhaven
