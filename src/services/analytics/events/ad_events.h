/*
 * Defines the ad events on a shared base, AdEvent, which puts the ad's origin and the airport
 * ahead of whatever parameters a derived event adds.
 */
#pragma once

#include "services/ads/ad_origin.h"
#include "services/analytics/analytics_event.h"

namespace paxhaven {

// Only a reference to it is taken here, so the declaration is enough; events.cpp reads its
// members.
struct AdInfo;

class AdEvent : public ListedEvent {
protected:
    AdEvent(std::string name, AdOrigin origin, const std::vector<Field>& more = {});
};

struct AdDisplayedEvent final : AdEvent {
    explicit AdDisplayedEvent(AdOrigin origin) : AdEvent("ad_displayed", origin) {}
};

struct AdClickedEvent final : AdEvent {
    explicit AdClickedEvent(AdOrigin origin) : AdEvent("ad_clicked", origin) {}
};

struct NotEligibleForAdsEvent final : AdEvent {
    explicit NotEligibleForAdsEvent(AdOrigin origin) : AdEvent("not_eligible_for_ads", origin) {}
};

struct AdButtonClicked final : AdEvent {
    explicit AdButtonClicked(AdOrigin origin) : AdEvent("ad_button_clicked", origin) {}
};

struct AdWatchedEvent final : AdEvent {
    AdWatchedEvent(AdOrigin origin, bool rewardGranted)
        : AdEvent("ad_watched", origin, {{"reward_granted", rewardGranted}}) {}
};

struct AdRevenuePaidEvent final : AdEvent {
    AdRevenuePaidEvent(AdOrigin origin, const AdInfo& info);
    // Revenue is kept from the backend, while the other ad events leave SendToBackend as they
    // inherit it.
    bool SendToBackend() const override { return false; }
};

}  // namespace paxhaven
