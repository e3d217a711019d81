// The login calendars, as a player goes through them.

#include "engine/scene/transform.h"
#include "play/command.h"
#include "play/gestures.h"
#include "play/target.h"
#include "save/gateway/save_table.h"
#include "save/tables/airport_tables.h"
#include "save/tables/daily_reward_table.h"

namespace paxhaven::play {
namespace {

/// The first object on the screen at the end of that path that a finger can reach.
std::optional<Vector2> Reachable(std::string_view path) {
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (!HasPath(*object, path)) continue;
        const std::optional<Vector2> point = ShownAt(*object);
        if (point && Obstacle(*object, *point).empty()) return point;
    }
    return std::nullopt;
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
        for (const std::string_view path :
             {"CalendarDayPopup/confirm", "ChristmasGiftPopup/confirm", "DailyRewards/row/confirm"}) {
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

void ExpectTrustTrack(Player&, Arguments& arguments) {
    const auto collected = Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained();
    const int expected = arguments.Integer();
    if (std::ssize(collected) != expected) throw Failure(fmt::format("{} steps are collected", collected.size()));
    std::vector<std::string> distinct = collected;
    std::ranges::sort(distinct);
    if (std::ranges::adjacent_find(distinct) != distinct.end()) throw Failure("a step was collected twice");
}

const Command commands[] = {
    {"expect-calendar", "WELCOME MONTH STREAK", "How many days of each calendar the player has had", ExpectCalendar},
    {"expect-trust-track", "N", "That many steps of the trust track are collected, each once", ExpectTrustTrack},
    {"collect-calendar", "", "Waits for the day's calendars and confirms them, as a player does", CollectCalendar},
};

}  // namespace
}  // namespace paxhaven::play
