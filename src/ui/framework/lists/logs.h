#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::ordane {

/// The log categories of the lists.
struct Logs {
    static constexpr LogBuilder AdaptedView{"Ordane.AdaptedView"};
    static constexpr LogBuilder Mocks{"Ordane.Mocks"};
    static constexpr LogBuilder RecyclerView{"Ordane.RecyclerView"};
};

}  // namespace paxhaven::ordane
