/*
 * Defines the events for opened screens, the save reset, language changes, the rating popup and
 * the word of the day. The screen events carry a name alone; the others pass parameters as well.
 */
#pragma once

#include "services/analytics/analytics_event.h"

namespace paxhaven {

struct CreditsDisplayedEvent final : ListedEvent {
    CreditsDisplayedEvent() : ListedEvent("credits_displayed") {}
};

struct CreditsScrolledToEndEvent final : ListedEvent {
    CreditsScrolledToEndEvent() : ListedEvent("credits_scrolled_to_end") {}
};

struct PlayerProfileOpenedEvent final : ListedEvent {
    PlayerProfileOpenedEvent() : ListedEvent("player_profile_opened") {}
};

struct DurevAdUzudiScreenOpenedEvent final : ListedEvent {
    DurevAdUzudiScreenOpenedEvent() : ListedEvent("durev_ad_uzudi_screen_opened") {}
};

struct ResetSaveEvent final : ListedEvent {
    ResetSaveEvent() : ListedEvent("reset_save", {PlayerId()}) {}
};

// The amounts come from the caller and are fixed when the event is built. Two keys begin with
// capitals, "SH" and "MH", and a change of case would make them different keys.
struct ResetSaveConfirmationEvent final : ListedEvent {
    ResetSaveConfirmationEvent(int shRampAmount, int mhRampAmount, std::int64_t playerDollarsAmount)
        : ListedEvent("reset_save_confirmation", {PlayerId(),
                                                  {"SH_ramp_amount", shRampAmount},
                                                  {"MH_ramp_amount", mhRampAmount},
                                                  {"player_dollars_amount", playerDollarsAmount}}) {}
};

struct LanguageChangedEvent final : ListedEvent {
    /// The origin is a LanguageOrigin.
    LanguageChangedEvent(const std::string& previousLanguage, const AnalyticsValue& origin);
};

struct RateMyAppEvent final : ListedEvent {
    /// Takes the name of the popup's result, such as "StoreLink".
    explicit RateMyAppEvent(std::string_view result);
};

// Several ids share the one "word_of_the_day_id" parameter, separated by commas. Leaving them out
// sends an empty text there.
struct WordOfTheDayLoadingEvent final : ListedEvent {
    WordOfTheDayLoadingEvent(const std::string& error, int backendCount, int gameLoadedCount,
                             const std::vector<std::string>& ids = {});
};

}  // namespace paxhaven
