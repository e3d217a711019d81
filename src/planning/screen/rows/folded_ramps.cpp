#include "planning/screen/rows/folded_ramps.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/outside_json.h"
#include "engine/io/preferences.h"

namespace paxhaven {

namespace {

constexpr char kFoldedRampsKey[] = "Planning_FoldedRamps";

}  // namespace

PlanningPlayerPrefUtils::FoldedRamps PlanningPlayerPrefUtils::GetFoldedRamps() {
    const std::string stored = Preferences::GetString(kFoldedRampsKey, "{}");
    if (std::ranges::all_of(stored, [](unsigned char c) { return std::isspace(c) != 0; })) return {};
    try {
        std::string refusal;
        const Json json = ParseStoredJson(stored, &refusal);
        if (json.is_discarded()) throw std::invalid_argument(refusal);
        return json.is_null() ? FoldedRamps{} : json.get<FoldedRamps>();
    } catch (const std::exception& error) {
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
