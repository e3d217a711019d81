#pragma once

#include "engine/core/ptr.h"
#include "services/ads/ad.h"
#include "services/ads/ads_manager.h"

namespace paxhaven {

class AdConfig;

/// The game's rewarded ads: their limits, their rewards and what the player is told.
namespace VelkorAdManager {

void Init(Ref<AdConfig> config);

/// An origin keeps the data with which it was first registered, until Drop.
Ptr<Ad> Register(Ref<AdData> data, AdOrigin origin);
Ptr<Ad> TryGetAd(AdOrigin origin);
/// Counts one ad of a registered origin.
void Watch(AdOrigin origin);
void Refresh(AdOrigin origin);
void RefreshAll();
/// Every refill comes in 20 seconds.
void AccelerateAll();
void Drop();
void ClearPlayerPrefs();

/// The loading overlay shows until the stream ends. Before Init it fails with TimeoutError.
Observable<AdResponse> PlayRewardAd(Ref<AdUnit> adUnit);
void OnResponseReceived(const AdResponse& response, AdOrigin origin, const Action& grant, bool rewardGranted);
void LogAdResponseAnalytics(const AdResponse& response, AdOrigin origin, bool rewardGranted);
void OnAdWatched();
/// Asked for once a rewarded ad has given its reward. The game offers no opt-in after an ad, so nothing opens.
void DisplayOptinPopupIfValid();
/// Tells the player.
void OnError(const Error& error);

Observable<Unit> AdWatched();
ReadOnlyReactiveProperty<bool> AdPlaying();

}  // namespace VelkorAdManager

}  // namespace paxhaven
