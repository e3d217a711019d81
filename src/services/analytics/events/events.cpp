/*
 * Builds the events whose parameters need more than the constructor's arguments, such as
 * preferences, the wallet, the save, the game data or the device's memory. Small helpers in the
 * unnamed namespace each fetch or convert one value. Some run while the event is constructed, such
 * as TokensCost; others, such as LoadingTime, are placed in a field as a function instead of a
 * value. CrashReportEvent extends the finished list itself, adding the memory figures in
 * FormatParameters.
 */
#include <cmath>

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/encoding.h"
#include "engine/io/preferences.h"
#include "engine/io/system_memory.h"
#include "engine/locale/culture.h"
#include "engine/locale/parse.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/logging/logs.h"
#include "platform/ads/ad_mediation.h"
#include "platform/service_settings.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/airport_tables.h"
#include "services/analytics/events/account_events.h"
#include "services/analytics/events/ad_events.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/events/loading_events.h"
#include "services/analytics/events/screen_events.h"
#include "services/backend/backend_manager.h"

namespace paxhaven {

namespace {

using Field = ListedEvent::Field;

Field FirstSession() {
    return {
        "first_session", {}, [] { return AnalyticsValue(PlayerPrefsUtils::GetBool(VelkorPlayerPrefs::FirstSession)); }};
}

// An empty backend id is sent as the text "Nan", so the parameter is never empty.
AnalyticsValue PlayerIdOrNan() {
    const std::string id = BackendManager::PlayerBackendId().Value();
    return id.empty() ? "Nan" : id;
}

// Times are stored as decimal text, and text that does not parse counts as 0. A difference taken
// with such a 0 is the whole of the other time, not a span.
std::int64_t StoredTime(const char* key) {
    return ParseInt64(Preferences::GetString(key)).value_or(0);
}

// An end of 12500 and a start of 10000 give 2500, so both times must be stored before this runs.
AnalyticsValue LoadingTime() {
    return StoredTime(VelkorPlayerPrefs::LoadingEndTime) - StoredTime(VelkorPlayerPrefs::LoadingStartTime);
}

// The stored start has to be in Unix milliseconds, like the clock's value, for the difference to
// be a span.
AnalyticsValue SimulationTime() {
    return WallClock::UtcNow().ToUnixMilliseconds() - StoredTime(VelkorPlayerPrefs::SimulationStartTime);
}

AnalyticsValue Dollars() {
    return CurrencyManager::GetAmount(CurrencyType::Dollar);
}

AnalyticsValue UnlockedAirports() {
    // Without a save the value is empty; with a save but no unlocked airport it is an empty text.
    if (!UserSaveManager::UserSave()) return {};
    std::vector<std::string> ids;
    for (const AirportRow& row : Saved<AirportTables>().FetchUnlockedAirports()) {
        // A saved airport that the game data does not know is left out of the list.
        if (const Ref<AirportData> airport = GameData::GetAirport(row.AirportId)) ids.push_back(airport->Id());
    }
    return fmt::format("{}", fmt::join(ids, ","));
}

// The scale sets the decimals kept: 12.346 with a scale of 100 becomes 1234.6, then 1235, then
// 12.35. In the default rounding mode a tie goes to the even neighbour.
double RoundTo(double value, double scale) {
    return std::nearbyint(value * scale) / scale;
}

double Megabytes(std::int64_t bytes) {
    // The cast has to come before the division: in whole numbers 1572864 bytes would give 1
    // instead of 1.5.
    return RoundTo(static_cast<float>(bytes) / (1 << 20), 100);
}

// Game Center counts as iOS. A provider without a name here goes out as its number in decimal.
std::string PlatformName(IdentityProvider provider) {
    if (provider == IdentityProvider::GameCenter || provider == IdentityProvider::IOSDevice) return "iOS";
    return provider == IdentityProvider::AndroidDevice ? "Android" : std::to_string(static_cast<int>(provider));
}

// Only an unlock from the hub has a cost, sent as decimal text; any other origin gives the number
// 0. For "hub" the airport must exist in the game data, since its cost is read straight from it.
AnalyticsValue TokensCost(const std::string& airportId, const std::string& origin) {
    if (origin != "hub") return 0;
    return std::to_string(GameData::GetAirport(airportId)->UnlockCurrencyCost());
}

// Puts an underscore before each ASCII capital but a leading one, then lowers the whole:
// "StoreLink" becomes "Store_Link", then "store_link". A run of capitals is split, so "OK" gives
// "o_k". A text of one character is returned as it is, capital or not.
std::string ToSnakeCase(std::string_view text) {
    if (text.size() < 2) return std::string(text);
    std::string result;
    for (const char letter : text) {
        if (!result.empty() && letter >= 'A' && letter <= 'Z') result += '_';
        result += letter;
    }
    return ToLowerAscii(result);
}

std::vector<Field> Joined(std::vector<Field> first, const std::vector<Field>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

}  // namespace

LoadingStartedEvent::LoadingStartedEvent()
    : ListedEvent("loading_started", {{"player_id", {}, &PlayerIdOrNan}, FirstSession()}) {}

LoadingCompletedEvent::LoadingCompletedEvent()
    : ListedEvent("loading_completed", {PlayerId(),
                                        FirstSession(),
                                        {"loading_time", {}, &LoadingTime},
                                        {"simulation_time", {}, &SimulationTime},
                                        {"airport_sc", {}, &Dollars}}) {}

GameStartedEvent::GameStartedEvent()
    : ListedEvent("game_started", {PlayerId(), FirstSession(), {"airport_id_unlocked", {}, &UnlockedAirports}}) {}

// The event's own fields come first and the device's figures after them, whatever the derived
// event.
AnalyticsParameters CrashReportEvent::FormatParameters() const {
    AnalyticsParameters parameters = ListedEvent::FormatParameters();
    std::ranges::copy(GetBaseParameters(), std::back_inserter(parameters));
    return parameters;
}

AnalyticsParameters CrashReportEvent::GetBaseParameters() {
    // The game sets no memory aside, so what it could still get counts as reserved. A desktop's battery is unknown.
    const SystemMemory memory = SystemMemory::Read();
    // With 300 MB used and 900 MB available, 1200 MB count as reserved and the share is 0.25,
    // which is sent as 25 percent.
    const std::int64_t reserved = memory.usedByGame + memory.available;
    const float share = static_cast<float>(memory.usedByGame) / static_cast<float>(reserved);
    // The percentage is rounded to one decimal and becomes text to take its sign, while the
    // megabytes stay numbers. The shift drops any fraction of a megabyte from the system's total.
    return {{"memory_usage_percent", AnalyticsValue(RoundTo(share * 100, 10)).Text() + '%'},
            {"memory_allocated_mb", Megabytes(memory.usedByGame)},
            {"memory_reserved_mb", Megabytes(reserved)},
            {"memory_unused_mb", Megabytes(memory.available)},
            {"system_memory_mb", memory.total >> 20},
            {"battery_level", "-100%"}};
}

// Keeps the first 16 hex digits of the digest, which are 64 bits. Changing the capitals, the hash
// or the length would give the same code a new fingerprint, one that no longer matches those
// already sent.
std::string CouponCodeFingerprint(const std::string& code) {
    // The backend reads a code in capitals.
    return ToHex(Sha256(Culture::Current().ToUpper(code))).substr(0, 16);
}

BackendInformationsEvent::BackendInformationsEvent(std::int64_t creationDate, IdentityProvider platform,
                                                   const std::string& countryCode, const std::string& language,
                                                   std::uint32_t lifetimeValueUsd)
    : ListedEvent("backend_informations", {{"creation_date", creationDate},
                                           {"platform", PlatformName(platform)},
                                           {"country_code", countryCode},
                                           {"language", language},
                                           {"lifetime_value_usd", lifetimeValueUsd}}) {}

AdEvent::AdEvent(std::string name, AdOrigin origin, const std::vector<Field>& more)
    : ListedEvent(std::move(name), Joined({{"ad_origin", origin}, AirportId()}, more)) {}

// The revenue is sent as it stands beside a fixed "USD", so info must hold it in dollars.
AdRevenuePaidEvent::AdRevenuePaidEvent(AdOrigin origin, const AdInfo& info)
    : AdEvent("ad_revenue_paid", origin,
              {{"ad_platform", ServiceSettings::Get().AdPlatform},
               {"ad_source", info.NetworkName},
               {"ad_unit_name", info.AdUnitIdentifier},
               {"ad_format", info.Format},
               {"value", info.Revenue},
               {"currency", "USD"}}) {}

AirportUnlockedEvent::AirportUnlockedEvent(const std::string& airportId, const std::string& origin)
    : ListedEvent("airport_unlocked", {{"airport_id_selected", airportId},
                                       {"unlock_origin", origin},
                                       {"airport_tokens_cost", TokensCost(airportId, origin)}}) {}

std::string VisitAirportInterruptedTrackingEvent::GetReasonName(VisitAirportInterruptedReason reason) {
    switch (reason) {
        case VisitAirportInterruptedReason::UserCancel: return "user_cancel";
        case VisitAirportInterruptedReason::LoadingError: return "loading_error";
        case VisitAirportInterruptedReason::PlayingError: return "playing_error";
    }
    Logs::Analytics.Error().Write("Argument missing; {0}", static_cast<int>(reason));
    return "missing";
}

// The old language comes from the caller and the new one from the preference, through a function.
// The preference must already hold the new language when that function runs.
LanguageChangedEvent::LanguageChangedEvent(const std::string& previousLanguage, const AnalyticsValue& origin)
    : ListedEvent("language_changed",
                  {{"previous_language", previousLanguage},
                   {"new_language", {}, [] { return AnalyticsValue(Preferences::GetString("Language")); }},
                   {"language_origin", origin}}) {}

RateMyAppEvent::RateMyAppEvent(std::string_view result)
    : ListedEvent("rate_my_app", {{"result", ToSnakeCase(result)}}) {}

WordOfTheDayLoadingEvent::WordOfTheDayLoadingEvent(const std::string& error, int backendCount, int gameLoadedCount,
                                                   const std::vector<std::string>& ids)
    : ListedEvent("word_of_the_day_loading", {{"word_of_the_day_id", Join(ids, ",")},
                                              {"type_loading_error", error},
                                              {"backend_count", backendCount},
                                              {"game_loaded_count", gameLoadedCount}}) {}

}  // namespace paxhaven
