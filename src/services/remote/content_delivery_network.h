#pragma once

#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"

namespace paxhaven {

/// Brings the published content into GameData during the start-up.
class ContentDeliveryNetwork {
public:
    using Keys = std::vector<std::string>;

    /// Fires once and completes, or fails with one of the CDN exceptions or with what a step threw.
    static Observable<Unit> UpdateAllContent(const Keys& airlineKeys, const Keys& airportKeys);

    static ReadOnlyReactiveProperty<bool> DownloadInProgress();
    /// From 0 to 1.
    static ReadOnlyReactiveProperty<float> DownloadProgression();
    /// So far, and in all.
    static ReadOnlyReactiveProperty<std::pair<std::int64_t, std::int64_t>> DownloadedBytes();
    /// What to tell the player; empty during the download itself.
    static ReadOnlyReactiveProperty<std::string> DownloadedKey();
};

}  // namespace paxhaven
