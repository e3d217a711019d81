// The missions screens, as a player goes through them, and what the save keeps of them.

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/content/game_data.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/io/file.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "progression/missions/mission.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/save_table.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/mission_tables.h"

namespace paxhaven::play {
namespace {

/// Whether the object is a text that says this, below an object of that path.
bool Says(const SceneObject& object, std::string_view text, std::string_view scope) {
    if (TextOf(object) != text) return false;
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (HasPath(*step, scope)) return true;
    return false;
}

/// Where a finger reaches the first text that says this below an object of that path, if one shows.
std::optional<Vector2> Reachable(std::string_view text, std::string_view scope) {
    return FirstReachable([&](const SceneObject& object) { return Says(object, text, scope); });
}

/// Whether a text that says this stands below an object of that path, shown or scrolled out of its list's view.
bool Listed(std::string_view text, std::string_view scope) {
    return std::ranges::any_of(ActiveObjects(),
                               [&](const Ref<SceneObject>& object) { return Says(*object, text, scope); });
}

/// Brings the list at once, as a player's aimed flick, to where a text that says this below an object of that path can
/// be reached, from its top down, and says where; the list stays where it was when none can.
std::optional<Vector2> Uncover(std::string_view text, std::string_view scope) {
    return ScrolledToReach([&](const SceneObject& object) { return Says(object, text, scope); });
}

bool Shown(std::string_view path) {
    return std::ranges::any_of(
        ActiveObjects(), [path](const Ref<SceneObject>& object) { return HasPath(*object, path) && ShownAt(*object); });
}

/// One of the missions screens: its button on the airport's view, a list that shows while it is open, and what a
/// player taps on it, in that order: what a reward opened over it first.
struct MissionsScreen {
    std::string_view button, list;
    std::vector<std::pair<std::string_view, std::string_view>> taps;
};

const MissionsScreen kScreens[] = {
    {"ViewButtons/Missions",
     "MainMissions",
     {{"Collect", "LevelUp"}, {"Collect", "MainMissions"}, {"Collect", "SecondaryMissions"}}},
    // The day's gift opens once its missions are collected, and pays at its confirmation.
    {"ViewButtons/DailyMissions",
     "DailyMissionScreen",
     {{"Collect", "LevelUp"},
      {"Great!", "DailyMissionRewardPopup"},
      {"Collect", "DailyMissions"},
      {"Collect", "DailyMissionScreen/body/header"}}},
};

/// Whether a popup whose path begins with the prefix covers the button: the summary of a long time away opens over the
/// airport's view once its replay has ended, and the rating question a moment after the day's gift is collected.
bool PopupCovers(std::string_view button, std::string_view popup) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!HasPath(*object, button)) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        return point && Obstacle(*object, *point).starts_with(fmt::format("covered by {}", popup));
    }
    return false;
}

bool SummaryCovers(std::string_view button) {
    return PopupCovers(button, "GameUI/Popups/Summary/");
}

bool RatingQuestionCovers(std::string_view button) {
    return PopupCovers(button, "GameUI/Popups/AppRatingPopup/");
}

/// Closes the summary of a long time away that covers the button, as a player who comes to collect does first.
void CloseSummary(Player& player, std::string_view button) {
    if (!SummaryCovers(button)) return;
    std::optional<Vector2> point;
    if (!player.RunUntil([&] { return (point = Reachable("Back to the airport", "Summary")).has_value(); },
                         TimeSpan::FromSeconds(5))) {
        throw Failure("the summary of the time away cannot be closed");
    }
    Tap(player, *point);
    if (!player.RunUntil([button] { return !SummaryCovers(button); }, TimeSpan::FromSeconds(5)))
        throw Failure("the summary of the time away does not close");
}

/// Declines the rating question that covers the button, and the invitation that follows, as a player who comes to
/// collect does first: once its buttons take taps, no, then later.
void DeclineRatingQuestion(Player& player, std::string_view button) {
    if (!RatingQuestionCovers(button)) return;
    for (const std::string_view answer : {"No", "Later"}) {
        if (!player.RunUntil([answer] { return Reachable(answer, "AppRatingPopup").has_value(); },
                             TimeSpan::FromSeconds(5))) {
            throw Failure(fmt::format("the rating question offers no \"{}\"", answer));
        }
        // Read before answered, the popup settled where its buttons take taps.
        player.RunFor(TimeSpan::FromSeconds(0.6));
        const std::optional<Vector2> point = Reachable(answer, "AppRatingPopup");
        if (!point) throw Failure(fmt::format("the rating question's \"{}\" went", answer));
        Tap(player, *point);
        player.RunFor(TimeSpan::FromSeconds(0.6));
    }
    if (!player.RunUntil([button] { return !RatingQuestionCovers(button); }, TimeSpan::FromSeconds(5)))
        throw Failure("the rating question does not close");
}

