#include "planning/screen/rows/folded_ramps.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"

namespace paxhaven {

namespace {

constexpr char kFoldedRampsKey[] = "Planning_FoldedRamps";

}  // namespace

PlanningPlayerPrefUtils::FoldedRamps PlanningPlayerPrefUtils::GetFoldedRamps() {
    try {
        return Json::parse(Preferences::GetString(kFoldedRampsKey, "{}")).get<FoldedRamps>();
    } catch (const Json::exception& error) {
        Log::Warning(std::string("[PlanningPlayerPrefUtils] Folded ramps JSON invalid, resetting. Error: ") +
                     error.what());
        return {};
    }
}

void PlanningPlayerPrefUtils::SaveFoldedRamps(const FoldedRamps& ramps) {
    Preferences::SetString(kFoldedRampsKey, Json(ramps).dump());
    Preferences::Save();
}

}  // namespace paxhaven
