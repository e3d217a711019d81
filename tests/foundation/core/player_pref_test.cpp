/*
 * Checks the raw forms that flags, dates and ad keys take in the preferences, and which keys
 * outlive a deleted save. The typed wrappers and the raw Preferences calls share one store, so a
 * value written through one can be read through the other.
 */
#include "foundation/core/player_pref.h"

#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "foundation/core/velkor_player_prefs.h"
#include "services/ads/ad_origin.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using PlayerPrefTest = EngineTest;

TEST_F(PlayerPrefTest, FlagsAndDatesKeepTheirStoredForms) {
    const PlayerPrefBool flag{"flag", true};
    EXPECT_TRUE(flag.Value());
    // With nothing stored the flag gives its default, true; a stored 2 reads as false, so being
    // non-zero is not enough.
    Preferences::SetInt("flag", 2);
    EXPECT_FALSE(flag.Value());

    const PlayerPrefDateTime date{"date"};
    date.SetValue(DateTime::Utc(2024, 3, 5, 14, 7, 9));
    // The month comes first, and no time zone is stored, so a UTC date comes back with its kind
    // unspecified.
    EXPECT_EQ(Preferences::GetString("date"), "03/05/2024 14:07:09");
    EXPECT_EQ(date.Value(), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(date.Value().Kind(), DateTimeKind::Unspecified);
    Preferences::SetString("date", "soon");
    EXPECT_THROW(date.Value(), FormatError);
}

// The event passengers' counters go whether or not an airport and its event are in play: the save may be deleted
// from the start, before either.
TEST_F(PlayerPrefTest, DeletingTheSaveSparesBoughtCurrencyAndSkins) {
    // Each key is paired with whether it must survive the deletion.
    const std::pair<std::string, bool> keys[] = {
        {"first_session", false},          {"DutyFree", false},        {"orange_elephants", true},
        {"builder_skin_desk", true},       {"rate_my_app_done", true}, {"rate_my_app_in_app_purchase", true},
        {"EventPassenger_hollyjet", false}};
    for (const auto& [key, kept] : keys) Preferences::SetInt(key, 1);
    VelkorPlayerPrefs::DeleteAll();
    for (const auto& [key, kept] : keys) EXPECT_EQ(Preferences::HasKey(key), kept) << key;
}

TEST(VelkorPlayerPrefs, AnAdKeyNamesTheAirportOnlyWhenGivenOne) {
    EXPECT_EQ(VelkorPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin::FuelSpeedUp, 3), "adplayed_count_3_fuelspeedup");
    EXPECT_EQ(VelkorPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin::SkipTime), "adrefresh_time_skiptime");
}

}  // namespace
}  // namespace paxhaven
