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

bool PlanningPlayerPrefUtils::GetRampFolded(const std::string& uid, bool defaultValue) {
    if (uid.empty()) return defaultValue;
    const FoldedRamps ramps = GetFoldedRamps();
    const auto found = ramps.find(uid);
    return found == ramps.end() ? defaultValue : found->second;
}

void PlanningPlayerPrefUtils::SetRampFolded(const std::string& uid, bool folded) {
    if (uid.empty()) return;
    FoldedRamps ramps = GetFoldedRamps();
    ramps[uid] = folded;
    SaveFoldedRamps(ramps);
}

void PlanningPlayerPrefUtils::RemoveRamp(const std::string& uid) {
    if (uid.empty()) return;
    FoldedRamps ramps = GetFoldedRamps();
    if (ramps.erase(uid) > 0) SaveFoldedRamps(ramps);
}

void PlanningPlayerPrefUtils::ClearFoldedRamps() {
    Preferences::DeleteKey(kFoldedRampsKey);
    Preferences::Save();
}

}  // namespace paxhaven
