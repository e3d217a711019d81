#include "datastores/sql/database.h"
#include "save/gateway/save_table.h"

namespace paxhaven {

void DatabaseUserSave::Initialize() {
    _database->InTransaction([&] {
        // TODO(save): date, currency.

        // TODO(save): global_upgrade, the buildable tables, equipment_upgrade, equipment_expansion, vehicle.

        // TODO(save): player_contract, contract, delay, its prerequisites, services and objectives, flight.

        // TODO(save): satisfaction.

        // TODO(save): player_airline, the two objective tables, the flight performance tables, funnel.

        // TODO(save): financial_operation.

        // TODO(save): current_flight, the missions, fuel_order, garbage_clean_order, workers, temporary_workers.

        // TODO(save): totals to the inventories.

        // TODO(save): airline_pass_reward, live_event, achievements, the livery tables, durev_ad_uzudi, airport,
        // airport_license, licence_screen, skipped_funnels, airline_event.
    });
}

}  // namespace paxhaven
