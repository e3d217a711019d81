/*
 * Turns the words typed after a command's name into calls on livery objectives, notification
 * badges, shop offers, the cross event and airline passes. The completing commands choose an
 * action by the number of words and by the first one, and answer words that fit no action with a
 * warning. Their autocompletion reads the same words by position, appends suggestions to the
 * caller's list and returns whether that list holds anything. Outcomes are written to the commands
 * log, not returned to the caller of Process.
 */
#include "devtools/commands/game_commands.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/content/game_data.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "devtools/commands/unlock_commands.h"
#include "devtools/terminal/terminal_logs.h"
#include "economy/rewards/rewards.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "foundation/helpers/text/strings.h"
#include "liveops/cross_event/cross_event.h"
#include "shop/shop_manager.h"

namespace paxhaven {
namespace {

const LogBuilder& Output() {
    return quillon::Logs::Commands;
}

// Compares whole ids, case included, and gives an empty reference when none is equal.
// Autocompletion uses this one directly, because a half-typed id must not write a warning.
Ref<Livery> FindLivery(std::string_view id) {
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
        if (livery->Id() == id) return livery;
    return {};
}

/// Finds the livery, or says that there is none.
Ref<Livery> RequireLivery(std::string_view id) {
    // The warning is written here, so callers just return on an empty reference and add no message
    // of their own.
    Ref<Livery> livery = FindLivery(id);
    if (!livery) Output().Warning().Write("Unable to find Livery " + std::string(id));
    return livery;
}

// Counts what the list already holds, whoever put it there: with a limit of 5 and four entries,
// one more value goes in and later ones are dropped.
void AddWhileRoom(std::vector<std::string>& results, std::string_view value, int limit) {
    if (std::ssize(results) < limit) results.emplace_back(value);
}

}  // namespace

REFLECT(LiveryObjectiveCommand);
// The code below only reads _elements; while it is empty, clear and reset are accepted but change
// nothing.
REFLECT(NotificationBadgeCommand, _elements);
REFLECT(ShopCommands);
REFLECT(CrossEventCommands, _flCurrencyRewards);
REFLECT(AirlinePassRewardCollectCommand);

std::string LiveryObjectiveCommand::Help() const {
    const std::string& n = Name();
    return "Complete livery objectives (This command doesn't collect objective rewards).\r\n" + n +
           " list \r\n# Lists all livery objectives\r\n\r\n" + n +
           " list livery_id\r\n# Lists all livery objectives from a livery\r\n\r\n" + n +
           " \r\n# unlock all livery objectives\r\n\r\n" + n +
           " livery_id\r\n# Completes all livery objectives from the selected livery.\r\n\r\n" + n +
           " livery_id objective_id\r\n# Completes a specific objective from a livery.\r\n        \r\n" + n +
           " livery_id objective_id amount\r\n# Adds amount (int) to a specific objective from a livery.";
}

// An empty result means an unknown livery, while 0 means that the livery has nothing left to
// complete. With three objectives of which one is already completed, it returns 2.
std::optional<int> LiveryObjectiveCommand::CompleteLivery(std::string_view liveryId) const {
    const Ref<Livery> livery = RequireLivery(liveryId);
    if (!livery) return std::nullopt;
    int completed = 0;
    for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives.ToList()) {
        // Skipped so that the count covers only the objectives this call changed, and none is set
        // to completed twice.
        if (objective->Completed()) continue;
        objective->SetCompleted();
        ++completed;
    }
    return completed;
}

// A null amount completes the objective; otherwise the amount is parsed and added to its progress.
// The objective is looked up within the given livery only, so an id that belongs to another livery
// is reported as not found.
void LiveryObjectiveCommand::CompleteObjective(std::string_view liveryId, std::string_view objectiveId,
                                               const std::string* amount) const {
    const Ref<Livery> livery = RequireLivery(liveryId);
    if (!livery) return;
    const auto& objectives = livery->AvailableLiveryObjectives.Items();
    const auto objective =
        std::ranges::find_if(objectives, [&](const auto& each) { return each->Id() == objectiveId; });
    if (objective == objectives.end())
        return Output().Warning().Write("Unable to find LiveryObjectiveData " + std::string(objectiveId));
    // Handled ahead of the completed check, so an amount is passed on for a completed objective
    // too. For the word "5" the objective gets 5 as a float and the log says that 5 was added.
    if (amount) {
        const std::optional<int> added = ParseInt(*amount);
        // Text that is no integer ends the command before any progress is touched.
        if (!added) return Output().Warning().Write("Unable to convert value to int");
        (*objective)->AddProgress(static_cast<float>(*added));
        return Output().Write(Format("{0} added {1}.", std::string(objectiveId), *added));
    }
    if ((*objective)->Completed()) return Output().Warning().Write(std::string(objectiveId) + " already completed.");
    (*objective)->SetCompleted();
    Output().Write(std::string(objectiveId) + " completed.");
}

