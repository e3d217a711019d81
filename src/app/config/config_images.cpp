#include "app/config/config_images.h"

#include "engine/art/sprite.h"
#include "engine/assets/assets.h"

namespace paxhaven {

Ref<Sprite> UiIconNamed(std::string_view name) {
    // TODO(ui): go through the sprite loader, which logs a missing sprite.
    return name.empty() ? nullptr : Assets::Find<Sprite>(fmt::format("A_UI_Icons/{}", name));
}

std::string BucketImageUrl(std::string_view folder, std::string_view file) {
    // TODO(services): put the content bucket's address in front.
    return fmt::format("/images/{}/{}", folder, file);
}

}  // namespace paxhaven
