#pragma once

#include <nlohmann/json_fwd.hpp>

namespace paxhaven {

/// A JSON or YAML value whose members keep their order. Include "engine/core/json.h" to look inside one.
using Json = nlohmann::ordered_json;

}  // namespace paxhaven
