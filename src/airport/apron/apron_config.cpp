/*
 * Answers which pieces of apron a player has and which of two wins an overlap.
 * UnlockedExpansionRetriever turns the ids in the save into names and adds the default piece and
 * those of the runway's upgrades; the IsActive methods test pieces against such a list. A priority
 * is a place in the config's lists, with the overrides above the expansions, so reordering a list
 * changes which chunks stay.
 */
#include "airport/apron/apron_config.h"

#include <algorithm>

#include "airport/apron/apron_check.h"
#include "airport/apron/apron_expansion.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/buildables/airside/ramp_hooks.h"
#include "app/config/settings/progression_settings.h"
#include "engine/assets/content_check.h"
#include "foundation/logging/logs.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/upgrade_tables.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"

namespace paxhaven {

REFLECT(IApronExpansionData, Expansion, LocalPosition);
REFLECT(ApronExpansionData, Identifier, OPTIONAL(EquipmentExpansion));
REFLECT(ApronExpansionOverride, WhenContaining);
REFLECT(ApronConfig::IdToName, Id, Identifier);
REFLECT(ApronConfig, DefaultIdentifier, MediumHaulIdentifier, LongHaulIdentifier, Expansions, Overrides, _idsToNames,
        GlobalBounds, OnGeneralAviationRampPlaced, OnHaulRampAdded);

bool ApronExpansionData::IsActive(const ApronExpansionIdentifiers& unlocked) const {
    return std::ranges::count(unlocked, Identifier) > 0;
}

bool ApronExpansionOverride::IsActive(const ApronExpansionIdentifiers& unlocked) const {
    // An empty WhenContaining is met by any list, so such an override is always active.
    return std::ranges::all_of(WhenContaining,
                               [&](const auto& name) { return std::ranges::count(unlocked, name) > 0; });
}

const ApronExpansionData* ApronConfig::Get(const ApronExpansionIdentifier& identifier) const {
    const auto found = std::ranges::find(Expansions, identifier, &ApronExpansionData::Identifier);
    return found == Expansions.end() ? nullptr : &*found;
}

const ApronExpansionIdentifier& ApronConfig::GetName(std::string_view id) const {
    const ApronExpansionIdentifier* name = FindName(id);
    if (!name) throw std::out_of_range(fmt::format("no expansion has the id \"{}\"", id));
    return *name;
}

const ApronExpansionIdentifier* ApronConfig::FindName(std::string_view id) const {
    const auto found = std::ranges::find(_idsToNames, id, &IdToName::Id);
    return found == _idsToNames.end() ? nullptr : &found->Identifier;
}

int ApronConfig::GetPriority(const ApronExpansionData& expansion) const {
    // The lookup goes by name, so a copy of an entry gets the same number as the entry itself. The
    // third in the list gives 2; an unknown name gives -1, below even a chunk outside any
    // expansion, which counts as 0.
    const ApronExpansionData* own = Get(expansion.Identifier);
    return own ? static_cast<int>(own - Expansions.data()) : -1;
}

int ApronConfig::GetPriority(const ApronExpansionOverride& piece) const {
    // The place comes from the address, so a copy will not do. With 5 expansions, which have
    // priorities 0 to 4, the first override gets 6 and the second 7.
    return static_cast<int>(std::ssize(Expansions) + (&piece - Overrides.data()) + 1);
}

void ApronConfig::CheckContent(ContentCheck& check) const {
    for (const ApronExpansionIdentifier& identifier : {DefaultIdentifier, MediumHaulIdentifier, LongHaulIdentifier}) {
        // An empty name stands for no piece, and passes.
        check.Require(identifier.empty() || Get(identifier),
                      fmt::format("Identifier \"{}\" must be present in the \"Expansions\" list. Please create a new "
                                  "expansion in the list below.",
                                  identifier));
    }
    // GetName throws for an id that is missing from _idsToNames. That ends the checks here, so
    // later faults are not listed along with it.
    try {
        for (const ApronExpansionData& data : Expansions) {
            check.Require(!data.EquipmentExpansion || GetName(data.EquipmentExpansion->Id()) == data.Identifier,
                          data.Identifier + " is sold under the id of another piece");
        }
        for (const std::string& fault : FindApronFaults(*this)) check.Fail(fault);
    } catch (const std::out_of_range& error) {
        check.Fail(error.what());
    }
}

std::vector<std::string> UnlockedExpansionRetriever::GetUnlockedExpansionIds() {
    return Saved<UpgradeTables>().FetchUnlockedExpansions();
}

ApronExpansionIdentifiers UnlockedExpansionRetriever::GetUnlockedExpansionNames(const ApronConfig& config) {
    ApronExpansionIdentifiers names;
    for (const std::string& id : GetUnlockedExpansionIds()) {
        // A piece bought in a game that had it: the rest of the apron is built without it, and its row is kept.
        if (const ApronExpansionIdentifier* name = config.FindName(id)) {
            names.push_back(*name);
        } else {
            Logs::AircraftNavigation.Error().Write("The save names a taxiway piece \"{}\" that this airport has not",
                                                   id);
        }
    }
    // A runway must be there before this is called, as its upgrades decide on two of the pieces.
    const Runway& runway = *GameEngine::BuildableManager().All<Runway>()[0];
    names.push_back(config.DefaultIdentifier);
    if (runway.HasMediumHaulUpgrade()) names.push_back(config.MediumHaulIdentifier);
    if (runway.HasLongHaulUpgrade()) names.push_back(config.LongHaulIdentifier);
    // A config may leave some of the three names above empty, and an empty name must not count as
    // unlocked.
    std::erase(names, "");
    return names;
}

bool UnlockedExpansionRetriever::ExpansionIsUnlocked(const ApronConfig& config,
                                                     const ApronExpansionIdentifier& identifier) {
    // The list is put together anew on each call, so a loop over many pieces does better to fetch
    // it once.
    return std::ranges::count(GetUnlockedExpansionNames(config), identifier) > 0;
}

}  // namespace paxhaven
