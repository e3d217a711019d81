/*
 * Handles the terminal commands that list game content by id and unlock it: buildable blueprints,
 * buildable skins and liveries. The base's Process reads the arguments and picks listing,
 * unlocking one or unlocking all, then hands over to a virtual of the concrete command, which
 * walks GameData and calls the matching unlock helper. An id to unlock has to be exact; a miss
 * goes through NotFoundDisplaySuggestions to the command's own GetSuggestions, the same source
 * that autocompletion draws on. Unlocking leaves the player's level alone, so some paths end with
 * a warning when that level is still too low.
 */
#include "devtools/commands/unlock_commands.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "devtools/terminal/terminal_logs.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "foundation/helpers/text/strings.h"
#include "save/player.h"

namespace paxhaven {
namespace {

const LogBuilder& Output() {
    return quillon::Logs::Commands;
}

// A buildable without leveling data counts as level 1, the same floor from which the unlock-all
// loops start their maximum, so it can't raise the level that is reported.
int UnlockLevelOf(const BuildableConfiguration& kind) {
    const Ptr<BuildableLeveling>& leveling = kind.GetBuildableLeveling();
    return leveling ? leveling->UnlockLevel : 1;
}

// Returns the skins by value, and an empty list where there is no view info, so callers can loop
// over the result without a check of their own.
std::vector<Ref<BuildableSkin>> SkinsOf(const BuildableConfiguration& kind) {
    return kind.ViewInfo() ? kind.ViewInfo()->GetSkins() : std::vector<Ref<BuildableSkin>>{};
}

// The comparison is exact, case included, unlike the loose Matches used for suggestions. An
// unknown id gives an empty Ref, which callers test before they dereference it.
Ref<BuildableConfiguration> FindBuildable(std::string_view id) {
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations())
        if (kind->Id() == id) return kind;
    return {};
}

void AppendMatchingBuildableIds(std::string_view search, std::vector<std::string>& results, int limit) {
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        // The limit counts what was in the list before the call as well: with a limit of 10 and 3
        // entries already there, at most 7 ids are added. Checking before the push keeps the list
        // from going past it.
        if (std::ssize(results) >= limit) return;
        if (BaseUnlockCommand::Matches(kind->Id(), search)) results.push_back(kind->Id());
    }
}

}  // namespace

REFLECT(BaseUnlockCommand);
REFLECT(BuildableCommand);
REFLECT(BuildableSkinCommand);
REFLECT(LiveryCommand);

// Shared by listing, suggestions and the completion of option names. The similarity test runs
// last, for searches that the value doesn't contain; it lets an id with a small typing error still
// turn up among the suggestions.
bool BaseUnlockCommand::Matches(std::string_view value, std::string_view search) {
    if (search.empty()) return true;
    return Strings::CaseInsensitiveStartsWith(value, search) || Strings::CaseInsensitiveContains(value, search) ||
           Strings::IsSimilar(value, search, 0.9F);
}

void BaseUnlockCommand::Process(CommandArguments arguments) {
    // The number of arguments is part of each test, so a surplus one falls through to the help:
    // `list a b` and `unlock a b` both end in WarnHelp. A bare `list` becomes an empty search,
    // which stands for everything.
    if (!arguments.empty() && arguments[0] == ListOption && arguments.size() <= 2)
        return ProcessDisplayList(arguments.size() == 2 ? arguments[1] : "");
    if (!arguments.empty() && arguments[0] == UnlockOption && arguments.size() == 2) return ProcessUnlock(arguments[1]);
    // Leaving out the id means unlock everything, so this has to stay apart from the one-id case
    // instead of passing an empty id on to ProcessUnlock.
    if (!arguments.empty() && arguments[0] == UnlockOption && arguments.size() == 1) return ProcessUnlockAll();
    WarnHelp();
}

// Completes in two stages. With nothing typed it offers both options, and with a partial first
// word, such as `un`, the options that match it. Once the first word is exactly an option, it
// offers ids for the second. A third word gets no suggestions here.
bool BaseUnlockCommand::TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const {
    if (arguments.empty()) {
        results.insert(results.end(), _options.begin(), _options.end());
    } else if (arguments[0] == ListOption || arguments[0] == UnlockOption) {
        if (arguments.size() <= 2)
            GetSuggestions(arguments.size() == 2 ? arguments[1] : "", results, AutoCompleteResultLimit());
    } else if (arguments.size() == 1) {
        for (const std::string& option : _options)
            if (Matches(option, arguments[0])) results.push_back(option);
    }
    // Tests the whole list, so entries that the caller had already put in it count as a result
    // too.
    return !results.empty();
}

