#include "datastores/images/textures_storage.h"

#include "datastores/images/image_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/io/file.h"
#include "engine/render/texture.h"
#include "engine/tasks/threads.h"

namespace paxhaven {

SharedTexture2D::SharedTexture2D(std::string name, Bitmap picture)
    : _texture(Assets::Create<Texture>(std::move(name), std::move(picture))) {}

SharedTexture2D::~SharedTexture2D() {
    DestroyImmediate(_texture);
}

Observable<Ptr<SharedTexture2D>> TexturesStorage::ReadTextureFile(const SavedImageInfo& info) {
    using Result = Observable<Ptr<SharedTexture2D>>;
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
    return Result::Defer([this, url] {
        const auto expecting = std::make_shared<Subscription>(ExpectPicture(url));
        return ImageStorage::Instance()
            .LoadImageInfo(url)
            .Take(1)
            .SelectMany([this](const std::optional<SavedImageInfo>& info) {
                return info ? ReadTextureFile(*info).Take(1) : Result::Empty();
            })
            .Finally([expecting] { expecting->Dispose(); });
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
    ++(*_expected)[key].holders;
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
    if (!shared) _alive[info.Key] = shared = Make<SharedTexture2D>(info.Name(), picture);
    return shared;
}

Observable<std::optional<Bitmap>> images::DecodeFile(const SavedImageInfo& info) {
    return ThreadPool::Run([file = info.LocalPath] { return Bitmap::DecodeOutside(ReadFile(file)); });
}

}  // namespace paxhaven