// A null id lists the objectives of all liveries, otherwise only those of the one named.
void LiveryObjectiveCommand::List(const std::string* liveryId) const {
    // Builds one line per objective, with the id in bold tags. A livery without objectives gives
    // an empty text, which the single-livery case below uses to choose its warning.
    const auto lines = [](const Livery& livery) {
        std::string text;
        for (const Ptr<LiveryObjective>& objective : livery.AvailableLiveryObjectives)
            text += "<b>" + objective->Id() + "</b>   (Livery: " + livery.Id() + ")\n";
        return text;
    };
    if (liveryId) {
        const Ref<Livery> livery = RequireLivery(*liveryId);
        if (!livery) return;
        const std::string text = lines(*livery);
        if (text.empty()) return Output().Warning().Write("No livery objectives for " + livery->Id());
        return Output().Write(text);
    }
    std::string text;
    // Liveries without objectives are left out, as each would add a bare line break. That also
    // keeps the text empty when no livery has any, which the check after the loop relies on.
    for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
        if (!livery->AvailableLiveryObjectives.IsEmpty()) text += lines(*livery) + "\n";
    if (text.empty()) return Output().Warning().Write("No livery objectives.");
    Output().Write(text);
}

void LiveryObjectiveCommand::Process(CommandArguments arguments) {
    // Shared by the two cases that complete whole liveries, so one livery and all of them report
    // in the same form.
    const auto completedLine = [](int count) { Output().Write(Format("{0} livery objective(s)  completed.", count)); };
    if (arguments.empty()) {
        int total = 0;
        // Adds up what each livery completed: 2 from one and 3 from another are reported as 5.
        // Every livery is looked up again by its id, and value_or turns a missing count into 0.
        for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
            if (!livery->AvailableLiveryObjectives.IsEmpty()) total += CompleteLivery(livery->Id()).value_or(0);
        return completedLine(total);
    }
    // Tested before the switch, which would otherwise take the word "list" for a livery id.
    if (arguments[0] == ListOption && arguments.size() <= 2)
        return List(arguments.size() == 2 ? &arguments[1] : nullptr);
    switch (arguments.size()) {
        case 1:
            // An unknown livery has already been warned about, so no count follows. A count of 0
            // is still printed.
            if (const std::optional<int> count = CompleteLivery(arguments[0])) completedLine(*count);
            return;
        case 2: return CompleteObjective(arguments[0], arguments[1], nullptr);
        case 3: return CompleteObjective(arguments[0], arguments[1], &arguments[2]);
        default: Output().Warning().Write(Help());
    }
}

// Suggests for the last word typed: first "list" or a livery, then a livery after "list" or an
// objective after a livery id. A third word gets no suggestions, as it is a free amount.
bool LiveryObjectiveCommand::TryGetAutoCompleteResult(CommandArguments arguments,
                                                      std::vector<std::string>& results) const {
    const int limit = AutoCompleteResultLimit();
    const auto liveryIds = [&](std::string_view search) {
        for (const Ref<Livery>& livery : GameData::Get().AllAircraftLiveries)
            if (BaseUnlockCommand::Matches(livery->Id(), search)) AddWhileRoom(results, livery->Id(), limit);
    };
    if (arguments.empty()) {
        // Added ahead of the liveries, so that a long list of ids cannot use up the limit before
        // it.
        AddWhileRoom(results, ListOption, limit);
        liveryIds("");
    } else if (arguments.size() == 1) {
        if (arguments[0] == ListOption) {
            liveryIds("");
        } else if (!FindLivery(arguments[0])) {
            liveryIds(arguments[0]);
        }
    } else if (arguments.size() == 2) {
        if (arguments[0] == ListOption) {
            // After "list" the second word is a livery id in the making, not an objective.
            liveryIds(arguments[1]);
        } else if (const Ref<Livery> livery = FindLivery(arguments[0])) {
            // Objectives are offered only once the first word is a complete livery id, since they
            // are taken from that livery.
            for (const Ptr<LiveryObjective>& objective : livery->AvailableLiveryObjectives)
                if (BaseUnlockCommand::Matches(objective->Id(), arguments[1]))
                    AddWhileRoom(results, objective->Id(), limit);
        }
    }
    return !results.empty();
}

