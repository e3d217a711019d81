/*
 * Chooses the outline that a mask cuts to from the Image beside it: the picture's own opacity, a
 * rounded rectangle, or the plain rectangle when there is no Image.
 */
#include "engine/ui/graphics/mask.h"

#include "engine/art/sprite.h"
#include "engine/ui/graphics/image.h"

namespace paxhaven {

REFLECT(Mask, _overhang, _showGraphic);

MaskShape Mask::Shape() const {
    const auto* image = dynamic_cast<const Image*>(GetRectTransform().Parts().graphic);
    if (!image) return {ClipRect()};
    if (image->ShownSprite() && !image->IsSliced()) return {image->PictureRect(), 0, image->ShownSprite().Get()};
    const Rect rect = ClipRect();
    const float radius = image->IsSliced() ? image->ShownSprite()->Border().x : image->Radius();
    // The left border stands for the corner radius, held to half the shorter side: 24 in a
    // rectangle of 100 by 30 becomes 15.
    return {rect, std::min({radius, rect.width / 2, rect.height / 2})};
}

}  // namespace paxhaven
