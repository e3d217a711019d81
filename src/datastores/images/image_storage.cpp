#include "datastores/images/image_storage.h"

#include "datastores/images/image_database.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/textures_storage.h"
#include "engine/core/strings.h"
#include "engine/io/file.h"
#include "engine/io/http.h"
#include "engine/io/uri.h"
#include "engine/render/bitmap.h"
#include "engine/tasks/threads.h"
#include "foundation/reactive/reactive_observable_queue.h"

namespace paxhaven {

namespace {

Observable<std::string> Download(const std::string& url) {
    return Http::Get(Uri(url).ToString()).Select([](const HttpResponse& response) {
        if (response.Result == WebRequestResult::ConnectionError) throw TimeoutError(response.Error);
        if (response.Result == WebRequestResult::ProtocolError) throw HttpRequestException(response.Error);
        return response.Body;
    });
}

/// The images are a cache, as their database is: a file that is missing or damaged is removed with its record when it
/// is read, and downloaded again. Each sync would wait for the disk, and a start downloads a dozen. With `decode`, the
/// same worker then decodes the bytes for one who is about to show them, who need not wait for the file to be read
/// back: nothing for bytes that are no picture, which that reading then finds out.
Observable<std::optional<Bitmap>> SaveTexture(const std::string& file, const std::string& bytes, bool decode) {
    return ThreadPool::Run([file, bytes, decode] {
        if (!WriteCacheFile(file, bytes)) throw IoError("Cannot write " + file);
        return decode ? Bitmap::DecodeOutside(bytes) : std::nullopt;
    });
}

}  // namespace

ImageStorage::ImageStorage() = default;
ImageStorage::~ImageStorage() = default;

void ImageStorage::Init(const std::filesystem::path& path, int maxConcurrentDownload,
                        int defaultFrameCountBeforeReleasingTexture) {
    Dispose();
    _defaultFrameCountBeforeReleasingTexture = defaultFrameCountBeforeReleasingTexture;
    _imageFolder = path.parent_path() / "ILImages";
    _downloadQueue = std::make_unique<ReactiveObservableQueue>(maxConcurrentDownload);
    _database = std::make_unique<ImageDatabase>(path);
    if (_database->IsNew()) std::filesystem::remove_all(_imageFolder);
    _ready.SetValue(true);
}

void ImageStorage::Dispose() {
    _ready.SetValue(false);
    _requests = {};
    _downloadQueue.reset();
    _database.reset();
}

void ImageStorage::SetLoggingLevel(LoggingLevel level) {
    if (_database) _database->SetLoggingLevel(level);
}

Observable<std::optional<SavedImageInfo>> ImageStorage::LoadImageInfo(const std::string& url) {
    using Result = Observable<std::optional<SavedImageInfo>>;
    return Result::Defer([this, url] {
        RequireReady();
        if (IsBlank(url)) return Result::Return(std::nullopt);
        return FindOrDownload(url).Select([](const SavedImageInfo& info) { return std::optional(info); });
    });
}

Observable<SavedImageInfo> ImageStorage::FindOrDownload(const std::string& url) {
    const std::string key = ToStorageKey(url);
    const auto cached = Located(Records().LoadInfo(key));
    const auto request = cached ? Observable<SavedImageInfo>::Return(*cached) : DownloadInTurn(url);
    return _requests.Join(key, request.Do([this, key] { Records().UpdateLastLoading(key); }));
}

Observable<SavedImageInfo> ImageStorage::DownloadInTurn(const std::string& url) {
    // The queue by itself would finish a job that nobody waits for any more.
    const ReplaySubject<Unit> abandoned;
    return _downloadQueue->Enqueue(DownloadSaveAndUpdateImage(url).TakeUntil(abandoned)).Finally([abandoned] {
        abandoned.Trigger();
    });
}

Observable<bool> ImageStorage::LoadAndApplyTextureWithRetry(const std::string& url,
                                                            const Ref<TextureContainer>& container) {
    return ApplyInto(LoadImageInfo(url), container).Retry(2);
}

Observable<bool> ImageStorage::UpdateImageIfNecessary(const std::string& url, DateTime lastModified) {
    return Observable<bool>::Defer([this, url, lastModified] {
        if (!Records().ShouldUpdateImage(ToStorageKey(url), lastModified)) return Observable<bool>::Return(false);
        return DownloadSaveAndUpdateImage(url).Select([] { return true; });
    });
}

Observable<SavedImageInfo> ImageStorage::DownloadSaveAndUpdateImage(const std::string& url) {
    const std::string key = ToStorageKey(url);
    const SavedImageInfo info{key, url, ImageFileOf(_imageFolder, key).value().string()};
    return Download(url)
        .SelectMany([info](const std::string& bytes) {
            return SaveTexture(info.LocalPath, bytes, TexturesStorage::Instance().IsExpected(info.Key));
        })
        .Select([this, info](const std::optional<Bitmap>& picture) {
            Records().Replace(info);
            if (picture) TexturesStorage::Instance().TakeDownloaded(info, *picture);
            return info;
        });
}

void ImageStorage::RemoveImage(const SavedImageInfo& info) {
    // A file that stays behind is overwritten by the next download. Only the file of the key is removed, whatever
    // path the info gives.
    std::error_code ignored;
    const auto file = ImageFileOf(_imageFolder, info.Key);
    if (file && !IsBlank(info.LocalPath)) std::filesystem::remove(*file, ignored);
    Records().Delete(info.Key);
}

std::vector<std::string> ImageStorage::ClearUnusedImages(TimeSpan threshold) {
    std::vector<std::string> names;
    for (const SavedImageInfo& row : Records().GetNotLoadedSince(WallClock::UtcNow() - threshold)) {
        if (const auto info = Located(row)) {
            RemoveImage(*info);
            names.push_back(info->Name());
        }
    }
    return names;
}

std::optional<SavedImageInfo> ImageStorage::Located(std::optional<SavedImageInfo> row) {
    if (!row) return std::nullopt;
    const auto file = ImageFileOf(_imageFolder, row->Key);
    if (!file) {
        Records().Delete(row->Key);
        return std::nullopt;
    }
    row->LocalPath = file->string();
    return row;
}

ImageDatabase& ImageStorage::Records() {
    RequireReady();
    return *_database;
}

void ImageStorage::RequireReady() const {
    if (!_ready.Value()) {
        throw InvalidOperationError(
            "Attempt to load an image before ImageStorage initialization.\nEither use ImageStorageInitializer "
            "component or initialize it yourself with ImageStorage.Instance.Init(...).");
    }
}

}  // namespace paxhaven
