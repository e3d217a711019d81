#pragma once

#include <optional>

#include "engine/art/recipe/fields.h"
#include "engine/art/recipe/geometry.h"

namespace paxhaven {

/// Builds the shape that a part of a model recipe names (`box`, `lathe`, `text`...), in the part's own space.
/// Nothing if it names none. `mirrored` says that it will be seen in a mirror, which lettering makes up for.
/// From `far` 1 on, the shape is built for being seen from afar: with fewer sides and no bevels or rounded corners;
/// at 2 with fewer sides still and no lettering. `lost`, if given, is raised to how far at most the shape strays from
/// the one built up close, in its own space.
std::optional<Geometry> BuildShape(Fields& part, const Paint& paint, bool mirrored, int far = 0, float* lost = nullptr);

}  // namespace paxhaven
