#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "datastores/images/requests_in_flight.h"
#include "datastores/images/saved_image_info.h"
#include "datastores/sql/logs.h"
#include "engine/core/date_time.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class ImageDatabase;
class ReactiveObservableQueue;
class TextureContainer;

/// The server answered a download with an error status.
struct HttpRequestException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every downloaded image as a file. A file is replaced atomically, so readers need no lock.
/// Until it is ready, requests fail with InvalidOperationError.
class ImageStorage final : public Singleton<ImageStorage> {
public:
    ImageStorage();
    ~ImageStorage();

    /// Opens the database and makes the cache ready. The images are in a folder beside it, which is emptied when the
    /// database has to start afresh. Throws when it cannot be opened.
    void Init(const std::filesystem::path& path, int maxConcurrentDownload,
              int defaultFrameCountBeforeReleasingTexture);
    void Dispose();

    const ReadOnlyReactiveProperty<bool>& Ready() const { return _ready; }
    int DefaultFrameCountBeforeReleasingTexture() const { return _defaultFrameCountBeforeReleasingTexture; }
    void SetLoggingLevel(LoggingLevel level);

    /// The cached image of a URL, downloaded first if need be, or nothing for a blank URL. Requests for one URL share
    /// one download, which stops when the last of them leaves. It fails with TimeoutError when the server cannot be
    /// reached, and with HttpRequestException when it refuses.
    Observable<std::optional<SavedImageInfo>> LoadImageInfo(const std::string& url);
    /// Shows the image of a URL, with one more attempt after a failure. ImageLoader offers more.
    Observable<bool> LoadAndApplyTextureWithRetry(const std::string& url, const Ref<TextureContainer>& container);
    /// Downloads a cached image again if that was last done before `lastModified`, and tells whether it did.
    Observable<bool> UpdateImageIfNecessary(const std::string& url, DateTime lastModified);

    /// Deletes its file and its rows.
    void RemoveImage(const SavedImageInfo& info);
    /// Removes the images that nobody has asked for in that long, and gives their names.
    std::vector<std::string> ClearUnusedImages(TimeSpan threshold);

private:
    void RequireReady() const;
    ImageDatabase& Records();
    /// A row with the path of its file, which is always the image folder joined with its key: the path that the row
    /// holds may be that of a data folder that was copied or moved, or changed by hand. A row whose key names no file
    /// there is dropped, and nothing is given.
    std::optional<SavedImageInfo> Located(std::optional<SavedImageInfo> row);
    Observable<SavedImageInfo> FindOrDownload(const std::string& url);
    Observable<SavedImageInfo> DownloadInTurn(const std::string& url);
    Observable<SavedImageInfo> DownloadSaveAndUpdateImage(const std::string& url);

    ReactiveProperty<bool> _ready;
    std::unique_ptr<ImageDatabase> _database;
    std::unique_ptr<ReactiveObservableQueue> _downloadQueue;
    std::filesystem::path _imageFolder;
    images::RequestsInFlight<SavedImageInfo> _requests;
    int _defaultFrameCountBeforeReleasingTexture = 1;
};

}  // namespace paxhaven
