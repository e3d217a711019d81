/*
 * Binds the fields of the upgrade and expansion rows to their column names; the two rows derived
 * from UpgradeRow list only the columns that they add.
 */
#include "save/rows/upgrade_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(UpgradeRow, COLUMN(UpgradeId, "upgrade_id"), COLUMN(Level, "level"), COLUMN(Timestamp, "timestamp"));
REFLECT(EquipmentUpgradeRow, COLUMN(BuildableUid, "buildable_uid"));
REFLECT(GlobalUpgradeRow, COLUMN(AirportId, "airport_id"));
REFLECT(EquipmentExpansionRow, COLUMN(ExpansionId, "equipment_expansion_id"), COLUMN(BuildableUid, "buildable_uid"),
        COLUMN(UnlockDate, "unlock_date"));

}  // namespace paxhaven
