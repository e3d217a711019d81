#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(VehicleType, None, FuelTruck, CateringTruck, InspectionCar, PushBackTruck, StairTruck, LuggageCart, BeltLoader,
     ChristmasCart, CabinCleaningTruck);

// TODO(app): WearType, a ServerUpdatableConfig without fields, and the record WearByType (_type, _wearIncrease).

}  // namespace paxhaven
