#pragma once

#include <vector>

#include "engine/core/random.h"

namespace paxhaven {

/// Any one of them. Throws when there is none.
template <class T>
const T& Pick(RandomGenerator& random, const std::vector<T>& items) {
    return items.at(random.Range(0, static_cast<int>(items.size())));
}

}  // namespace paxhaven
