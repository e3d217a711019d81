/*
 * Lists the reflected fields of the passenger services, shops, engine seats and worksites. A class
 * lists just its own fields, so the service fields of ShopInfo stand under PAXServiceInfo. The
 * link between worksites is optional.
 */
#include "app/config/equipment/terminal_infos.h"

#include "app/config/buildables/buildable_configuration.h"
#include "app/config/passengers/pax_satisfaction_config.h"

namespace paxhaven {

REFLECT(PAXServiceInfo, _paxLimit, _maxUsagesPerPax, _paxServices);
REFLECT(ShopInfo, _attractiveness, _tilesCount, _staffCount, _costByStaff, _incomeByPax);
REFLECT(EngineSeatPackageInfo, _paxServices, _timeToSit, _attractiveness, _maxUsagesPerPax);
REFLECT(BuildableToSpawn, _buildableInfo, _position, _rotation);
REFLECT(EngineWorksiteInfo, _extensionType, _unlockLevel, _currencyAmount, _currencyType, _deliveryTimer,
        _deliveryAmount, OPTIONAL(linkedToWorksite), prerequisiteWorksites, buildablesToSpawn);

}  // namespace paxhaven