void BaseUnlockCommand::NotFoundDisplaySuggestions(std::string_view search) {
    // GetSuggestions appends and counts existing entries towards its limit, so leftovers from the
    // previous miss would be shown again and crowd out new ones.
    _suggestions.clear();
    GetSuggestions(search, _suggestions, SuggestionWrongInputMaxAmount);
    // The caller has already reported the miss, so without a near match there is nothing to add.
    if (_suggestions.empty()) return;
    std::string message = std::string(SuggestionWrongInputHeadSentence) + "\n";
    for (const std::string& suggestion : _suggestions) message += suggestion + "\n";
    Output().Warning().Write(message);
}

void BaseUnlockCommand::WarnHelp() const {
    Output().Warning().Write(Help());
}

// The static helper works on the airlines of the current airport, not on those of the whole game.
// The text in `what` is used for the message alone.
void BaseUnlockCommand::UnlockAirlineIfNeeded(const Airline& airline, std::string_view what) {
    // An airline that does not fly here has nothing to unlock here.
    Ptr<PlayerAirline> played;
    for (const Ptr<PlayerAirline>& here : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        if (here->AirlineId() == airline.Id()) played = here;
    // An airline already unlocked is left as it is, so unlocking several liveries of one airline
    // reports the airline once.
    if (!played || played->IsUnlocked().Value()) return;
    PlayerAirlineManager::Instance()->Unlock(played);
    Output().Write("Airline " + airline.Id() + " unlocked (Required to unlocked " + std::string(what) + ".)");
}

// Equality is enough: at level 12 a buildable of level 12 gives no warning, at level 11 it does.
// This informs and blocks nothing; callers run it after the unlock is done.
void BaseUnlockCommand::WarnLevelIfBelow(int level) {
    if (PlayerLevelManager::Instance()->CurrentLevel() < level)
        Output().Warning().Write(Format("You need to level up to level {0} to unlock the requested buildable.", level));
}

// The option words are written out by hand here, not taken from ListOption, UnlockOption and the
// two argument constants, so a change to those has to be repeated in this text.
std::string BuildableCommand::Help() const {
    const std::string& n = Name();
    return "List or unlock any buildable.\r\n" + n + " <option> [<args>]\r\n\r\n" + n +
           " list \r\n#list all buildable_id\r\n\r\n" + n +
           " list interior\r\n#list all interiors buildable_id\r\n\r\n" + n +
           " list exterior\r\n#list all exterior buildable_id\r\n\r\n" + n +
           " unlock \r\n#unlock all buildables.\r\n\r\n" + n + " unlock buildable_id\r\n#unlock a buildable";
}

void BuildableCommand::ProcessDisplayList(std::string_view search) {
    std::string list;
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        // The two category words are tested before the id search, so `list interior` selects by
        // IsInterior() and not by ids that contain the word. They must be typed exactly;
        // `Interior` is treated as an ordinary search.
        const bool selected = Strings::IsNullOrEmpty(search) ? true
                              : search == InteriorArgument   ? kind->IsInterior()
                              : search == ExteriorArgument   ? !kind->IsInterior()
                                                             : Matches(kind->Id(), search);
        if (selected) list += kind->Id() + "\n";
    }
    if (list.empty()) return Output().Warning().Write("No buildable found by " + std::string(search) + ".");
    Output().Write(list);
}

void BuildableCommand::ProcessUnlockAll() {
    int highestLevel = 1, unlocked = 0;
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        // Taken before the skip below, so buildables that are already unlocked or need no
        // blueprint count towards the level too. With levels 3, 12 and 7 and a player at level 9,
        // one warning names level 12.
        highestLevel = std::max(highestLevel, UnlockLevelOf(*kind));
        // One that needs no blueprint has none to unlock.
        if (!kind->NeedsBlueprint() || BuildableExtensions::IsBlueprintUnlocked(*kind)) continue;
        BuildableExtensions::UnlockBlueprint(*kind);
        ++unlocked;
    }
    Output().Write(Format("{0} buildables unlocked.", unlocked));
    WarnLevelIfBelow(highestLevel);
}

