// The login calendars, as a player goes through them.

#include <fstream>

#include "app/config/settings/progression_settings.h"
#include "economy/recurring/recurring_reward_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "engine/io/file.h"
#include "engine/scene/transform.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "platform/review/in_app_review.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "save/gateway/save_table.h"
#include "save/tables/airport_tables.h"
#include "save/tables/daily_reward_table.h"
#include "save/tables/financial_operation_table.h"
#include "ui/framework/navigation/relayn.h"

namespace paxhaven::play {
namespace {

/// The first object on the screen at the end of that path that a finger can reach.
std::optional<Vector2> Reachable(std::string_view path) {
    return FirstReachable([path](const SceneObject& object) { return HasPath(object, path); });
}

bool Exists(std::string_view path) {
    return std::ranges::any_of(ActiveObjects(),
                               [path](const Ref<SceneObject>& object) { return HasPath(*object, path); });
}

/// Today's gift is the one that shines.
std::optional<Vector2> TodaysGift() {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!HasPath(*object, "christmasDays/Gift/highlight")) continue;
        const SceneObject& gift = object->GetTransform().Parent()->GetSceneObject();
        const std::optional<Vector2> point = ShownAt(gift);
        if (point && Obstacle(gift, *point).empty()) return point;
    }
    return std::nullopt;
}

void TapAndSettle(Player& player, Vector2 point) {
    Tap(player, point);
    player.RunFor(TimeSpan::FromSeconds(0.4));
}

/// Waits for the calendars of a new day and confirms them one after the other: it closes the popup of the day that
/// opens by itself, and unwraps today's Christmas gift.
void CollectCalendar(Player& player, Arguments&) {
    constexpr std::string_view kCalendars = "DailyRewards/frame";
    // In the order a player deals with them: the day's own popup, a gift's, the calendar's button, today's gift.
    const auto nextTap = []() -> std::optional<Vector2> {
        for (const std::string_view path : {"CalendarDayPopup/confirm", "EventDayPopup/confirm",
                                            "ChristmasGiftPopup/confirm", "DailyRewards/row/confirm"}) {
            if (const auto point = Reachable(path)) return point;
        }
        return TodaysGift();
    };
    if (!player.RunUntil([&] { return Reachable(kCalendars) || nextTap(); }, TimeSpan::FromSeconds(30)))
        throw Failure("the daily rewards did not show");
    for (int step = 0; step < 24; ++step) {
        if (!player.RunUntil([&] { return !Exists(kCalendars) || nextTap(); }, TimeSpan::FromSeconds(5)))
            throw Failure("the daily rewards wait for nothing that can be tapped");
        const auto point = nextTap();
        if (!point) return;
        TapAndSettle(player, *point);
    }
    throw Failure("the daily rewards do not close");
}

void ExpectCalendar(Player&, Arguments& arguments) {
    DailyRewardTable& progress = Saved<DailyRewardTable>();
    const int welcome = arguments.Integer(), month = arguments.Integer(), streak = arguments.Integer();
    const int saved[] = {progress.WelcomeRewardsObtained(), progress.MonthlyRewardsObtained(),
                         progress.CurrentRewardsStreak()};
    if (saved[0] != welcome || saved[1] != month || saved[2] != streak) {
        throw Failure(
            fmt::format("the welcome, month and streak days are {}, {} and {}", saved[0], saved[1], saved[2]));
    }
}

/// The live event's calendar runs: how many of its days the player has had, and how many of those an ad doubled.
void ExpectEventCalendar(Player&, Arguments& arguments) {
    const int days = arguments.Integer(), doubled = arguments.Integer();
    const Ref<DailyRewardManager>& manager = DailyRewardManager::Instance();
    if (!manager || !manager->CurrentEventRewards()) throw Failure("no event's calendar runs");
    const int had = Saved<DailyRewardTable>().EventRewardsObtained();
    const int watched = Saved<DailyRewardAdsTable>().AdDaysWatchedEvent().Count();
    if (had != days || watched != doubled)
        throw Failure(fmt::format("the event's calendar gave {} days, of which {} were doubled", had, watched));
}

void ExpectTrustTrack(Player&, Arguments& arguments) {
    const auto collected = Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained();
    const int expected = arguments.Integer();
    if (std::ssize(collected) != expected) throw Failure(fmt::format("{} steps are collected", collected.size()));
    std::vector<std::string> distinct = collected;
    std::ranges::sort(distinct);
    if (std::ranges::adjacent_find(distinct) != distinct.end()) throw Failure("a step was collected twice");
}

/// The dollars of one day of a calendar, if that day pays dollars.
std::int64_t DollarsOf(const std::vector<DailyRewardsReward>& days, int day) {
    if (day < 1 || day > std::ssize(days)) return 0;
    const auto money = days[day - 1].GetReward<CurrencyReward>();
    return money && money->GetCurrencyInfo()->GetCurrencyType() == CurrencyType::Dollar ? money->Amount() : 0;
}

