#include "simulation/apron/circulation.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(ApronChunkCirculationHolder, Kind);

ApronChunkCirculationOverride ApronChunkCirculation::SelectOverrideType(const ApronChunkNavigation& chunk) {
    const auto circulation = chunk.GetComponent<ApronChunkCirculation>();
    return circulation ? circulation->Override : ApronChunkCirculationOverride::None;
}

// TODO(aircraft): ApronChunkCirculationFactory and its three rules.

}  // namespace paxhaven
