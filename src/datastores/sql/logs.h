#pragma once

#include "foundation/logging/log_builder.h"

namespace paxhaven {

/// How much a database writes to the log. Only failures are ever written, from ERROR on.
enum class LoggingLevel { OFF = 0, FATAL = 5, ERROR = 10, WARN = 15, INFO = 20, VERBOSE = 25 };

namespace sql {

struct Logs {
    static constexpr LogBuilder Database{"SqlDrover.Database"};
    static constexpr LogBuilder Parsing{"SqlDrover.Parsing"};
};

}  // namespace sql
}  // namespace paxhaven
