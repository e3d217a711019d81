#pragma once

// This header doubles a file's compile time: keep it out of other headers.
#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"
