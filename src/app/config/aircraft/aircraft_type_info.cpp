/*
 * Turns the translation keys of a haul into text and answers how long an airliner of a given haul
 * occupies the airport. The stay is the sum that TotalStayDuration builds from the landing, taxi,
 * ramp and take-off phases, and the ramp part comes from the subclass. The list converts that sum
 * to a TimeSpan, either for one haul or as a map.
 */
#include "app/config/aircraft/aircraft_type_info.h"

#include "app/config/passengers/passenger_info.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/locale/translations.h"

namespace paxhaven {

REFLECT(WearType);
REFLECT(HaulTypeInfo, _haulType, _name, _shortName, _icon, _rampIcon);
REFLECT(IAircraftTypeInfo, _haulTypeInfo, _wearType, _landingDuration, _taxiwayInDuration, _taxiwayOutDuration,
        _takeOffDuration);
REFLECT(CommercialAircraftTypeInfo, _disembarkationDuration, _serviceDuration, _waitDuration, _boardingDuration,
        _boardingWavesCount, _boardingWaveDuration, _maxDelayBeforeLandingCancellation, _inspectionDataAmount,
        _inspectionPrice, _cabinCleaningPrice, _garbagePerPax, _requiredGarbageAmount, _needsStairTruck,
        _paxDensityInfo, _timeBeforeBoardingToStopShopping);
REFLECT(GeneralAviationAircraftTypeInfo);
REFLECT(CommercialAircraftTypeInfoList, _haulInfos);

std::string HaulTypeInfo::Name() const {
    return Translations::Translate(_name);
}

std::string HaulTypeInfo::ShortName() const {
    return Translations::Translate(_shortName);
}

void CommercialAircraftTypeInfo::CheckContent(ContentCheck& check) const {
    // Taken over the full stay, not the ramp time alone: 300 + 120 + 2940 + 120 + 120 seconds make
    // 3600 and pass, while 3700 leaves a remainder of 100 and fails.
    check.Require(TotalStayDuration() % 1800 == 0, "the planning needs a stay of whole half hours");
}

std::map<HaulType, TimeSpan> CommercialAircraftTypeInfoList::StayDurationByHaulType() const {
    std::map<HaulType, TimeSpan> stays;
    // emplace does not overwrite, so with two entries for one haul the earlier stays, the same one
    // that HaulTypeToStayDuration finds.
    for (const auto& info : _haulInfos)
        stays.emplace(info->GetHaulType(), TimeSpan::FromSeconds(info->TotalStayDuration()));
    return stays;
}

TimeSpan CommercialAircraftTypeInfoList::HaulTypeToStayDuration(HaulType haul) const {
    for (const auto& info : _haulInfos) {
        if (info->GetHaulType() == haul) return TimeSpan::FromSeconds(info->TotalStayDuration());
    }
    Log::Error("[AutoPlanning] Missing stayDuration for haul type: " + ToString(haul));
    return {};
}

}  // namespace paxhaven
