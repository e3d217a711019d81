#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "datastores/images/requests_in_flight.h"
#include "datastores/images/saved_image_info.h"
#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "engine/core/subscription.h"
#include "foundation/core/singleton.h"

namespace paxhaven {

class Bitmap;
class Texture;

/// The texture of one cached image. It is destroyed when its last holder lets go.
class SharedTexture2D {
public:
    /// `picture` is decoded from `file`, which is read again for its pixels if they are read once they are on the GPU.
    SharedTexture2D(std::string name, Bitmap picture, const SavedImageInfo& file);
    /// A picture of that size, whose file is decoded when it is first drawn or read.
    SharedTexture2D(std::string name, Vector2Int size, const SavedImageInfo& file);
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

    /// The picture of a URL's image, downloaded first if need be, for reading ahead of the windows that show it: its
    /// file is only decoded when the picture is first drawn or read. Nothing for a blank URL.
    Observable<Ptr<SharedTexture2D>> ReadPicture(const std::string& url);

    /// For one who is about to show the image of a URL. While this is held, a download of it decodes the answer as it
    /// writes the file, and ReadTextureFile then gives that picture at once rather than reading the file back.
    /// Nothing for a URL that is blank or not absolute.
    Subscription ExpectPicture(const std::string& url);
    /// Whether somebody is about to show the image of that key.
    bool IsExpected(const std::string& key) const { return _expected->contains(key); }
    /// The downloaded picture of an image, kept for those who expect it until they let go; dropped when nobody does.
    void TakeDownloaded(const SavedImageInfo& info, const Bitmap& picture);

private:
    struct Expected {
        int holders = 0;
        Ptr<SharedTexture2D> downloaded;
    };

    Ptr<SharedTexture2D> GetOrCreateSharedTexture(const SavedImageInfo& info, const Bitmap& picture);
    /// The image's texture, or one that decodes its file when first drawn; fails as ReadTextureFile does for a file
    /// whose header gives no picture.
    Observable<Ptr<SharedTexture2D>> ReadTextureFileOnFirstUse(const SavedImageInfo& info);

    std::unordered_map<std::string, Weak<SharedTexture2D>> _alive;
    images::RequestsInFlight<Ptr<SharedTexture2D>> _reads;
    std::shared_ptr<std::unordered_map<std::string, Expected>> _expected =
        std::make_shared<std::unordered_map<std::string, Expected>>();
};

namespace images {
/// Reads and decodes on a worker. Nothing for a file that is no picture.
Observable<std::optional<Bitmap>> DecodeFile(const SavedImageInfo& info);
}  // namespace images

}  // namespace paxhaven
