/*
 * Ties the player's airports, licences, funnels and live events to columns. Airline events need no
 * entry, because AirlineEventRow is another name for LiveEventRow.
 */
#include "save/rows/progress_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(AirportRow, COLUMN(AirportId, "airport_id"), COLUMN(Initialized, "initialized"));
// Reordering LicenceState would change what the numbers in existing saves mean.
REFLECT(LicenceScreenLicenceRow, COLUMN(Id, "id"), COLUMN(State, "state"));
REFLECT(FunnelRow, COLUMN(FunnelId, "funnel_id"), COLUMN(Completed, "completed"));
REFLECT(SkippedFunnelRow, COLUMN(SkippedFunnelId, "skipped_funnel_id"), COLUMN(SkippedBlockId, "skipped_block_id"),
        COLUMN(SkippedBlockAfterDuration, "skipped_block_after_duration"));
REFLECT(LiveEventRow, COLUMN(Id, "id"), COLUMN(Active, "active"));

}  // namespace paxhaven
