/*
 * Goes through the vehicles that perform the licence's service. One that is ordinary, or whose
 * event is in progress, settles the answer as false; true needs at least one such vehicle and none
 * of that sort.
 */
#include "ui/progression/licences/licence_seasons.h"

#include "app/config/equipment/vehicle_info.h"
#include "app/content/game_data.h"
#include "liveops/events/live_event_data.h"
#include "progression/licences/licence.h"

namespace paxhaven {

bool BelongsToAnEventThatIsOver(const LicenceScreenLicenceData& data) {
    if (!data.IsService() || !data.GetService()) return false;
    bool servedByAnEvent = false;
    for (const Ref<VehicleInfo>& vehicle : GameData::Get().AllVehicles) {
        const auto* serving = dynamic_cast<const ServiceVehicleInfo*>(vehicle.Get());
        if (!serving || serving->GetService() != data.GetService()) continue;
        // Event content without an event attached counts as over.
        if (!vehicle->IsEventContent() || (vehicle->Event() && vehicle->Event()->IsInProgress())) return false;
        servedByAnEvent = true;
    }
    return servedByAnEvent;
}

}  // namespace paxhaven
