/*
 * Measures how far the player has come towards each condition for buying an airport, and writes
 * the condition's title. Title() fills the placeholders of a localized text with the goal and with
 * names from the game data. GetProgress() reads the save afresh and returns a number that IsMet()
 * compares with the goal, Variable(). Most kinds pass their count through Capped(), so the number
 * stops at the goal.
 */
#include "liveops/airports/airport_unlock_conditions.h"

#include "airlines/liveries/livery.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "engine/art/sprite.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "save/rows/buildable_rows.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/inventory_table.h"
#include "save/tables/progress_table.h"

namespace paxhaven {

// The icon may be left out of the content.
REFLECT(AirportUnlockConditionData, OPTIONAL(_icon), _conditionImageSprite, _tooltipSprite);
REFLECT(AirportUnlockConditionBuildExtensionInAirportData, _airport, _extensionWorksiteId);
REFLECT(AirportUnlockConditionCompleteFlightsInAirportData, _airport);
// Kinds without fields of their own are set up by what they inherit, above all the goal.
REFLECT(AirportUnlockConditionOwnSpecificLiveriesData);
REFLECT(AirportUnlockConditionPlayerLevelData);
REFLECT(AirportUnlockConditionReachDurevAdUzudiData);
REFLECT(AirportUnlockConditionSignContractsWithAirlineData, _airline);
REFLECT(AirportUnlockConditionUnlockAirlineData, _airline);

namespace {

// Asks the save directly and not AirportsHolder, so the answer does not depend on the holder's
// sets being filled.
bool IsUnlocked(const AirportData& airport) {
    return Saved<AirportTables>().IsAirportUnlocked(airport.DatabaseId());
}

// Gives numbers in titles the same text whatever the player's language.
std::string Invariant(float value) {
    return ToInvariantText(value);
}

}  // namespace

// Looks through all buildable configurations for the worksite's id. If none matches, the name
// stays empty and #EXTENSION simply vanishes from the title.
std::string AirportUnlockConditionBuildExtensionInAirportData::Title() const {
    std::string extension;
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
        if (configuration->Id() == _extensionWorksiteId) extension = configuration->BuildableName();
    }
    return ReplaceAll(ReplaceAll(LocalizedTitleKey(), "#EXTENSION", extension), "#AIRPORT", _airport->DisplayedName());
}

// All or nothing: 0 while the extension is missing and 1 once it is built. The goal must therefore
// be at most 1, as a goal of 2 could never be met.
float AirportUnlockConditionBuildExtensionInAirportData::GetProgress() const {
    // An airport bought but not yet flown to has none of its buildings in the save, the worksite among them: nothing
    // is built there until its first arrival lays them.
    if (!IsUnlocked(*_airport) || !Saved<AirportTables>().IsAirportInitialized(_airport->DatabaseId())) return 0;
    for (const WorksiteRow& worksite :
         Saved<BuildableTables>().FetchBuildables<WorksiteRow>(false, _airport->DatabaseId())) {
        // The worksite still stands, so the extension is not finished, however many other
        // worksites are gone.
        if (worksite.TemplateId == _extensionWorksiteId) return 0;
    }
    // In an airport that has been laid out, a missing worksite row means that the work is done.
    return 1;
}

std::string AirportUnlockConditionCompleteFlightsInAirportData::Title() const {
    return ReplaceAll(ReplaceAll(LocalizedTitleKey(), "#FLIGHTS", Invariant(Variable())), "#AIRPORT",
                      _airport->DisplayedName());
}

// Counts only the flights of this one airport, and none while it is locked. With a goal of 20, 12
// flights give 12 and 35 flights give 20.
float AirportUnlockConditionCompleteFlightsInAirportData::GetProgress() const {
    if (!IsUnlocked(*_airport)) return 0;
    return Capped(static_cast<float>(Saved<AirlineTables>().CountTotalFlightsForAirport(_airport->DatabaseId())));
}

std::string AirportUnlockConditionOwnSpecificLiveriesData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#AMOUNT", Invariant(Variable()));
}

// Counts different liveries, not copies. If the player holds three of one specific livery, one of
// a second and a row with a count of 0 for a third, the progress is 2.
float AirportUnlockConditionOwnSpecificLiveriesData::GetProgress() const {
    const auto owned = Saved<InventoryTable>().FetchInventoryContent<AircraftLiveryItemSave>();
    int count = 0;
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        // Liveries of other types never count, even when owned.
        if (livery->GetLiveryType() != AircraftLiveryType::Specific) continue;
        const auto held = [&](const AircraftLiveryItemSave& item) { return item.Id == livery->Id() && item.Count > 0; };
        if (std::ranges::any_of(owned, held)) ++count;
    }
    return Capped(static_cast<float>(count));
}

std::string AirportUnlockConditionPlayerLevelData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#LEVEL", Invariant(Variable()));
}

float AirportUnlockConditionPlayerLevelData::GetProgress() const {
    return Capped(static_cast<float>(Saved<PlayerProgressTable>().GetPlayerLevel()));
}

std::string AirportUnlockConditionReachDurevAdUzudiData::Title() const {
    return ReplaceAll(LocalizedTitleKey(), "#THRESHOLDS", Invariant(Variable()));
}

// The value comes from the airline manager and not from a table read here. One below the goal
// passes unchanged, a negative one too.
float AirportUnlockConditionReachDurevAdUzudiData::GetProgress() const {
    return Capped(static_cast<float>(PlayerAirlineManager::ReloadAndGetGlobalRelationship()));
}

std::string AirportUnlockConditionSignContractsWithAirlineData::Title() const {
    return ReplaceAll(ReplaceAll(LocalizedTitleKey(), "#AIRLINE", _airline->BaseName()), "#COUNT", ToText(Variable()));
}

// Only the first row is read, so its ContractCount must already stand for the airline as a whole.
// An airline without rows has no contracts yet and gives 0.
float AirportUnlockConditionSignContractsWithAirlineData::GetProgress() const {
    const auto rows = Saved<AirlineTables>().RequestAirlineForAllAirports(_airline->Id());
    return rows.empty() ? 0 : Capped(static_cast<float>(rows.front().ContractCount));
}

std::string AirportUnlockConditionUnlockAirlineData::Title() const {
    return ReplaceAll(ReplaceAll(LocalizedTitleKey(), "#AIRLINE", _airline->BaseName()), "#AMOUNT", ToText(Variable()));
}

// With a goal of 3 and the airline unlocked in 5 airports this returns 5, and IsMet() still holds
// because it asks for at least the goal.
float AirportUnlockConditionUnlockAirlineData::GetProgress() const {
    // Counted as the unlocks are everywhere else, by the stored text, and not capped: the hub shows how far past the
    // goal the player is.
    const auto counts = Saved<AirlineTables>().CountAirlineUnlocks(false);
    // An airline that is not in the map has not been unlocked anywhere.
    const auto found = counts.find(_airline->Id());
    return found == counts.end() ? 0 : static_cast<float>(found->second);
}

}  // namespace paxhaven
