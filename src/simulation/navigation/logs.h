/*
 * Gathers the navigation log builders in one place, each with a fixed dotted name for its lines.
 */
#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::navigation {

struct Logs {
    static constexpr LogBuilder Agent{"Navigation.Engine.AI.Agent"};
    static constexpr LogBuilder Apron{"Navigation.Engine.AI.Apron"};
    static constexpr LogBuilder Movement{"Navigation.Engine.AI.Movement"};
};

}  // namespace paxhaven::navigation
