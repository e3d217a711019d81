#include "engine/art/bake/model_picture.h"

namespace paxhaven {

Bitmap TakePicture(const Geometry&, const PictureOptions&) {
    // TODO(render): draw the model with a camera.
    throw std::runtime_error("Models cannot be drawn yet");
}

}  // namespace paxhaven
