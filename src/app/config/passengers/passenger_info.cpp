#include "app/config/passengers/passenger_info.h"

#include "engine/render/texture.h"

namespace paxhaven {

REFLECT(PassengerInfo, _minimumSpeed, _maximumSpeed, _angularSpeed, _acceleration);
REFLECT(PassengerVisualInfo, _femaleTextureAtlases, _maleTextureAtlases, _femaleTextureAtlaseReferences,
        _maleTextureAtlaseReferences);
REFLECT(PaxDensityInfo, _startToArriveBeforeLanding, _spawnDurationRelativeToFlightParkingTime, _earlyPassengerRatio,
        _latePassengerRatio, _earlyPeriodRatio, _latePeriodRatio);

PassengerVisualInfo::Textures PassengerVisualInfo::Sheets(const Textures& direct, const References& references) const {
    if (HasNotMigrate()) return direct;
    Textures sheets;
    for (const AssetReferenceCached<Texture>& reference : references) sheets.push_back(reference.GetOrLoad());
    return sheets;
}

}  // namespace paxhaven
