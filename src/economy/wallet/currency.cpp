/*
 * Builds a balance's save row; a shared currency has no airport in it, so the 0 passed for it goes
 * unused.
 */
#include "economy/wallet/currency.h"

#include "save/gateway/database_utils.h"
#include "save/tables/currency_table.h"

namespace paxhaven {

CurrencyRow Currency::Save() const {
    return Save(_info->Shared() ? 0 : DatabaseUtils::CurrentAirportId());
}

CurrencyRow Currency::Save(int airportId) const {
    return {_info->Id(), Value(), _info->Shared() ? std::nullopt : std::optional(airportId)};
}

}  // namespace paxhaven
