#pragma once

#include "foundation/logging/log_builder.h"

// The log categories of the notification package.

namespace paxhaven::orvane {
struct Logs {
    static constexpr LogBuilder Received{"NotificationOrvane.Received"};
    static constexpr LogBuilder Scheduler{"NotificationOrvane.Scheduler"};
    static constexpr LogBuilder Notification{"NotificationOrvane.DevTerminalCommands.Notification"};
};
}  // namespace paxhaven::orvane
