/*
 * Builds composite preference keys and wipes preferences by key. The ad keys share AdKey, so the
 * play count and the refresh time of one origin differ only in their prefix. DeleteAll combines a
 * fixed list of keys, the clearing functions of other classes, and keys derived from enum names
 * and loaded assets.
 */
#include "foundation/core/velkor_player_prefs.h"

#include "airport/audio/audio_settings.h"
#include "app/config/buildables/buildable_category.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "progression/tutorial/ftue_player_pref.h"
#include "services/ads/ad_origin.h"
#include "services/ads/velkor_ad_manager.h"

namespace paxhaven {
namespace {

// With the prefix "adplayed_count" and airport 3 the key is "adplayed_count_3_" followed by the
// origin's name in lower case; without an airport the number and its underscore drop out. Renaming
// an origin therefore changes its keys.
std::string AdKey(std::string_view prefix, AdOrigin origin, std::optional<int> airportId) {
    const std::string name = ToLowerAscii(ToString(origin));
    return airportId ? fmt::format("{}_{}_{}", prefix, *airportId, name) : fmt::format("{}_{}", prefix, name);
}

}  // namespace

std::string VelkorPlayerPrefs::GetBuilderSkinPlayerPrefKey(std::string_view buildableConfigurationId) {
    return fmt::format("{}_{}", BuilderSkinKeyPrefix, buildableConfigurationId);
}

std::string VelkorPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin origin, std::optional<int> airportId) {
    return AdKey(AdPlayedPrefix, origin, airportId);
}

std::string VelkorPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin origin, std::optional<int> airportId) {
    return AdKey(AdRefreshTimePrefix, origin, airportId);
}

void VelkorPlayerPrefs::DeleteAll() {
    for (const char* key : {FirstSession, RateMyAppKey, FuelOrderKey, GarbageCleanOrderKey, FirstSessionDate,
                            OptinPopupSeen, "LastAuthentication", "SimulationLaunchMinutes"}) {
        Preferences::DeleteKey(key);
    }
    VelkorAdManager::ClearPlayerPrefs();
    AudioSettings::ClearPrefs();
    FTUEPlayerPref::ResetCurrentFunnelPlayerPrefs();
    // Each category's name is itself a key, so a renamed category leaves its old key behind.
    for (const BuildableCategory category : EnumValues<BuildableCategory>()) Preferences::DeleteKey(ToString(category));
    for (const Ref<EventPassengerListInfo>& list : Assets::LoadAllOfType<EventPassengerListInfo>()) {
        for (const Ref<EventPassengerInfo>& info : list->EventPassengers()) {
            if (info && info->Airline()) Preferences::DeleteKey(info->CounterKey());
        }
    }
}

}  // namespace paxhaven
