#include "services/ads/ad.h"

#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/velkor_player_prefs.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class AdSlot : public EngineTest {};

/// A saturated date plus the cooldown is never after it: a refill must not call for another one at once.
TEST_F(AdSlot, AtTheEndOfTheCalendarASlotIsRefilledOnceAndStaysFull) {
    const Ref<AdData> data = Assets::Create<AdData>("skip_time_ad");
    const std::string dateKey = VelkorPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin::SkipTime, std::nullopt);
    const struct {
        const char* name;
        std::optional<DateTime> stored;
    } cases[] = {{"no refill yet", std::nullopt},
                 {"a refill long ago", DateTime(2024, 3, 5, 14, 7, 9)},
                 {"a refill at the last second", DateTime::MaxValue()}};
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        WallClock::Simulate(DateTime::MaxValue());
        if (stored) PlayerPrefsUtils::SetDateTime(dateKey, *stored);
        Ad ad(data, AdOrigin::SkipTime);
        EXPECT_TRUE(ad.CanPlay());
        ad.OnPlay();
        ad.Refresh();
        RunFrames(3);
        EXPECT_TRUE(ad.CanPlay());
        EXPECT_EQ(ad.NextRefreshTime(), DateTime::MaxValue());
        ad.Dispose();
        Preferences::DeleteKey(dateKey);
    }
}

}  // namespace
}  // namespace paxhaven
