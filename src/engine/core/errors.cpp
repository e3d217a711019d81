/*
 * Words the error for a missing or destroyed target.
 */
#include "engine/core/errors.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace paxhaven {

void ThrowNullReference(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeNameOf(pointerType);
    // Drops the "*" that ends a pointer type's name.
    name.pop_back();
    throw NullReferenceError(fmt::format("{} {} was used", destroyed ? "a destroyed" : "an absent", name));
}

}  // namespace paxhaven