void BuildableCommand::ProcessUnlock(std::string_view id) {
    const Ref<BuildableConfiguration> kind = FindBuildable(id);
    if (!kind) {
        Output().Warning().Write("Unable to find buildable " + std::string(id));
        return NotFoundDisplaySuggestions(id);
    }
    // The airline comes first, so its message, which names this id as the reason, is printed
    // before the buildable's own.
    if (kind->GetAirline()) UnlockAirlineIfNeeded(*kind->GetAirline(), id);
    BuildableExtensions::UnlockBlueprint(*kind);
    Output().Write(std::string(id) + " unlocked.");
    WarnLevelIfBelow(UnlockLevelOf(*kind));
}

void BuildableCommand::GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const {
    AppendMatchingBuildableIds(search, results, limit);
}

std::string BuildableSkinCommand::Help() const {
    const std::string& n = Name();
    return "List or unlock any buildable skin.\r\n" + n + " <option> [<args>]\r\n\r\n" + n +
           " list \r\n#list all buildable_skin_id\r\n\r\n" + n +
           " list buildable_id \r\n#list all buildable_skin_id from the buildable\r\n\r\n" + n +
           " unlock \r\n#unlock all buildable_skin\r\n\r\n" + n +
           " unlock buildable_id \r\n#unlock all buildable_skin from the specified buildable\r\n\r\n" + n +
           " unlock buildable_id skin_id \r\n#unlock the specified buildable_skin_id";
}

// The form with a skin id has to be caught before the base sees it, because the base answers three
// arguments with the help text. Everything else keeps the base's handling.
void BuildableSkinCommand::Process(CommandArguments arguments) {
    if (arguments.size() == 3 && arguments[0] == UnlockOption) return ProcessUnlockSkin(arguments[1], arguments[2]);
    BaseUnlockCommand::Process(arguments);
}

void BuildableSkinCommand::ProcessDisplayList(std::string_view search) {
    std::string list;
    bool found = false;
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        // The search is compared as a whole buildable id here, not through Matches: the argument
        // names the buildable whose skins are wanted.
        if (!search.empty() && kind->Id() != search) continue;
        for (const Ref<BuildableSkin>& skin : SkinsOf(*kind)) {
            list += skin->Id() + "\n";
            found = true;
        }
    }
    if (search.empty() || found) return Output().Write(list);
    Output().Warning().Write("Unable to find buildable " + std::string(search));
    NotFoundDisplaySuggestions(search);
}

void BuildableSkinCommand::ProcessUnlockAll() {
    int highestLevel = 1, unlocked = 0;
    for (const Ref<BuildableConfiguration>& kind : GameData::AllBuildableConfigurations()) {
        // The blueprint is unlocked along with the skins, but is left out of the count, which is
        // of skins alone.
        if (!BuildableExtensions::IsBlueprintUnlocked(*kind)) BuildableExtensions::UnlockBlueprint(*kind);
        highestLevel = std::max(highestLevel, UnlockLevelOf(*kind));
        for (const Ref<BuildableSkin>& skin : SkinsOf(*kind)) {
            if (BuildableSkinExtensions::IsUnlocked(*skin)) continue;
            BuildableSkinExtensions::Unlock(*skin);
            ++unlocked;
        }
    }
    Output().Write(Format("{0} buildable skin unlocked.", unlocked));
    WarnLevelIfBelow(highestLevel);
}

void BuildableSkinCommand::ProcessUnlock(std::string_view id) {
    const Ref<BuildableConfiguration> kind = FindBuildable(id);
    if (!kind) {
        Output().Warning().Write("Unable to find buildable " + std::string(id));
        return NotFoundDisplaySuggestions(id);
    }
    if (!BuildableExtensions::IsBlueprintUnlocked(*kind)) BuildableExtensions::UnlockBlueprint(*kind);
    int unlocked = 0;
    for (const Ref<BuildableSkin>& skin : SkinsOf(*kind)) {
        // Skins that are already unlocked are passed over, so a repeated command reports 0 instead
        // of counting them again.
        if (BuildableSkinExtensions::IsUnlocked(*skin)) continue;
        BuildableSkinExtensions::Unlock(*skin);
        ++unlocked;
    }
    Output().Write(Format("{0} buildable skin unlocked.", unlocked));
}