/// Opens the screen, taps until nothing is left to collect, and presses back until the screen, and whatever a
/// reward opened over it, is closed.
void CollectOn(Player& player, const MissionsScreen& screen) {
    CloseSummary(player, screen.button);
    DeclineRatingQuestion(player, screen.button);
    Arguments open({Word{std::string(screen.button)}});
    Command::All().at("tap")->run(player, open);
    player.RunFor(TimeSpan::FromSeconds(0.6));
    for (int step = 0;; ++step) {
        if (step == 40) throw Failure(fmt::format("{} keeps offering something to collect", screen.list));
        std::optional<Vector2> point;
        for (const auto& [text, scope] : screen.taps)
            if (!point) point = Reachable(text, scope);
        // A mission that came while the screen showed joins its list below the rows collected meanwhile: the player,
        // who saw it come, brings it into view.
        if (!point) {
            for (const auto& [text, scope] : screen.taps)
                if (!point && Listed("Collected", scope)) point = Uncover(text, scope);
            if (!point) break;
        }
        Tap(player, *point);
        player.RunFor(TimeSpan::FromSeconds(1));
    }
    for (int press = 0; press < 4 && Shown(screen.list); ++press) {
        Arguments none({});
        Command::All().at("back")->run(player, none);
        player.RunFor(TimeSpan::FromSeconds(0.6));
    }
    if (Shown(screen.list)) throw Failure(fmt::format("{} does not close", screen.list));
}

/// Collects every completed mission as a player does, on the missions screen (main and secondary) and on the daily
/// missions' screen, with its gift and the level that a reward may reach.
void CollectMissions(Player& player, Arguments&) {
    for (const MissionsScreen& screen : kScreens) CollectOn(player, screen);
}

/// The dollars that collecting the mission pays.
std::int64_t DollarsOf(const std::string& id) {
    const Ref<MissionData> data = GameData::GetMission(id);
    std::int64_t dollars = 0;
    if (!data) return 0;
    for (const Ptr<CurrencyReward>& reward : data->Rewards().Currencies())
        if (reward->GetCurrencyInfo()->GetCurrencyType() == CurrencyType::Dollar) dollars += reward->Amount();
    return dollars;
}

/// The dollars of the day's gift, or of its copy that an ad gives.
std::int64_t DollarsOf(const RewardCollection& gift) {
    std::int64_t dollars = 0;
    for (const Ptr<CurrencyReward>& reward : gift.Currencies())
        if (reward->GetCurrencyInfo()->GetCurrencyType() == CurrencyType::Dollar) dollars += reward->Amount();
    return dollars;
}

bool IsDaily(const std::string& id) {
    const Ref<MissionData> data = GameData::GetMission(id);
    return data && data->Type() == MissionType::Daily;
}

/// What the ledger notes of the missions: the dollars that they paid, those collected, those completed and waiting.
struct Noted {
    std::int64_t paid = 0;
    std::set<std::string> collected, waiting;
    /// The day's gifts that are collected, each as its collection's id and the day's renewal.
    std::set<std::string> gifts;
};

/// The ledger of a script that names none: the last check of this run.
std::string lastCheck;

std::optional<Noted> ReadLedger(std::istream&& in) {
    Noted noted;
    if (!(in >> noted.paid)) return std::nullopt;
    for (std::string kind, id; in >> kind >> id;)
        (kind == "collected" ? noted.collected : kind == "gift" ? noted.gifts : noted.waiting).insert(id);
    return noted;
}

