/*
 * Keeps a consumable's count from going below zero and builds its save rows, with an airport id
 * only when the count is not shared.
 */
#include "economy/wallet/consumable.h"

#include "save/gateway/database_utils.h"
#include "save/tables/currency_table.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

REFLECT(ConsumableInfo, _type, _shared, _initialAmount);

void Consumable::SetAmount(std::int64_t amount) {
    _amount = std::max<std::int64_t>(amount, 0);
    // The catch-up writes them with its own batch, once it is over.
    if (!LightSimulation::SimulationIsRunning().Value()) Saved<ConsumableTable>().UpdateConsumable(Save());
}

ConsumableRow Consumable::Save() const {
    // The 0 is a filler: a shared consumable's row drops the airport id.
    return Save(_info->Shared() ? 0 : DatabaseUtils::CurrentAirportId());
}

ConsumableRow Consumable::Save(int airportId) const {
    return {_info->Id(), _amount, _info->Shared() ? std::nullopt : std::optional(airportId)};
}

ConsumableRow Consumable::Init(int airportId) const {
    // A fresh Consumable holds the initial amount, so the live count is neither read nor changed.
    return Consumable(_info).Save(airportId);
}

}  // namespace paxhaven
