#pragma once

#include <string>
#include <unordered_map>

#include "datastores/images/requests_in_flight.h"
#include "datastores/images/saved_image_info.h"
#include "engine/core/ptr.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class Bitmap;
class Texture;

/// The texture of one cached image. It is destroyed when its last holder lets go.
class SharedTexture2D {
public:
    SharedTexture2D(std::string name, Bitmap picture);
    ~SharedTexture2D();
    SharedTexture2D(const SharedTexture2D&) = delete;
    SharedTexture2D& operator=(const SharedTexture2D&) = delete;

    const Ref<Texture>& GetTexture() const { return _texture; }

private:
    Ref<Texture> _texture;
};

/// Turns cached files into textures: one for each image, however many places show it.
class TexturesStorage final : public Singleton<TexturesStorage> {
public:
    /// A file that is no picture is removed from the cache, and the stream fails with IoError.
    Observable<Ptr<SharedTexture2D>> ReadTextureFile(const SavedImageInfo& info);

private:
    Ptr<SharedTexture2D> GetOrCreateSharedTexture(const SavedImageInfo& info, const Bitmap& picture);

    std::unordered_map<std::string, Weak<SharedTexture2D>> _alive;
    images::RequestsInFlight<Ptr<SharedTexture2D>> _reads;
};

namespace images {
/// Reads and decodes on a worker. Nothing for a file that is no picture.
Observable<std::optional<Bitmap>> DecodeFile(const SavedImageInfo& info);
}  // namespace images

}  // namespace paxhaven
