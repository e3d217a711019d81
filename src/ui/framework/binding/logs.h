/*
 * Names the log channels of two areas, whose structs share a name and so need separate namespaces.
 */
#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::mvvm {
struct Logs {
    static constexpr LogBuilder MVVM{"MVVM.MVVM"};
};
}  // namespace paxhaven::mvvm

namespace paxhaven::sweevo {
struct Logs {
    static constexpr LogBuilder Animations{"Sweevo.Animations"};
};
}  // namespace paxhaven::sweevo
