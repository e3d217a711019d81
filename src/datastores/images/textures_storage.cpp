/*
 * Turns cached image files into textures that their users share by key. _alive holds weak
 * references, so a texture lives only while a caller or an entry of _expected holds it.
 * ReadTextureFile decodes on a worker, ReadPicture looks at the header alone and leaves decoding
 * to the first use, and TakeDownloaded gets its pixels straight from a download; each looks for a
 * living texture before making one. ExpectPicture has to be held when the download arrives, or
 * TakeDownloaded drops the picture.
 */
#include "datastores/images/textures_storage.h"

#include "datastores/images/image_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/file.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

namespace {

/// The pixels of an image's file, read on the main thread when they are needed again or for the first time. A file
/// that is gone or no picture any more shows as missing, and is removed with its record to be downloaded again.
Function<Bitmap()> DecoderOf(const SavedImageInfo& info) {
    // The record is copied, since the texture may call this long after the caller's reference is
    // gone.
    return [info] {
        const std::optional<std::string> bytes = TryReadFile(info.LocalPath);
        std::optional<Bitmap> picture = bytes ? Bitmap::DecodeOutside(*bytes) : std::nullopt;
        if (picture) return std::move(*picture);
        Log::Error(fmt::format("Tried to read image: {} but file is corrupted", info.Url));
        // The record is removed only once the storage is ready; the missing picture is returned
        // either way.
        if (ImageStorage::Instance().Ready().Value()) ImageStorage::Instance().RemoveImage(info);
        return Bitmap::Missing();
    };
}

}  // namespace

SharedTexture2D::SharedTexture2D(std::string name, Bitmap picture, const SavedImageInfo& file)
    : _texture(Assets::Create<Texture>(std::move(name))) {
    _texture->SetBitmap(std::move(picture), DecoderOf(file));
}

SharedTexture2D::SharedTexture2D(std::string name, Vector2Int size, const SavedImageInfo& file)
    : _texture(Assets::Create<Texture>(std::move(name))) {
    _texture->SetBitmapOnFirstUse(size, DecoderOf(file));
}

SharedTexture2D::~SharedTexture2D() {
    DestroyImmediate(_texture);
}

Observable<Ptr<SharedTexture2D>> TexturesStorage::ReadTextureFile(const SavedImageInfo& info) {
    using Result = Observable<Ptr<SharedTexture2D>>;
    // Deferred, so _alive is checked at subscription and not when the stream is built; a texture
    // made in between is found.
    return Result::Defer([this, info] {
        if (const auto alive = _alive[info.Key].Lock()) return Result::Return(alive);
        return _reads.Join(info.Key,
                           images::DecodeFile(info).Select([this, info](const std::optional<Bitmap>& picture) {
                               if (picture) return GetOrCreateSharedTexture(info, *picture);
                               ImageStorage::Instance().RemoveImage(info);
                               throw IoError(fmt::format("Tried to read image: {} but file is corrupted", info.Url));
                           }));
    });
}

Observable<Ptr<SharedTexture2D>> TexturesStorage::ReadPicture(const std::string& url) {
    using Result = Observable<Ptr<SharedTexture2D>>;
    // Nobody is about to show it: a download of it is written, not decoded.
    return Result::Defer([this, url] {
        return ImageStorage::Instance().LoadImageInfo(url).Take(1).SelectMany(
            [this](const std::optional<SavedImageInfo>& info) {
                // Without a record the stream ends with no value rather than with an error.
                return info ? ReadTextureFileOnFirstUse(*info).Take(1) : Result::Empty();
            });
    });
}

Observable<Ptr<SharedTexture2D>> TexturesStorage::ReadTextureFileOnFirstUse(const SavedImageInfo& info) {
    using Result = Observable<Ptr<SharedTexture2D>>;
    return Result::Defer([this, info] {
        if (const auto alive = _alive[info.Key].Lock()) return Result::Return(alive);
        // Only the header is looked at now: a picture read ahead may never be shown, and decoded it would be held
        // all along.
        return ThreadPool::Run([file = info.LocalPath] {
                   const std::optional<std::string> bytes = TryReadFile(file);
                   return bytes ? Bitmap::HeaderSize(*bytes) : std::nullopt;
               })
            .Select([this, info](const std::optional<Vector2Int>& size) {
                if (!size) {
                    ImageStorage::Instance().RemoveImage(info);
                    throw IoError(fmt::format("Tried to read image: {} but file is corrupted", info.Url));
                }
                // Clears the entries whose textures are gone, among them the empty one that the
                // lookup above adds for a new key. _alive is then asked again, as another read may
                // have made the texture while the worker ran.
                std::erase_if(_alive, [](const auto& entry) { return !entry.second; });
                Ptr<SharedTexture2D> shared = _alive[info.Key].Lock();
                if (!shared) _alive[info.Key] = shared = Make<SharedTexture2D>(info.Name(), *size, info);
                return shared;
            });
    });
}

Subscription TexturesStorage::ExpectPicture(const std::string& url) {
    std::string key;
    try {
        if (IsBlank(url)) return {};
        key = ToStorageKey(url);
    } catch (const std::invalid_argument&) {
        return {};
    }
    // Holders are counted for each key: two calls bring the count to 2, and the second release
    // reaches 0 and erases the entry with its downloaded texture.
    ++(*_expected)[key].holders;
    // A weak pointer, because the subscription can outlive the storage; releasing it then does
    // nothing.
    return Subscription(Action([expected = std::weak_ptr(_expected), key] {
        const auto held = expected.lock();
        if (!held) return;
        if (const auto found = held->find(key); found != held->end() && --found->second.holders == 0)
            held->erase(found);
    }));
}

void TexturesStorage::TakeDownloaded(const SavedImageInfo& info, const Bitmap& picture) {
    if (const auto found = _expected->find(info.Key); found != _expected->end())
        found->second.downloaded = GetOrCreateSharedTexture(info, picture);
}

Ptr<SharedTexture2D> TexturesStorage::GetOrCreateSharedTexture(const SavedImageInfo& info, const Bitmap& picture) {
    std::erase_if(_alive, [](const auto& entry) { return !entry.second; });
    Ptr<SharedTexture2D> shared = _alive[info.Key].Lock();
    // A living texture wins and `picture` goes unused, so the holders of a key go on sharing one.
    // The map gets only a weak reference; the returned pointer is what keeps a new texture alive.
    if (!shared) _alive[info.Key] = shared = Make<SharedTexture2D>(info.Name(), picture, info);
    return shared;
}

Observable<std::optional<Bitmap>> images::DecodeFile(const SavedImageInfo& info) {
    return ThreadPool::Run([file = info.LocalPath] { return Bitmap::DecodeOutside(ReadFile(file)); });
}

}  // namespace paxhaven
