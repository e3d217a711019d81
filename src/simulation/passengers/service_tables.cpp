/*
 * Files the open shops, service places and seat packages under the id of each passenger service
 * they offer, once at construction, so that a place that opens or closes later changes nothing in
 * the table.
 */
#include "simulation/passengers/service_tables.h"

#include "app/config/passengers/pax_satisfaction_config.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pax_services.h"

namespace paxhaven {

ServiceTables::ServiceTables() {
    const auto file = [this](const auto& place, const auto& info, auto list) {
        if (place->Closed.Value()) return;
        for (const auto& service : info.PaxServices()) (_byService[service->Id()].*list).push_back(place.get());
    };
    const SimulationEngineData& data = SimulationEngineData::Instance();
    for (const auto& shop : data.EngineShops) file(shop, shop->ServiceInfo(), &Places::Shops);
    for (const auto& service : data.EnginePAXServices) file(service, service->ServiceInfo(), &Places::Services);
    for (const auto& seats : data.EngineSeatPackages) file(seats, seats->SeatPackageInfo(), &Places::Seats);
}

const ServiceTables::Places& ServiceTables::Offering(const std::string& serviceId) const {
    const auto found = _byService.find(serviceId);
    // An id that no open place offers gives the shared empty entry, and the lookup inserts
    // nothing.
    return found == _byService.end() ? _none : found->second;
}

}  // namespace paxhaven
