#pragma once

// This header doubles a file's compile time: keep it out of other headers.

// The library checks its own invariants at every value made, moved, read and destroyed: a twentieth of a start, where
// content's values are made by the hundred thousand. They are its developers' checks: what content or a peer can get
// wrong is refused by the reader and the codecs, with its place.
#ifndef JSON_ASSERT
#define JSON_ASSERT(condition) static_cast<void>(0)
#endif
#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"
