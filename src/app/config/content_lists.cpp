/*
 * Binds the one field of each content class to REFLECT; a new list needs its class in the header
 * and its line here.
 */
#include "app/config/content_lists.h"

#include "airlines/partnerships/airline_pass.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "app/config/settings/progression_settings.h"
#include "progression/missions/mission.h"

namespace paxhaven {

REFLECT(GameAircraftModels, _aircraftModels);
REFLECT(GameMissions, _missions);
REFLECT(GameAirlines, _airlines);
REFLECT(GameAirlinePasses, _airlinePasses);
REFLECT(GameFeatureIds, _featureIds);
REFLECT(GamePaxServices, _paxServices);
REFLECT(GameServices, _services);
// This field is a single Ref, while the seven above are vectors.
REFLECT(GameDurevAdUzudi, _durevAdUzudiConfig);

}  // namespace paxhaven
