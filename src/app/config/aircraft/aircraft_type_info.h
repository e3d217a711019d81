#pragma once

#include "app/config/aircraft/haul_type.h"
#include "app/config/server_updatable_config.h"

namespace paxhaven {

class PaxDensityInfo;

/// A kind of wear that aircraft inflict on runways, taxiways and ramps. Kinds are compared by id.
class WearType final : public ServerUpdatableConfig {
    REFLECTED(WearType, ServerUpdatableConfig);
};

/// How a haul is presented.
class HaulTypeInfo final : public Asset {
    REFLECTED(HaulTypeInfo, Asset);

public:
    HaulType GetHaulType() const { return _haulType; }
    const Ref<Sprite>& Icon() const { return _icon; }
    const Ref<Sprite>& RampIcon() const { return _rampIcon; }

    std::string Name() const;
    std::string ShortName() const;

private:
    HaulType _haulType{};
    std::string _name;
    std::string _shortName;
    Ref<Sprite> _icon;
    Ref<Sprite> _rampIcon;
};

/// What every kind of aircraft has. Durations are in game seconds.
class IAircraftTypeInfo : public ServerUpdatableConfig {
    REFLECTED(IAircraftTypeInfo, ServerUpdatableConfig);

public:
    const Ref<HaulTypeInfo>& GetHaulTypeInfo() const { return _haulTypeInfo; }
    const Ref<WearType>& GetWearType() const { return _wearType; }
    int LandingDuration() const { return _landingDuration; }
    int TaxiwayInDuration() const { return _taxiwayInDuration; }
    int TaxiwayOutDuration() const { return _taxiwayOutDuration; }

    HaulType GetHaulType() const { return _haulTypeInfo->GetHaulType(); }
    int TotalStayDuration() const {
        return _landingDuration + _taxiwayInDuration + RampStayDuration() + _taxiwayOutDuration + _takeOffDuration;
    }

private:
    virtual int RampStayDuration() const = 0;

    Ref<HaulTypeInfo> _haulTypeInfo;
    Ref<WearType> _wearType;
    int _landingDuration = 0;
    int _taxiwayInDuration = 0;
    int _taxiwayOutDuration = 0;
    int _takeOffDuration = 0;
};

/// The turnaround and the prices of the airliners of one haul at one airport.
class CommercialAircraftTypeInfo final : public IAircraftTypeInfo {
    REFLECTED(CommercialAircraftTypeInfo, IAircraftTypeInfo);

public:
    int DisembarkationDuration() const { return _disembarkationDuration; }
    int ServiceDuration() const { return _serviceDuration; }
    int WaitDuration() const { return _waitDuration; }
    int BoardingDuration() const { return _boardingDuration; }
    int BoardingWavesCount() const { return _boardingWavesCount; }
    int BoardingWaveDuration() const { return _boardingWaveDuration; }
    int MaxDelayBeforeLandingCancellation() const { return _maxDelayBeforeLandingCancellation; }
    int InspectionDataAmount() const { return _inspectionDataAmount; }
    /// These two are earned for each flight.
    int InspectionPrice() const { return _inspectionPrice; }
    int CabinCleaningPrice() const { return _cabinCleaningPrice; }
    int GarbagePerPax() const { return _garbagePerPax; }
    /// The room that a cleaning truck needs to serve one.
    int RequiredGarbageAmount() const { return _requiredGarbageAmount; }
    bool NeedsStairTruck() const { return _needsStairTruck; }
    const Ref<PaxDensityInfo>& GetPaxDensityInfo() const { return _paxDensityInfo; }
    int TimeBeforeBoardingToStopShopping() const { return _timeBeforeBoardingToStopShopping; }

private:
    int RampStayDuration() const override {
        return _disembarkationDuration + _serviceDuration + _waitDuration + _boardingDuration;
    }
    void CheckContent(ContentCheck& check) const override;

    int _disembarkationDuration = 0;
    int _serviceDuration = 0;
    int _waitDuration = 0;
    int _boardingDuration = 0;
    int _boardingWavesCount = 0;
    int _boardingWaveDuration = 0;
    int _maxDelayBeforeLandingCancellation = 0;
    int _inspectionDataAmount = 0;
    int _inspectionPrice = 0;
    int _cabinCleaningPrice = 0;
    int _garbagePerPax = 0;
    int _requiredGarbageAmount = 0;
    bool _needsStairTruck = true;
    Ref<PaxDensityInfo> _paxDensityInfo;
    int _timeBeforeBoardingToStopShopping = 0;
};

/// Parking is no part of its stay: each model has a range of its own.
class GeneralAviationAircraftTypeInfo final : public IAircraftTypeInfo {
    REFLECTED(GeneralAviationAircraftTypeInfo, IAircraftTypeInfo);

private:
    int RampStayDuration() const override { return 0; }
};

class CommercialAircraftTypeInfoList final : public Asset {
    REFLECTED(CommercialAircraftTypeInfoList, Asset);

public:
    /// The first entry of each haul counts.
    std::map<HaulType, TimeSpan> StayDurationByHaulType() const;
    /// Zero, with a logged error, for a haul that has no entry.
    TimeSpan HaulTypeToStayDuration(HaulType haul) const;

private:
    std::vector<Ref<CommercialAircraftTypeInfo>> _haulInfos;
};

}  // namespace paxhaven
