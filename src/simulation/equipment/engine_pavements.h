#pragma once

#include <set>

#include "airlines/flights/ramp_planning.h"
#include "app/config/equipment/airside_infos.h"
#include "simulation/core/simulation_reservation.h"
#include "simulation/equipment/engine_equipment.h"

namespace paxhaven {

class ApronChunkNavigation;
class BezierCurve;
class EngineBoardingDesk;
class EngineRunwayConnectors;
class EngineTaxiwayOverride;
struct FlightRow;
class GeneralAviationAircraftModel;
class GeneralAviationFlight;
class IEngineAircraft;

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
    /// An airport has one.
    static Ptr<EngineRunway> First();

    const Ptr<EngineEquipmentHaulTypeCompatibility>& HaulTypeCompatibility() const { return _haulTypeCompatibility; }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::RunwayCosts; }
    void Reset() override;

    // As the airport's EngineRunwayConnectors have them, at its present length.
    Ptr<ApronChunkNavigation> DefaultStart() const;
    Ptr<ApronChunkNavigation> GetClosestExit(Vector3 destination, HaulType haul) const;
    Ptr<ApronChunkNavigation> GetClosestEnter(HaulType haul, Vector3 position) const;
    Vector3 GetEnteringPositionFromLanding(HaulType haul) const;
    Vector3 GetExitingPositionToTakeOff(HaulType haul) const;

    void TagAsUsed(std::int64_t currentTime, std::int64_t duration);
    /// For the catch-up.
    void AddRunwayReservation(std::int64_t fromTime, std::int64_t duration, std::string flightId);
    /// Books it until it is next free, and for nothing else.
    void ClearRunwayReservations() { SimulationReservations = {{.ToTime = NextTimeItIsAvailable}}; }

    /// A game time.
    std::int64_t NextTimeItIsAvailable = 0;
    /// In the order of their starts.
    std::vector<SimulationReservation> SimulationReservations;

private:
    void CreateUpgrades() override;

    const EngineRunwayConnectors& Connectors() const;

    Ptr<EngineEquipmentHaulTypeCompatibility> _haulTypeCompatibility;
    mutable Ref<EngineRunwayConnectors> _engineRunwayConnectors;
};

class EngineTaxiway final : public EnginePavement {
    REFLECTED(EngineTaxiway, EnginePavement);

public:
    /// An airport has one.
    static Ptr<EngineTaxiway> First();

    const Ptr<EngineTaxiwayRoadMarkings>& RoadMarkings() const { return _roadMarkings; }
    bool ExpansionIsUnlocked(const std::string& name) const { return UnlockedExpansions.Contains(name); }
    FinancialOperationId GetDailyCostId() const override { return FinancialOperationId::TaxiwayCosts; }
    void Reset() override;
    /// Wear slows aircraft down; upgrades speed them up.
    float GetTaxiwaySpeed(float aircraftTaxiwaySpeed, std::int64_t date) const;

    const EngineTaxiwayOverride& Rules() const;
    bool CanUseTaxilaneIn() const { return _movingOnTaxilaneOut.empty(); }
    bool CanUseTaxilaneOut() const { return _movingOnTaxilaneIn.empty(); }
    /// These four give false, and log an error, when they changed nothing: a caller that may repeat itself asks first.
    /// An aircraft must leave before it is destroyed.
    bool TryAddToTaxilaneIn(const IEngineAircraft& aircraft);
    bool TryAddToTaxilaneOut(const IEngineAircraft& aircraft);
    bool TryRemoveFromTaxilaneIn(const IEngineAircraft& aircraft);
    bool TryRemoveFromTaxilaneOut(const IEngineAircraft& aircraft);
    bool IsOnTaxilaneIn(const IEngineAircraft& aircraft) const { return _movingOnTaxilaneIn.contains(&aircraft); }
    bool IsOnTaxilaneOut(const IEngineAircraft& aircraft) const { return _movingOnTaxilaneOut.contains(&aircraft); }

    ReactiveCollection<std::string> UnlockedExpansions;

private:
    void CreateUpgrades() override;

    Ptr<EngineTaxiwayRoadMarkings> _roadMarkings;
    mutable Ref<EngineTaxiwayOverride> _engineTaxiwayOverride;
    std::set<const IEngineAircraft*> _movingOnTaxilaneIn, _movingOnTaxilaneOut;
};

/// A stand for one aircraft.
class EngineGenericRamp : public EnginePavement {
    REFLECTED(EngineGenericRamp, EnginePavement);

public:
    /// Of either kind; empty when none stands with that UID.
    static Ptr<EngineGenericRamp> Find(std::string_view uid);

    const Ref<BezierCurve>& AircraftPathCurve() const { return _aircraftPathCurve; }
    const Ref<BezierCurve>& PushbackCurve() const { return _pushbackCurve; }
    /// Makes the parking curve start at the end that is nearer to the arriving aircraft.
    void AdjustParkingCurve(Vector3 origin);
    /// Makes the pushback curve end on the side that is farther from where the aircraft will taxi to.
    void AdjustPushbackCurve(Vector3 direction);

    Vector3 FuelHookPoint() const;
    bool IsOnTaxilane() const { return _isOnTaxilane; }
    void SetSnappedToTaxilane(bool isOnTaxilane) { _isOnTaxilane = isOnTaxilane; }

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
    /// Takes out one link: a desk linked twice stays linked once.
    void RemoveBoardingDesk(const Ptr<EngineBoardingDesk>& desk) {
        if (const auto found = std::ranges::find(_boardingDesks, desk); found != _boardingDesks.end())
            _boardingDesks.erase(found);
    }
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

    /// All since the airport was loaded.
    const ReactiveCollection<Ptr<GeneralAviationFlight>>& Flights() const { return _flights; }
    /// An open ramp keeps one flight coming. Empty when it needs none.
    Ptr<GeneralAviationFlight> ScheduleFlightIfNeeded(std::int64_t currentTime, bool instantGeneration);
    /// The delay and the model follow from the ramp and the number of its flights.
    Ptr<GeneralAviationFlight> ScheduleFlight(std::int64_t currentTime, bool instantGeneration);
    /// Takes back its saved flights that have not left.
    void RestoreFromSave();
    bool HasActiveOrScheduledFlightsPastTime(std::int64_t time) const;

private:
    /// The model that a saved flight flies with.
    static Ref<GeneralAviationAircraftModel> SavedModel(const FlightRow& row);
    void AddFlight(const Ptr<GeneralAviationFlight>& flight);

    ReactiveCollection<Ptr<GeneralAviationFlight>> _flights;
};

}  // namespace paxhaven
