/*
 * Registers the passenger settings and the outfit struct for reflection, and rejects a visual
 * config that leaves either sex without outfits.
 */
#include "app/config/passengers/passenger_info.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(PassengerInfo, _minimumSpeed, _maximumSpeed, _angularSpeed, _acceleration);
REFLECT(PassengerOutfit, Top, Bottom);
REFLECT(PassengerVisualInfo, _femaleOutfits, _maleOutfits);
REFLECT(PaxDensityInfo, _startToArriveBeforeLanding, _spawnDurationRelativeToFlightParkingTime, _earlyPassengerRatio,
        _latePassengerRatio, _earlyPeriodRatio, _latePeriodRatio);

void PassengerVisualInfo::CheckContent(ContentCheck& check) const {
    // This override replaces the inherited check, so the base has to be called explicitly.
    ServerUpdatableConfig::CheckContent(check);
    check.Require(!_femaleOutfits.empty() && !_maleOutfits.empty(), "women and men each need an outfit");
}

}  // namespace paxhaven
