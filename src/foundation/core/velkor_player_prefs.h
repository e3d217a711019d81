#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paxhaven {

enum class AdOrigin;

/// The keys of the game's preferences.
struct VelkorPlayerPrefs {
    /// The quantities of the pending orders.
    static constexpr char FuelOrderKey[] = "FuelOrder";
    static constexpr char GarbageCleanOrderKey[] = "GarbageCleanOrder";
    /// Hard currency that was bought before the save was deleted, and that the next new game gives back.
    static constexpr char HardCurrencyKey[] = "orange_elephants";

    static constexpr char FuelAdCurrentCountKey[] = "fuel_ad_current_count";
    static constexpr char FuelAdNextRefreshKey[] = "fuel_ad_next_refresh";
    static constexpr char BuildableAdCurrentCountKey[] = "buildable_ad_current_count";
    static constexpr char BuildableAdNextRefreshKey[] = "buildable_ad_next_refresh";
    static constexpr char AdKeyPrefix[] = "ad";
    static constexpr char AdRefreshTimePrefix[] = "adrefresh_time";
    static constexpr char AdPlayedPrefix[] = "adplayed_count";

    /// Set when a save is created, and cleared once its new game has started.
    static constexpr char FirstSession[] = "first_session";
    static constexpr char FirstSessionDate[] = "first_session_date";
    static constexpr char LoadingStartTime[] = "loading_start_time";
    static constexpr char LoadingEndTime[] = "loading_end_time";
    static constexpr char SimulationStartTime[] = "simulation_start_time";

    static constexpr char RateMyAppKey[] = "rate_my_app";
    static constexpr char OptinPopupSeen[] = "optin_popup_seen";
    static constexpr char BuilderSkinKeyPrefix[] = "builder_skin";

    static std::string GetBuilderSkinPlayerPrefKey(std::string_view buildableConfigurationId);
    static std::string GetAdPlayedCountPrefKey(AdOrigin origin, std::optional<int> airportId = {});
    static std::string GetAdRefreshTimePrefKey(AdOrigin origin, std::optional<int> airportId = {});

    /// Wipes what belongs to a deleted save. The bought currency, the loading times, the chosen skins and the
    /// answer to the rating request stay.
    static void DeleteAll();
};

}  // namespace paxhaven
