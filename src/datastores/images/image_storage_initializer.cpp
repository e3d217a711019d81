/*
 * Opens the image storage on its database file when the component is created, then clears out
 * stale images. Init must come first, since ClearUnusedImages throws until the storage is ready.
 */
#include "datastores/images/image_storage_initializer.h"

#include "datastores/images/image_storage.h"
#include "engine/io/data_folder.h"

namespace paxhaven {

REFLECT(ImageStorageInitializer, _maxConcurrentDownload, _daysUnusedUntilCleanUp,
        _defaultFrameCountBeforeReleasingTexture);

void ImageStorageInitializer::OnCreate() {
    ImageStorage& storage = ImageStorage::Instance();
    storage.Init(DataFolder::Path() / "Images.db", _maxConcurrentDownload, _defaultFrameCountBeforeReleasingTexture);
    storage.ClearUnusedImages(TimeSpan::FromDays(_daysUnusedUntilCleanUp));
}

}  // namespace paxhaven
