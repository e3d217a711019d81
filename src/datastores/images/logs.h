/*
 * Defines the compile-time log builder for texture container messages.
 */
#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::images {

struct Logs {
    static constexpr LogBuilder TextureContainer{"Imvara.TextureContainer"};
};

}  // namespace paxhaven::images
