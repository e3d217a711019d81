/*
 * Lists the reflected fields of the vehicle statistics. An empty list, as for FuelTruckUpgrade,
 * means that the base classes already hold the figures, such as speed and capacity.
 */
#include "app/config/equipment/vehicle_upgrade.h"

#include "app/config/equipment/vehicle_info.h"

namespace paxhaven {

REFLECT(VehicleUpgrade, _vehicleInfo, _speed);
REFLECT(SupplyTruckUpgrade, _capacity, _flowSpeed);
REFLECT(RampVehicleUpgrade);
REFLECT(CartUpgrade, _flowSpeed, _flowSpeedUnderAirport);
REFLECT(FuelTruckUpgrade);
REFLECT(CateringTruckUpgrade);
REFLECT(InspectionCarUpgrade);
REFLECT(CabinCleaningTruckUpgrade);
REFLECT(LuggageCartUpgrade);
REFLECT(ChristmasCartUpgrade);
REFLECT(BeltLoaderUpgrade);
REFLECT(PushbackTruckUpgrade);
REFLECT(StairTruckUpgrade);

}  // namespace paxhaven
