#include "datastores/images/textures_storage.h"

#include "datastores/images/image_storage.h"
#include "engine/assets/assets.h"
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

Ptr<SharedTexture2D> TexturesStorage::GetOrCreateSharedTexture(const SavedImageInfo& info, const Bitmap& picture) {
    std::erase_if(_alive, [](const auto& entry) { return !entry.second; });
    Ptr<SharedTexture2D> shared = _alive[info.Key].Lock();
    if (!shared) _alive[info.Key] = shared = Make<SharedTexture2D>(info.Name(), picture);
    return shared;
}

Observable<std::optional<Bitmap>> images::DecodeFile(const SavedImageInfo& info) {
    return ThreadPool::Run([file = info.LocalPath] { return Bitmap::Decode(ReadFile(file)); });
}

}  // namespace paxhaven
