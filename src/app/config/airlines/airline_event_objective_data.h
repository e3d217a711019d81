#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

class AirlineEventData;
class AirlineObjectiveData;
class CurrencyInfo;

using AirlineUnlockConditions = std::vector<Ref<AirlineObjectiveData>>;

/// What it takes to unlock an airline in one airport.
struct AirlineUnlockTerms {
    std::int64_t Price = 0;
    Ref<CurrencyInfo> Currency;
    AirlineUnlockConditions Conditions;
};

/// The terms that replace an airline's own while an airline event runs.
struct AirlineEventObjectiveData {
    REFLECTED(AirlineEventObjectiveData);

    /// The event whose terms these are.
    Ref<paxhaven::AirlineEventData> AirlineEventData;
    std::int64_t UnlockPriceFirstAirport = 0, UnlockPriceSubsequentAirports = 0;
    Ref<CurrencyInfo> UnlockCurrencyFirstAirport, UnlockCurrencySubsequentAirports;
    AirlineUnlockConditions UnlockConditionsFirstAirport, UnlockConditionsSubsequentAirports;
};

}  // namespace paxhaven
