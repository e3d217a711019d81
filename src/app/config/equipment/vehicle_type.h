/*
 * Names the kinds of ground vehicle, with None for no vehicle.
 */
#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(VehicleType, None, FuelTruck, CateringTruck, InspectionCar, PushBackTruck, StairTruck, LuggageCart, BeltLoader,
     ChristmasCart, CabinCleaningTruck);

}  // namespace paxhaven
