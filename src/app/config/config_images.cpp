#include "app/config/config_images.h"

#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "platform/remote/content_bucket.h"

namespace paxhaven {

Ref<Sprite> UiIconNamed(std::string_view name) {
    // TODO(ui): go through the sprite loader, which logs a missing sprite.
    return name.empty() ? nullptr : Assets::Find<Sprite>(fmt::format("A_UI_Icons/{}", name));
}

std::string BucketImageUrl(std::string_view folder, std::string_view file) {
    return IContentBucket::Instance().UrlOf(fmt::format("/images/{}/{}", folder, file));
}

}  // namespace paxhaven
