#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Opens the image cache in the data folder and clears out the images that are no longer asked for.
class ImageStorageInitializer final : public Behaviour {
    REFLECTED(ImageStorageInitializer, Behaviour);

    void OnCreate() override;

    int _maxConcurrentDownload = 5;
    int _daysUnusedUntilCleanUp = 15;
    int _defaultFrameCountBeforeReleasingTexture = 1;
};

}  // namespace paxhaven
