#pragma once

#include <string>

#include "engine/art/bake/model_picture.h"

namespace paxhaven::preview {

/// Draws the model, scene, prefab, sheet or sprite of that address, leaving what it loaded in the engine.
/// Throws when there is none.
Bitmap PictureOf(const std::string& subject, const PictureOptions& options);

}  // namespace paxhaven::preview
