#pragma once

#include "app/config/aircraft/haul_type.h"

namespace paxhaven {

/// Opens the licence screen on the tab of that haul, where the licences of its services stand too. At an airport
/// that does not serve the haul, the screen opens on its first tab.
void OpenLicenceScreenOn(HaulType haul);

}  // namespace paxhaven
