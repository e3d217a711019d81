#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// Saves hold the numbers.
ENUM(ShopEventType, None = 0, FirstView = 10, Purchase = 20, RotationFirstPurchase = 21);

}  // namespace paxhaven
