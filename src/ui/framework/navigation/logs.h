/*
 * Names the compile-time log builders of the navigation framework under one common prefix, so that
 * callers need not repeat the strings.
 */
#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven::pintora {

struct Logs {
    static constexpr LogBuilder CanvasActivator{"Pintora.CanvasActivator"};
    static constexpr LogBuilder InputBlocker{"Pintora.InputBlocker"};
    static constexpr LogBuilder ScreenStack{"Pintora.ScreenStack"};
    static constexpr LogBuilder Tooltip{"Pintora.Tooltip"};
    static constexpr LogBuilder Utils{"Pintora.Utils"};
};

}  // namespace paxhaven::pintora