void BuildableSkinCommand::ProcessUnlockSkin(std::string_view buildableId, std::string_view skinId) {
    const Ref<BuildableConfiguration> kind = FindBuildable(buildableId);
    if (!kind) {
        Output().Warning().Write("Unable to find buildable " + std::string(buildableId));
        return NotFoundDisplaySuggestions(buildableId);
    }
    // Kept in a local because SkinsOf returns a new vector: the iterator found below points into
    // it and is still used for the unlock at the end.
    const std::vector<Ref<BuildableSkin>> skins = SkinsOf(*kind);
    const auto skin = std::ranges::find_if(skins, [&](const Ref<BuildableSkin>& each) { return each->Id() == skinId; });
    // The buildable was found, so the message names both ids and no buildable ids are suggested.
    if (skin == skins.end()) {
        return Output().Warning().Write("Unable to find skin " + std::string(skinId) + " for buildable " +
                                        std::string(buildableId));
    }
    if (!BuildableExtensions::IsBlueprintUnlocked(*kind)) BuildableExtensions::UnlockBlueprint(*kind);
    BuildableSkinExtensions::Unlock(**skin);
    WarnLevelIfBelow(UnlockLevelOf(*kind));
}

// Suggests buildable ids, not skin ids, because the second word of this command is a buildable in
// both its list and its unlock form.
void BuildableSkinCommand::GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const {
    AppendMatchingBuildableIds(search, results, limit);
}

std::string LiveryCommand::Help() const {
    const std::string& n = Name();
    return "List or unlock any livery.\r\n" + n + " <option> [<args>]\r\n\r\n" + n +
           " list \r\n#list all liveries\r\n\r\n" + n + " unlock \r\n#unlock all liveries\r\n\r\n" + n +
           " unlock livery_id \r\n#unlock the specified livery";
}

void LiveryCommand::ProcessDisplayList(std::string_view search) {
    std::string list;
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
        if (Matches(livery->Id(), search)) list += livery->Id() + "\n";
    if (!list.empty()) Output().Write(list);
}

// Catches a failure here instead of in the callers, so one livery that can't be unlocked costs a
// warning and the loop over all of them goes on. The airline is handled before the livery, so it
// stays unlocked even if the livery then fails.
bool LiveryCommand::UnlockOne(const Ref<Livery>& livery) {
    try {
        if (const Ref<Airline> airline = GameData::GetAirline(livery->AirlineId()))
            UnlockAirlineIfNeeded(*airline, livery->Id());
        PlayerLiveryManager::Instance().UnlockLivery(livery, Player::Inventory());
        return true;
    } catch (const std::exception& failure) {
        Output().Warning().Write(failure.what());
        return false;
    }
}

void LiveryCommand::ProcessUnlockAll() {
    int unlocked = 0;
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
        if (!livery->IsUnlocked() && UnlockOne(livery)) ++unlocked;
    Output().Write(Format("{0} liveries unlocked.", unlocked));
}

void LiveryCommand::ProcessUnlock(std::string_view id) {
    const std::vector<Ref<Livery>>& liveries = GameData::Get().AllAircraftLiveries;
    const auto livery = std::ranges::find_if(liveries, [&](const Ref<Livery>& each) { return each->Id() == id; });
    if (livery == liveries.end()) {
        Output().Warning().Write(std::string(id) + " not found.");
        return NotFoundDisplaySuggestions(id);
    }
    if (UnlockOne(*livery)) Output().Write(std::string(id) + " unlocked.");
}

void LiveryCommand::GetSuggestions(std::string_view search, std::vector<std::string>& results, int limit) const {
    // Liveries need a minimum of typed characters before ids are offered. The same test applies
    // after a wrong id, so one that is too short gets the not-found message without suggestions.
    if (std::ssize(search) < AutoCompleteTriggerLength()) return;
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries) {
        if (std::ssize(results) >= limit) return;
        if (Matches(livery->Id(), search)) results.push_back(livery->Id());
    }
}

}  // namespace paxhaven
