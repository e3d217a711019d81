/*
 * Plays ad slots until they need a refill and checks when the refill comes, what it resets and
 * what the counter on screen does. A slot takes its limit from an AdData asset and keeps its
 * refill date in the preferences, so the tests prepare both before they create or register it.
 * Time comes from WallClock, and frames have to run before a refill that is due takes effect.
 */
#include "services/ads/ad.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "foundation/core/player_pref.h"
#include "foundation/core/velkor_player_prefs.h"
#include "services/ads/ad_buttons.h"
#include "services/ads/velkor_ad_manager.h"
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
        // With the clock on the last date there is, adding a cooldown cannot give a later one, so
        // the next refresh equals the present moment.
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
        // The date outlives the slot in the preferences, so it is deleted to let the next case
        // begin with its own stored value only.
        Preferences::DeleteKey(dateKey);
    }
}

// The developer's two refills: one at once, which also drops the old fuel keys, and one in 20 seconds.
TEST_F(AdSlot, TheDebugButtonsRefillEverySlotAtOnceOrInTwentySeconds) {
    WriteContent("limited.asset.yaml", "{ type: AdData, _maxCount: 2 }");
    WriteContent("refill.prefab.yaml", R"(
children:
  - { use: ui/kit/button, components: { ResetAdsButton: {} } }
  - { use: ui/kit/button, components: { AccelerateAdRefreshButton: {} } }
)");
    const Ref<SceneObject> buttons = Instantiate(Assets::Load<SceneObject>("refill"));
    buttons->SetActive(true);
    const auto click = [&](int index) { buttons->Children().at(index)->GetComponent<Button>()->OnClick().Invoke(); };
    const Ptr<Ad> slot = VelkorAdManager::Register(Assets::Load<AdData>("limited"), AdOrigin::SkipTime);
    // An old fuel key is planted so that its disappearance after the first button can be seen.
    Preferences::SetInt(VelkorPlayerPrefs::FuelAdCurrentCountKey, 3);

    // Two plays use up the limit of 2, so the count of 2 after the click can only come from the
    // refill.
    slot->OnPlay();
    slot->OnPlay();
    click(0);
    EXPECT_EQ(slot->RemainingCount(), 2);
    EXPECT_FALSE(Preferences::HasKey(VelkorPlayerPrefs::FuelAdCurrentCountKey));

    slot->OnPlay();
    click(1);
    // The clock may move on between the click and this reading, hence the small tolerance.
    EXPECT_NEAR((slot->NextRefreshTime() - WallClock::UtcNow()).TotalSeconds(), 20, 0.01);
    // One second more than the 20 that the button leaves, so the refill has fallen due.
    RunFor(TimeSpan::FromSeconds(21), 0.25);
    EXPECT_EQ(slot->RemainingCount(), 2);
    // The manager is reached through static calls, so the slot registered here is dropped before
    // the test ends.
    VelkorAdManager::Drop();
}

// Without its amount text the counter reports the broken object rather than failing on it.
TEST_F(AdSlot, AnAdsLeftCounterWithoutItsTextIsReportedAndLeftAsItIs) {
    WriteContent("left.prefab.yaml", "components: { CanvasGroup: {}, AdsLeft: { _canvasGroup: $self } }");
    const Ref<SceneObject> counter = Instantiate(Assets::Load<SceneObject>("left"));
    // Starting from an alpha of 0 makes it visible if the update touched the group in spite of the
    // missing text.
    counter->GetComponent<CanvasGroup>()->SetAlpha(0);
    counter->GetComponent<AdsLeft>()->UpdateAdsLeft(3);
    EXPECT_EQ(counter->GetComponent<CanvasGroup>()->Alpha(), 0);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), testing::HasSubstr("no amount text"));
}

}  // namespace
}  // namespace paxhaven