std::string NotificationBadgeCommand::Help() const {
    const std::string& n = Name();
    return "Debug notification badge data:\r\n" + n + " clear \r\n# Set all notification to seen.\r\n\r\n" + n +
           " clear notification_tree_element\r\n# Set all notification to seen from a specific tree element "
           "(feature).\r\n\r\n" +
           n + " reset\r\n# Reset all notifications.\r\n\r\n" + n +
           " reset notification_tree_element\r\n# Reset all notifications from a specific tree element (feature).";
}

void NotificationBadgeCommand::Process(CommandArguments arguments) {
    const bool clear = !arguments.empty() && arguments[0] == ClearOption;
    const bool reset = !arguments.empty() && arguments[0] == ResetOption;
    // Both flags are false for no words and for an unknown option, so those end in the help just
    // as a third word does.
    if ((!clear && !reset) || arguments.size() > 2) return Output().Warning().Write(Help());
    const std::string tree = arguments.size() == 2 ? arguments[1] : "";
    for (const Ref<NotificationBadgeTreeElement>& element : _elements) {
        // An empty name stands for all elements. A given one must equal the element's name
        // exactly, unlike in autocompletion, where the match is looser.
        if (!Strings::IsNullOrEmpty(tree) && element->Name() != tree) continue;
        // Elements without storage are passed over, whether they were named or not.
        if (!element->Storage()) continue;
        clear ? element->SetAllNotificationBadgesToSeen() : element->ResetAllNotificationBadges();
    }
}

bool NotificationBadgeCommand::TryGetAutoCompleteResult(CommandArguments arguments,
                                                        std::vector<std::string>& results) const {
    const auto matches = [](std::string_view value, std::string_view word) {
        return Strings::IsMatching(value, word, 0.9F);
    };
    // The order of the branches matters: a complete option leads to element names, and only a
    // single word that is neither option is compared with the options themselves.
    if (arguments.empty()) {
        results.insert(results.end(), {ClearOption, ResetOption});
    } else if (arguments.size() <= 2 && (arguments[0] == ClearOption || arguments[0] == ResetOption)) {
        // With the option alone the word is empty, and the first five elements are offered
        // unfiltered.
        const std::string word = arguments.size() == 2 ? arguments[1] : "";
        for (const Ref<NotificationBadgeTreeElement>& element : _elements)
            if (word.empty() || matches(element->Name(), word)) AddWhileRoom(results, element->Name(), 5);
    } else if (arguments.size() == 1) {
        for (const char* option : {ClearOption, ResetOption})
            if (matches(option, arguments[0])) results.emplace_back(option);
    }
    return !results.empty();
}

std::string ShopCommands::Help() const {
    return "Shop related commands\n" + Name() + " <option> [<args>]\n\n" + Name() +
           " get_offers \n#Retrieves all shop offers from the backend and update them in-game";
}

void ShopCommands::Process(CommandArguments arguments) {
    // Needs exactly one word; anything after get_offers leads to the help. The fetch reports
    // nothing here about its outcome.
    if (arguments.size() == 1 && arguments[0] == GetOffersOption) return ShopManager::FetchOffers();
    Output().Warning().Write(Help());
}

bool ShopCommands::TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const {
    // Offers the option only before a word is typed; from then on nothing is added.
    if (arguments.empty()) results.emplace_back(GetOffersOption);
    return !results.empty();
}

