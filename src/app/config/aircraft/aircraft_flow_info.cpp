/*
 * Lists the fields of the traffic settings for reflection; a member renamed in the header has to
 * be renamed here too.
 */
#include "app/config/aircraft/aircraft_flow_info.h"

#include "simulation/apron/air_paths.h"

namespace paxhaven {

REFLECT(AircraftFlowInfo, _apronChunkIndexToFreeRunwayOnLanding, _requestTakeOffDuration, _waitForATCClearanceDuration,
        _minTimeBetweenTwoTakeOffs, _taxiwayMinDistanceBetweenAircraft, _minDistanceBetweenAircraftAndOccupiedRamp,
        _pushbackRequestBeforeTaxiwayOut, _stairTruckRequestBeforeParking, _stairTruckRequestBeforeBoarding,
        _minimumSecondsToShowDelayWarning, _generalAviationAircraftAwarenessRange);
REFLECT(AircraftSpeedInfo, _landingSpeed, _taxiwaySpeed, _parkingSpeed, _takeOffSpeed, _rotationDistance,
        _landingSpeedCurve, _takeOffSpeedCurve);
// The last field has no leading underscore, just like its member.
REFLECT(GeneralAviationInfo, _generalAviationAircraftModels, _paymentPerTakeOff, _parkingFee, _minDelta, _maxDelta,
        waitingTimeBeforeParkingOut);
// The rotation and roll speeds are the authored figures; their getters divide them by 12.
REFLECT(AiAircraftTrafficInfo, _speed, _maxRollAngle, _smoothDistance, _rotationSpeed, _rollSpeed);
REFLECT(AiAircraftTrafficManagerInfo, _spawnInterval, _maxSimultaneousAircraft);

}  // namespace paxhaven
