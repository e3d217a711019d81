#pragma once

#include <string>

#include "engine/art/bake/model_picture.h"

namespace paxhaven::preview {

inline constexpr Color32 kBackdrop{132, 150, 172, 255};

/// Draws the model, scene, prefab, sheet or sprite of that address, leaving what it loaded in the engine.
/// Throws when there is none.
Bitmap PictureOf(const std::string& subject, const PictureOptions& options);

}  // namespace paxhaven::preview
