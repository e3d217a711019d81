#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::quillon {

/// The log console recognises the terminal's output by the tags of these categories.
struct Logs {
    static constexpr LogBuilder Commands{"Quillon.Commands"};
    static constexpr LogBuilder Engine{"Quillon.Engine"};
    static constexpr LogBuilder Help{"Quillon.Help"};
};

}  // namespace paxhaven::quillon
