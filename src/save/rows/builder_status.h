/*
 * Lists the states of a placed object, which BuildableRow stores by name.
 */
#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

ENUM(BuilderStatus, None, Active, Inactive, BeingPlaced, BeingConstructed, ReadyToActivate);

}  // namespace paxhaven
