#pragma once

#include "app/config/aircraft/aircraft_type_info.h"
#include "engine/assets/assets.h"

namespace paxhaven {

class Airline;
class AirportData;
class Livery;

ENUM(AircraftEngineType, Jet, Propeller);

/// Where a vehicle docks, in the aircraft's own space.
class AircraftModelHookPoint {
    REFLECTED(AircraftModelHookPoint);

public:
    Vector3 HookPosition() const { return _hookPosition; }
    Vector3 HookOrientation() const { return _hookOrientation; }

private:
    Vector3 _hookPosition;
    Vector3 _hookOrientation;
};

/// One make of aircraft, of any kind.
class IAircraftModel : public ServerUpdatableConfig {
    REFLECTED(IAircraftModel, ServerUpdatableConfig);

public:
    /// What the player reads.
    const std::string& Name() const { return _name; }
    /// What a save knows it by: the name it was first given, which stays when the shown name changes.
    const std::string& SavedName() const { return _savedName.empty() ? _name : _savedName; }
    /// In metres.
    float Length() const { return _length; }
    HaulType GetHaulType() const { return _haulType; }
    AircraftEngineType EngineType() const { return _engineType; }
    const AssetReference<>& Template() const { return _aircraftTemplateReference; }
    const std::string& SideviewSpriteId() const { return _sideviewSpriteId; }
    int FuelCapacity() const { return _fuel; }

    virtual Ref<WearType> GetWearType() const = 0;
    virtual int CateringCapacity() const { return 0; }
    virtual int DataCapacity() const { return 0; }
    virtual int LuggageCapacity() const { return 0; }
    virtual int GarbageCapacity() const { return 0; }
    /// Light aircraft have none.
    const Ref<Livery>& HangarLivery() const { return _hangarLivery; }
    std::vector<Ref<Livery>> Liveries() const;
    std::vector<Ref<Livery>> DefaultLiveries() const;

private:
    std::string _name;
    std::string _savedName;
    float _length = 0;
    HaulType _haulType{};
    AircraftEngineType _engineType{};
    AssetReference<> _aircraftTemplateReference;
    std::string _sideviewSpriteId;
    int _fuel = 0;
    Ref<Livery> _hangarLivery;
};

template <class TypeInfoClass>
class GenericAircraftModel : public IAircraftModel {
public:
    /// The settings of its kind at the current airport; empty when that airport has none.
    virtual Ref<TypeInfoClass> GetAircraftType() const = 0;
    /// The same, but an airport that has none leaves the last answer in force.
    Ref<TypeInfoClass> AircraftType() const {
        if (Ref<TypeInfoClass> current = GetAircraftType()) _aircraftType = current;
        return _aircraftType;
    }
    Ref<WearType> GetWearType() const final { return GetAircraftType()->GetWearType(); }

protected:
    mutable Ref<TypeInfoClass> _aircraftType;
};

/// An airliner.
class AircraftModel final : public GenericAircraftModel<CommercialAircraftTypeInfo> {
    REFLECTED(AircraftModel, GenericAircraftModel<CommercialAircraftTypeInfo>);

public:
    int Pax() const { return _pax; }
    /// These two are seconds for one passenger.
    float MinDisembarkationDuration() const { return _minDisembarkationDuration; }
    float MaxDisembarkationDuration() const { return _maxDisembarkationDuration; }
    float MinRewardPerPax() const { return _minRewardPerPax; }
    float MaxRewardPerPax() const { return _maxRewardPerPax; }
    int MinRewardPerTakeOff() const { return _minRewardPerTakeOff; }
    int MaxRewardPerTakeOff() const { return _maxRewardPerTakeOff; }
    bool NeedsStairTruck() const { return _needsStairTruck; }
    bool NeedsBeltLoader() const { return _needsBeltLoader; }
    int CateringCapacity() const override { return _catering; }
    const AircraftModelHookPoint& FuelTruckHookPoint() const { return _fuelTruckHookPoint; }
    const AircraftModelHookPoint& CateringTruckHookPoint() const { return _cateringTruckHookPoint; }
    const AircraftModelHookPoint& InspectionCarHookPoint() const { return _inspectionCarHookPoint; }
    const AircraftModelHookPoint& StairTruckHookPoint() const { return _stairTruckHookPoint; }
    const AircraftModelHookPoint& PushbackTruckHookPoint() const { return _pushbackTruckHookPoint; }
    const AircraftModelHookPoint& LuggageCartHookPoint() const { return _luggageCartHookPoint; }
    const AircraftModelHookPoint& BeltLoaderHookPoint() const { return _beltLoaderHookPoint; }
    const AircraftModelHookPoint& CabinCleaningTruckHookPoint() const { return _cabinCleaningTruckHookPoint; }
    unsigned MaxAltitude() const { return _maxAltitude; }
    unsigned MaxSpeed() const { return _maxSpeed; }
    unsigned MaxRange() const { return _maxRange; }