std::string CrossEventCommands::Help() const {
    const std::string& n = Name();
    return "Cross event related commands\r\n" + n + " <option> [<args>]\r\n\r\n" + n +
           " register #FLPlayerId\r\n#Register within Cross Event backend, using Tarmacia Player Id and given "
           "#FLPlayerId. Add simulate_error if you want to simulate an error.\r\n\r\n" +
           n +
           " unregister\r\n#Unregister within Cross Event backend, deleting all player data. For testing purpose "
           "only.\r\n\r\n" +
           n +
           " collect_rewards \r\n#Collect experience for Brellix Festival Airline and currencies if there are "
           "some to retrieve\r\n\r\n" +
           n +
           " send_reward #FLRewardId\r\n#Send an FLReward to the linked FL account. Add simulate_error if you "
           "want to simulate an error.";
}

void CrossEventCommands::Process(CommandArguments arguments) {
    const std::size_t count = arguments.size();
    CrossEventRequester* requester = CrossEventRequester::Instance().Get();
    // Checked once for all options. Every use of the requester below needs at least one word, so
    // it cannot be null there; without words, the help is shown even when no event is running.
    if (count >= 1 && !requester) return Output().Error().Write("The cross event is not running.");
    // The id must parse as an integer before anything is sent. "register 42" registers player 42
    // on FLPlayerServer without an error, and a third word switches the simulated error on.
    if ((count == 2 || count == 3) && arguments[0] == RegisterOption) {
        const std::optional<int> flPlayerId = ParseInt(arguments[1]);
        if (!flPlayerId)
            return Output().Error().Write(arguments[1] + " is not a valid FL Id. It should be an integer.");
        // Any third word asks for the simulated error, as the help says.
        return requester->Register(*flPlayerId, FLPlayerServer, count == 3);
    }
    if (count == 1 && arguments[0] == UnregisterOption) return requester->Unregister();
    if (count == 1 && arguments[0] == CollectRewardsOption) return requester->CollectRewards();
    // Stricter than register: only the exact word simulate_error turns the error on, and with
    // another third word the reward is sent as usual. The reward id is passed on as typed, without
    // a look at _flCurrencyRewards.
    if ((count == 2 || count == 3) && arguments[0] == SendRewardOption)
        return requester->SendFlotaniReward(arguments[1], count == 3 && arguments[2] == ErrorArgument);
    Output().Warning().Write(Help());
}

// Tells a finished reward id from one still being typed. It is false for an empty list.
bool CrossEventCommands::IsStringSearchExactlyMatching(std::string_view search) const {
    return std::ranges::any_of(_flCurrencyRewards, [&](const auto& reward) { return reward->FLRewardId() == search; });
}

// Uses a looser match than the exact check above and stops adding once the list holds five
// entries.
void CrossEventCommands::GetFLRewardSuggestions(std::string_view search, std::vector<std::string>& results) const {
    for (const Ref<FLCurrencyRewardInfo>& reward : _flCurrencyRewards)
        if (Strings::IsMatching(reward->FLRewardId(), search, 0.9F)) AddWhileRoom(results, reward->FLRewardId(), 5);
}

bool CrossEventCommands::TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const {
    if (arguments.empty()) {
        results.insert(results.end(), {RegisterOption, UnregisterOption, CollectRewardsOption, SendRewardOption});
    } else if (arguments[0] == RegisterOption && arguments.size() == 2) {
        results.emplace_back(ErrorArgument);
    } else if (arguments[0] == SendRewardOption) {
        // With no reward typed yet, the empty text goes through the same two checks as a typed
        // one.
        const std::string search = arguments.size() >= 2 ? arguments[1] : "";
        // A complete reward id moves the suggestions on to the next word; otherwise rewards that
        // resemble the text are offered.
        if (IsStringSearchExactlyMatching(search)) {
            results.emplace_back(ErrorArgument);
        } else {
            GetFLRewardSuggestions(search, results);
        }
    }
    return !results.empty();
}

// Takes no notice of its arguments and goes through all airlines, whichever words were typed.
void AirlinePassRewardCollectCommand::Process(CommandArguments) {
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->AllAirlines().ToList()) {
        // An airline without pass data has no rewards to go through.
        if (!airline->PassData()) continue;
        // Visits the rewards of every level and collects just those whose ToCollect value is set,
        // so the others are left untouched.
        for (const auto& [level, reward] : airline->PassData()->PassRewardByLevel().Items())
            if (reward->ToCollect().Value()) reward->Collect();
    }
}

}  // namespace paxhaven