/// Compares the calendars' progress and the dollars that they paid with what the ledger noted at the last check: the
/// dollars grow only when a new day was given, and then by that day's gifts alone. It notes the present in the ledger.
void ExpectCalendarOnce(Player&, Arguments& arguments) {
    const std::string ledger = arguments.Text();
    DailyRewardTable& progress = Saved<DailyRewardTable>();
    struct Noted {
        std::int64_t last = 0, dollars = 0;
        int welcome = 0, month = 0, streak = 0, event = 0;
    } now{progress.LastRewardTime(),         0,
          progress.WelcomeRewardsObtained(), progress.MonthlyRewardsObtained(),
          progress.CurrentRewardsStreak(),   progress.EventRewardsObtained()};
    const std::string& dollar = CurrencyManager::GetInfo(CurrencyType::Dollar)->Id();
    for (const FinancialOperationRow& row : Saved<FinancialOperationTable>().SelectFinancialOperationsRow(0)) {
        if (row.OperationId == ToString(FinancialOperationId::CalendarDailyReward) && row.CurrencyId == dollar)
            now.dollars += row.Value;
    }
    if (Noted then;
        std::ifstream(ledger) >> then.last >> then.dollars >> then.welcome >> then.month >> then.streak >> then.event) {
        std::int64_t expected = then.dollars;
        if (now.last != then.last) {
            DailyRewardManager& manager = *DailyRewardManager::Instance();
            const DailyRewardSettings& config = *manager.Config();
            if (now.welcome > then.welcome) expected += DollarsOf(config.WelcomeRewards(), now.welcome);
            if (now.month != then.month && !manager.IsChristmasCalendar())
                expected +=
                    DollarsOf(manager.GetMonthRewardsList().value_or(std::vector<DailyRewardsReward>()), now.month);
            expected += DollarsOf(config.StreakRewards(), now.streak);
            if (const Ref<EventRewardsList> event = manager.CurrentEventRewards(); event && now.event > then.event)
                expected += DollarsOf(event->Rewards(), now.event);
        }
        if (now.dollars != expected) {
            throw Failure(fmt::format("the calendars paid {} dollars in all, where their days come to {}", now.dollars,
                                      expected));
        }
    }
    // Whole or not at all, as the harness kills the game at any moment.
    WriteFileAtomically(ledger, fmt::format("{} {} {} {} {} {}\n", now.last, now.dollars, now.welcome, now.month,
                                            now.streak, now.event));
}

/// What a purchase of one unit of a recurring reward grants, without the shop: its popup comes on the homepage.
void GrantRecurring(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    if (!manager || !manager->AddRecurringRewardToActiveAndCollectable(id))
        throw Failure("the recurring reward " + id + " is not offered");
    RelaynScheduler::Instance().Register(manager->RegisterFirstFlowFinished());
}

void ExpectRecurring(Player&, Arguments& arguments) {
    const std::string id = arguments.Text();
    const int claimed = arguments.Integer();
    const Ref<RecurringRewardManager>& manager = RecurringRewardManager::Instance();
    const Ptr<RecurringReward> reward = manager ? manager->GetPlayerRecurringReward(id) : nullptr;
    if (!reward) throw Failure("the player has no recurring reward " + id);
    if (reward->ClaimedRewardCount != claimed)
        throw Failure(fmt::format("{} of it were collected", reward->ClaimedRewardCount));
}

void ExpectReviewRequests(Player&, Arguments& arguments) {
    const int expected = arguments.Integer();
    const auto requests = IInAppReview::Instance().Requests();
    if (std::ssize(requests) != expected) throw Failure(fmt::format("the store was asked {} times", requests.size()));
}

const Command commands[] = {
    {"grant-recurring", "ID", "Grants a recurring reward as a purchase of it would", GrantRecurring},
    {"expect-recurring", "ID N", "The player has that recurring reward, collected that many times", ExpectRecurring},
    {"expect-review-requests", "N", "The store's rating prompt was asked for that many times", ExpectReviewRequests},
    {"expect-calendar-once", "LEDGER", "The calendars paid each day once, since the ledger's last check",
     ExpectCalendarOnce},
    {"expect-calendar", "WELCOME MONTH STREAK", "How many days of each calendar the player has had", ExpectCalendar},
    {"expect-event-calendar", "DAYS DOUBLED", "The live event's calendar runs, with that many days given and doubled",
     ExpectEventCalendar},
    {"expect-trust-track", "N", "That many steps of the trust track are collected, each once", ExpectTrustTrack},
    {"collect-calendar", "", "Waits for the day's calendars and confirms them, as a player does", CollectCalendar},
};

}  // namespace
}  // namespace paxhaven::play