/// The missions in play are those of the save, each as far on as its row says; the dollars that missions paid since
/// the ledger's last check are those of the missions and the day's gifts collected since, and every mission collected
/// or completed then
/// still is (a day's missions excepted, which their renewal clears). It notes the present in the ledger, or without
/// one, for the next check of the same run.
void ExpectMissionsOnce(Player& player, Arguments& arguments) {
    const std::optional<std::string> ledger = arguments.Empty() ? std::nullopt : std::optional(arguments.Text());
    // The frame's changes are in the save once it ends.
    player.RunFrames(1);
    MissionTables& tables = Saved<MissionTables>();
    std::map<std::string, MissionRow> saved;
    for (const MissionRow& row : tables.FetchActiveMissions())
        if (GameData::GetMission(row.ObjectiveId)) saved.emplace(row.ObjectiveId, row);
    std::set<std::string> live;
    for (const Ptr<Mission>& mission : MissionManager::GetActiveMissions()) {
        const MissionRow row = mission->Save();
        if (!live.insert(row.ObjectiveId).second) throw Failure(row.ObjectiveId + " is in play twice");
        const auto found = saved.find(row.ObjectiveId);
        if (found == saved.end()) throw Failure(row.ObjectiveId + " is in play but not in the save");
        const MissionRow& kept = found->second;
        if (kept.Progress != row.Progress || kept.Completed != row.Completed ||
            kept.RewardCollected != row.RewardCollected) {
            throw Failure(fmt::format("{} is at {} (completed {}, collected {}) where the save has {} ({}, {})",
                                      row.ObjectiveId, row.Progress, row.Completed, row.RewardCollected, kept.Progress,
                                      kept.Completed, kept.RewardCollected));
        }
    }
    for (const auto& [id, row] : saved)
        if (!live.contains(id)) throw Failure(id + " is in the save but not in play");

    Noted now;
    const std::string& dollar = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    for (const FinancialOperationRow& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0))
        if (row.OperationId == ToString(FinancialOperationId::MissionReward) && row.CurrencyId == dollar)
            now.paid += row.Value;
    for (const std::string& id : tables.FetchCompletedMissions())
        if (!now.collected.insert(id).second) throw Failure(id + " was collected twice");
    for (const auto& [id, row] : saved)
        if (row.Completed && !row.RewardCollected) now.waiting.insert(id);
    const std::int64_t renewal = MissionManager::LastDailyMissionRefreshTime().ToUnixSeconds();
    std::map<std::string, std::int64_t> gifts;
    for (const RewardCollection* gift : {&MissionManager::DailyRewards(), &MissionManager::AdDailyRewards()}) {
        if (!gift->IsCollected.Value()) continue;
        const std::string key = fmt::format("{}@{}", gift->Id(), renewal);
        now.gifts.insert(key);
        gifts[key] = DollarsOf(*gift);
    }

    const std::optional<Noted> then =
        ledger ? ReadLedger(std::ifstream(*ledger)) : ReadLedger(std::istringstream(lastCheck));
    if (then) {
        std::int64_t expected = then->paid;
        for (const std::string& id : now.collected)
            if (!then->collected.contains(id)) expected += DollarsOf(id);
        for (const auto& [key, dollars] : gifts)
            if (!then->gifts.contains(key)) expected += dollars;
        if (now.paid != expected) {
            throw Failure(fmt::format("the missions paid {} dollars in all, where those collected come to {}", now.paid,
                                      expected));
        }
        for (const std::string& id : then->collected)
            if (!IsDaily(id) && !now.collected.contains(id)) throw Failure(id + " was collected, and is no more");
        for (const std::string& id : then->waiting) {
            if (!IsDaily(id) && !now.waiting.contains(id) && !now.collected.contains(id))
                throw Failure(id + " was completed, and is no more");
        }
    }
    std::ostringstream out;
    out << now.paid << '\n';
    for (const std::string& id : now.collected) out << "collected " << id << '\n';
    for (const std::string& id : now.waiting) out << "waiting " << id << '\n';
    for (const std::string& key : now.gifts) out << "gift " << key << '\n';
    // Whole or not at all, as the harness kills the game at any moment.
    if (ledger)
        WriteFileAtomically(*ledger, out.str());
    else
        lastCheck = out.str();
    fmt::print("missions paid once: {} dollars, {} collected, {} waiting\n", now.paid, now.collected.size(),
               now.waiting.size());
}

const Command commands[] = {
    {"collect-missions", "", "Collects every completed mission on the missions screens, as a player does",
     CollectMissions},
    {"expect-missions-once", "[LEDGER]",
     "The missions in play are the save's; they paid each collected mission once since the ledger's last check",
     ExpectMissionsOnce},
};

}  // namespace
}  // namespace paxhaven::play
