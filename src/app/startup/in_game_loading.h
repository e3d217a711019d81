#pragma once

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

ENUM(InGameLoadingIds, Auth, CatchUp, Shop, Coupon, WordOfTheDayLoading, CrossEventRequest, FTUE,
     HdLiveryTextureDownload, AirportPreviewVideo, ResetSave);

/// The overlay that blocks the game while something slow runs. It stays until the last id is hidden.
class InGameLoading {
public:
    static void Show(InGameLoadingIds id, std::string text = {}, bool opaque = false);
    static void Hide(InGameLoadingIds id);

    static ReadOnlyReactiveProperty<bool> InProgress();
    /// These two are those of the latest Show.
    static ReadOnlyReactiveProperty<std::string> Text();
    static bool Opaque();
};

}  // namespace paxhaven
