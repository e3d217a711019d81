#include "app/startup/game_ready_behaviour.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "services/ads/ad.h"
#include "services/ads/velkor_ad_manager.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

/// Makes the Text of its object count down to the refill of the ads that speed a construction up.
class BuildableSpeedUpAdRefreshTimer final : public GameReadyBehaviour {
    REFLECTED(BuildableSpeedUpAdRefreshTimer, GameReadyBehaviour);

    void OnGameReady() override {
        Interval(TimeSpan::FromSeconds(1)).Subscribe([this] { Refresh(); }).AddTo(this);
    }

    void Refresh() {
        const Ptr<Ad> ad = VelkorAdManager::TryGetAd(AdOrigin::BuildableConstructionSpeedUp);
        if (!ad || ad->NextRefreshTime() == DateTime()) return;
        GetComponent<Text>()->SetText(
            LocalizedString::FromKey("Popup/SpeedUp/AdRefresh")
                .Replace("#VALUE", Utils::ToSmartTimeDisplay(ad->NextRefreshTime() - WallClock::UtcNow())));
    }
};

REFLECT(BuildableSpeedUpAdRefreshTimer);

}  // namespace paxhaven
