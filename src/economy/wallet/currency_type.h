#pragma once

#include "engine/core/enum.h"

namespace paxhaven {

/// Dollar is the soft currency. Euro, for real money, and Ad are kinds of price that have no balance.
ENUM(CurrencyType, None, Dollar, HardCurrency, Euro, AirlineToken, ConstructToken, Event, Ad, AirportToken);

/// The currencies of the studio's other game.
ENUM(FLCurrencyType, FLDollar, FLResearchDollar, FLTravelCard, FLCoin);

}  // namespace paxhaven
