/*
 * Defines the events for the daily reward tracks, the missions and the achievement steps. Each
 * constructor passes a name and parameters to ListedEvent and does little else. The four reward
 * tracks come in two shapes: welcome and consecutive send a rank and what was collected, while
 * monthly and rederavede add days and ad counts. The mission events add the airport, which the
 * reward and achievement events leave out.
 */
#pragma once

#include "engine/locale/format.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

// The rank and the collected reward carry the track's own prefix in their keys, as in the other
// tracks, so the ranks of two tracks do not fall under one key.
struct DailyRewardWelcomeEvent final : ListedEvent {
    DailyRewardWelcomeEvent(int welcomeRewardRank, const std::string& welcomeRewardCollected)
        : ListedEvent("welcome_rewards_progression", {{"welcome_reward_rank", welcomeRewardRank},
                                                      {"welcome_reward_collected", welcomeRewardCollected}}) {}
};

// Five of the six arguments are ints, so swapped ones would compile; the caller has to keep to
// this order.
struct DailyRewardMonthlyEvent final : ListedEvent {
    DailyRewardMonthlyEvent(int lastSessionDayAgo, int monthlyRewardRank, const std::string& monthlyRewardCollected,
                            int monthlyRewardsDayRemaining, int monthlyTotalAds, int monthlyWatchedAds)
        : ListedEvent("monthly_rewards_progression", {{"last_session_day_ago", lastSessionDayAgo},
                                                      {"monthly_reward_rank", monthlyRewardRank},
                                                      {"monthly_reward_collected", monthlyRewardCollected},
                                                      {"monthly_rewards_day_remaining", monthlyRewardsDayRemaining},
                                                      {"monthly_total_ads", monthlyTotalAds},
                                                      {"monthly_watched_ads", monthlyWatchedAds}}) {}
};

struct DailyRewardConsecutiveEvent final : ListedEvent {
    DailyRewardConsecutiveEvent(int consecutiveRewardRank, const std::string& consecutiveRewardCollected)
        : ListedEvent("consecutive_rewards_progression",
                      {{"consecutive_reward_rank", consecutiveRewardRank},
                       {"consecutive_reward_collected", consecutiveRewardCollected}}) {}
};

// Mirrors the monthly event parameter by parameter under its own prefix. Only
// "last_session_day_ago" has the same key in both, so that value is told apart by the event's
// name.
struct DailyRewardRederavedeEvent final : ListedEvent {
    DailyRewardRederavedeEvent(int lastSessionDayAgo, int rederavedeRewardRank,
                               const std::string& rederavedeRewardCollected, int rederavedeRewardsDayRemaining,
                               int rederavedeTotalAds, int rederavedeWatchedAds)
        : ListedEvent("rederavede_rewards_progression",
                      {{"last_session_day_ago", lastSessionDayAgo},
                       {"rederavede_reward_rank", rederavedeRewardRank},
                       {"rederavede_reward_collected", rederavedeRewardCollected},
                       {"rederavede_rewards_day_remaining", rederavedeRewardsDayRemaining},
                       {"rederavede_total_ads", rederavedeTotalAds},
                       {"rederavede_watched_ads", rederavedeWatchedAds}}) {}
};

struct BigDailyMissionRewardCollected final : ListedEvent {
    BigDailyMissionRewardCollected() : ListedEvent("big_daily_mission_reward_collected", {AirportId()}) {}
};

// The event's name, not a parameter, tells the ad reward from the plain one.
struct BigDailyMissionAdRewardCollected final : ListedEvent {
    BigDailyMissionAdRewardCollected() : ListedEvent("big_daily_mission_ad_reward_collected", {AirportId()}) {}
};

// The "irl" time may be absent; the optional is handed over as it is, so an unknown time is not
// turned into a 0 that would read as instant completion.
struct MissionCompletedEvent final : ListedEvent {
    MissionCompletedEvent(const std::string& missionId, std::int64_t missionCompletionTimeIngame,
                          std::optional<std::int64_t> missionCompletionTimeIrl)
        : ListedEvent("mission_id_completed", {{"mission_id", missionId},
                                               {"mission_completion_time_ingame", missionCompletionTimeIngame},
                                               {"mission_completion_time_irl", missionCompletionTimeIrl},
                                               AirportId()}) {}
};

/// A step of an achievement, named by its achievement and its objective.
class AchievementStepCompletedEvent final : public ListedEvent {
public:
    // The objective goes as text from ToInvariantText, not as a float. The collected event builds
    // the same two parameters, so a completed step can be matched with its collection as long as
    // both change together.
    AchievementStepCompletedEvent(const std::string& achievementId, float objective)
        : ListedEvent("achievement_step_completed",
                      {{"achievement_id", achievementId}, {"achievement_step", ToInvariantText(objective)}}) {}
};

class AchievementStepCollectedEvent final : public ListedEvent {
public:
    AchievementStepCollectedEvent(const std::string& achievementId, float objective)
        : ListedEvent("achievement_step_collected",
                      {{"achievement_id", achievementId}, {"achievement_step", ToInvariantText(objective)}}) {}
};

}  // namespace paxhaven
