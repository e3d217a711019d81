/*
 * Judges how many assets FindReference found before it takes the first; the throw for zero keeps
 * front() from running on an empty vector.
 */
#include "foundation/core/asset_singleton.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace paxhaven {

void detail::RequireSingletonAsset(const TypeInfo& type, std::size_t count) {
    if (count > 1) Log::Error("Multiple instances of a AssetSingleton, please fix it!");
    if (count > 0) return;
    Log::Error(fmt::format("Cannot find the asset {0} in path {0}.", type.Name()));
    throw NullReferenceError(std::string(type.Name()));
}

}  // namespace paxhaven
