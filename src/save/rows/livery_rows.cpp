/*
 * Ties livery choices and livery objectives to columns. AircraftId stands for a model, not for a
 * single aircraft.
 */
#include "save/rows/livery_rows.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

// Several rows can share an airline and a model, with one row for each livery in the random
// choice.
REFLECT(PlayerAircraftMultipleLiveryByAirlineRow, COLUMN(AirlineId, "airline_id"),
        COLUMN(AircraftId, "aircraft_model_id"), COLUMN(LiveryId, "livery_id"));
REFLECT(PlayerAircraftLiveryByAirlineRow, COLUMN(AirlineId, "airline_id"), COLUMN(AircraftId, "aircraft_model_id"),
        COLUMN(LiveryId, "livery_id"), COLUMN(RandomMode, "random_mode"));
REFLECT(LiveryObjectiveRow, COLUMN(Id, "id"), COLUMN(LiveryId, "livery_id"), COLUMN(Progress, "progress"),
        COLUMN(Collected, "collected"), COLUMN(CollectedCount, "collected_count"),
        COLUMN(SkippedCount, "skipped_count"));

}  // namespace paxhaven
