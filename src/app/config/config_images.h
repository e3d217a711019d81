#pragma once

#include "engine/core/ref.h"

namespace paxhaven {

class Sprite;

/// A sprite of the interface's icon sheet. Empty for an empty name.
Ref<Sprite> UiIconNamed(std::string_view name);
/// The address of a picture in a folder under the content bucket's "/images/".
std::string BucketImageUrl(std::string_view folder, std::string_view file);
/// The same for a path that names both.
std::string BucketImageUrl(std::string_view path);

}  // namespace paxhaven
