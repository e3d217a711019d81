/*
 * Reflects the passenger points' private scene transform and pose name.
 */
#include "simulation/equipment/passenger_points.h"

namespace paxhaven {

REFLECT(EnginePassengerPoint, _point);
REFLECT(EnginePassengerEquipmentWaitingPoint);
REFLECT(EnginePassengerActionPoint, _animation);

}  // namespace paxhaven
