/*
 * Holds the parts of the upgrade effects that do more than look up a number: texts for the player,
 * the speed at a past moment, and the purchase of a wider haul compatibility. That purchase first
 * checks the taxiway's expansions, then hands over to the common purchase, and reports an event
 * only once it has succeeded.
 */
#include "simulation/upgrades/upgrade_effects.h"

#include "airport/apron/apron_config.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/numbers/numbers.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {
namespace {

void TellExpansionIsMissing(const ApronExpansionIdentifier& identifier) {
    const Ref<AirportData> airport = Airport::Current();
    const ApronExpansionData* missing = airport ? airport->GetApronConfig()->Get(identifier) : nullptr;
    // No message is shown without a loaded airport, for an expansion its configuration lacks, or
    // for one with no equipment expansion to take the name from.
    if (!missing || !missing->EquipmentExpansion) return;
    MicroMessageOpener::OpenGetMoreFeedbackMicroMessage(
        ReplaceAll(Translations::Translate("Menus/PopupInfos/Taxiway/Expansion/Missing"), "#EXPANSION",
                   Translations::Translate(missing->EquipmentExpansion->NameKey())),
        {}, {});
}

}  // namespace

REFLECT(HaulTypeCompatibilityUpgradeLevel, _compatibleHaulTypes, _requiredExpansions);
REFLECT(MaintenanceAgentCount, _agentMaxCount);
REFLECT(MaintenanceAgentUpgradeLevel, reparationCostDiminishingFactor);
REFLECT(PlaneHangarHaulTypeUpgradeLevel, _haulType);
REFLECT(HaulTypeCompatibilityInfo);
REFLECT(MaintenanceAgentCountInfo);
REFLECT(MaintenanceAgentLevelInfo);
REFLECT(PlaneHangarHaulTypeUpgradeInfo);

std::string HaulTypeCompatibilityUpgradeLevel::GetFormattedValue() const {
    // General aviation has no short name.
    std::vector<HaulType> named = _compatibleHaulTypes;
    // Only the copy is changed. A level that lists nothing but general aviation gives an empty
    // text.
    std::erase(named, HaulType::GeneralAviation);
    return Join(named, ", ", &HaulTypeExtensions::ToLocalizedShortString);
}

std::string MaintenanceAgentUpgradeLevel::GetFormattedValue() const {
    return Numbers::ToPercentageDisplay(reparationCostDiminishingFactor);
}

std::optional<std::string> EngineEquipmentWearReduction::DescribedValue(int index) const {
    return Numbers::ToPercentageDisplay(LevelAt(index).ReductionPercentage());
}

float EngineEquipmentSpeed::GetSpeed(std::int64_t time) const {
    // With levels reached at 100 and 200, a time of 150 takes the usual lookup, while 50 is logged
    // here with the building's id and gets the first level's speed.
    if (UpgradeTimes().empty() || time >= UpgradeTimes().front()) return At(time).Speed();
    Log::Error(
        fmt::format("Attempting to check engine speed in the past! Buildable {}, time is {}", BuildableId(), time));
    return LevelAt(0).Speed();
}

bool EngineEquipmentHaulTypeCompatibility::TryUpgrade(FinancialOperationCategory category) {
    if (IsLastUpgrade()) return false;
    // Level counts from 1 and LevelAt from 0, so this is the next level, which exists because of
    // the check above. The first locked expansion stops the purchase before any money is taken.
    for (const std::string& expansion : LevelAt(Level()).RequiredExpansions()) {
        if (SimulationEngineData::Instance().EngineTaxiways[0]->ExpansionIsUnlocked(expansion)) continue;
        TellExpansionIsMissing(expansion);
        return false;
    }
    if (!UpgradeEffect::TryUpgrade(category)) return false;
    // The new level is in force by now, so the event names the last haul type in its list.
    VelkorAnalytics::LogEvent(RunwayExpansionEvent(ToString(GetHaulTypeCompatibilities().back())));
    return true;
}

}  // namespace paxhaven
