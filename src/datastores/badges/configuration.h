#pragma once

#include <string_view>

#include "engine/core/time_span.h"
#include "foundation/logging/log_builder.h"

namespace paxhaven {

struct NotificationBadgeConfiguration {
    static constexpr std::string_view Separator = "/";
    /// How long changes to the seen keys wait before they are written.
    static constexpr TimeSpan BufferWriteQueryTimeSpan = TimeSpan::FromTicks(30 * TimeSpan::kTicksPerSecond);
    static constexpr const char* DatabaseKeyColumn = "key";
};

namespace badges {

struct Logs {
    static constexpr LogBuilder Tree{"Tindler.Tree"};
    static constexpr LogBuilder Components{"Tindler.Components"};
};

}  // namespace badges
}  // namespace paxhaven
