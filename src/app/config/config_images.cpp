/*
 * Resolves names from the config to interface icons and to picture addresses in the content
 * bucket.
 */
#include "app/config/config_images.h"

#include "engine/art/sprite.h"
#include "platform/remote/content_bucket.h"
#include "ui/shell/assets/sprite_loader.h"

namespace paxhaven {

Ref<Sprite> UiIconNamed(std::string_view name) {
    return SpriteLoader::LoadFromSheet(name, SpriteLoader::SheetNames::Icons);
}

std::string BucketImageUrl(std::string_view folder, std::string_view file) {
    return IContentBucket::Instance().UrlOf(fmt::format("/images/{}/{}", folder, file));
}

std::string BucketImageUrl(std::string_view path) {
    const std::size_t slash = path.find('/');
    // A bare file name gets "." as its folder, so "a.png" becomes "/images/./a.png".
    if (slash == path.npos) return BucketImageUrl(".", path);
    // Only the first slash splits: "ads/summer/a.png" gives the folder "ads" and the file
    // "summer/a.png".
    return BucketImageUrl(path.substr(0, slash), path.substr(slash + 1));
}

}  // namespace paxhaven
