#pragma once

#include <string>

namespace paxhaven {

/// A new unique id such as "3f2b8c1e-9d4a-4c7b-a1e0-5b6f7c8d9e0f". Not a secret: see SecureRandomBytes for those.
std::string NewGuid();

}  // namespace paxhaven