    std::string Description() const;
    const std::string& DescriptionKey() const { return _descriptionKey; }
    Ref<CommercialAircraftTypeInfo> GetAircraftType() const override;
    int DataCapacity() const override { return GetAircraftType()->InspectionDataAmount(); }
    int LuggageCapacity() const override { return _pax; }
    int GarbageCapacity() const override { return GetAircraftType()->GarbagePerPax() * _pax; }

private:
    int _pax = 0;
    float _minDisembarkationDuration = 0;
    float _maxDisembarkationDuration = 0;
    float _minRewardPerPax = 0;
    float _maxRewardPerPax = 0;
    int _minRewardPerTakeOff = 0;
    int _maxRewardPerTakeOff = 0;
    bool _needsStairTruck = false;
    bool _needsBeltLoader = false;
    int _catering = 0;
    AircraftModelHookPoint _fuelTruckHookPoint;
    AircraftModelHookPoint _cateringTruckHookPoint;
    AircraftModelHookPoint _inspectionCarHookPoint;
    AircraftModelHookPoint _stairTruckHookPoint;
    AircraftModelHookPoint _pushbackTruckHookPoint;
    AircraftModelHookPoint _luggageCartHookPoint;
    AircraftModelHookPoint _beltLoaderHookPoint;
    AircraftModelHookPoint _cabinCleaningTruckHookPoint;
    unsigned _maxAltitude = 0;
    unsigned _maxSpeed = 0;
    unsigned _maxRange = 0;
    std::string _descriptionKey;
};

/// A light aircraft.
class GeneralAviationAircraftModel final : public GenericAircraftModel<GeneralAviationAircraftTypeInfo> {
    REFLECTED(GeneralAviationAircraftModel, GenericAircraftModel<GeneralAviationAircraftTypeInfo>);

public:
    /// These two are in seconds, and authored in minutes.
    int ParkingMinDuration() const { return _parkingMinDuration * 60; }
    int ParkingMaxDuration() const { return _parkingMaxDuration * 60; }
    Ref<GeneralAviationAircraftTypeInfo> GetAircraftType() const override;

private:
    int _parkingMinDuration = 0;
    int _parkingMaxDuration = 0;
};

/// A model and its weight in a draw.
template <class Model>
class AircraftModelProbability {
    REFLECTED(AircraftModelProbability) REFLECT_HERE(_aircraftModel, _probability);

public:
    const Ref<Model>& GetAircraftModel() const { return _aircraftModel; }
    float Probability() const { return _probability; }

private:
    void CheckContent(ContentCheck& check) const {
        check.Require(_probability >= 0 && _probability <= 1, "a weight lies between 0 and 1");
    }

    Ref<Model> _aircraftModel;
    float _probability = 0;
};

using CommercialAircraftModelProbability = AircraftModelProbability<AircraftModel>;
using GeneralAviationAircraftModelProbability = AircraftModelProbability<GeneralAviationAircraftModel>;

namespace AircraftModelExtensions {

/// Whether the airline has, from the start, a model of that id.
bool IsDefaultModel(const AircraftModel& model, const Airline& airline);
/// The same for this very asset.
bool IsDefaultInAirline(const AircraftModel& model, const Airline& airline);
/// Whether one of the airlines flies it, however rarely.
bool IsAircraftAvailableInAirport(const AircraftModel& model, const std::vector<Ref<Airline>>& airlines);
/// Whether one of the airlines that the airport offers flies it.
bool IsAvailableInCurrentAirport(const AircraftModel& model);
bool IsAvailableInAirport(const AircraftModel& model, int airportId);
/// Whether the player has it with that airline, and with any.
bool IsUnlocked(const AircraftModel& model, const Airline& airline);
bool IsUnlocked(const AircraftModel& model);

}  // namespace AircraftModelExtensions

}  // namespace paxhaven
