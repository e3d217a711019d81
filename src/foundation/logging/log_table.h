#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/reflect/reflected.h"

namespace paxhaven {

/// The levels that a category shows. Only the release flags are consulted, and a line reaches any other level only
/// through the default one: error lines need both DefaultRelease and ErrorRelease.
FLAGS_ENUM(LogDisplayability, Default = 1, DefaultRelease = 4, Warning = 8, WarningRelease = 16, Error = 32,
           ErrorRelease = 64, Exception = 128, ExceptionRelease = 256);

constexpr bool HasFlagFast(LogDisplayability flags, LogDisplayability flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

struct LogConstants {
    REFLECTED(LogConstants);

    std::string Introduce = ": ";
    std::string Separate = " | ";
    /// Authored, but no line uses it.
    std::string Cut = "[...]";
};

struct LogConfig {
    REFLECTED(LogConfig);

    std::string Key;
    std::string TagName;
    Color TagColor = Color::White();
    LogDisplayability Displayability = LogDisplayability::DefaultRelease | LogDisplayability::WarningRelease |
                                       LogDisplayability::ErrorRelease | LogDisplayability::ExceptionRelease;
    /// Authored, but it changes nothing in what is written.
    bool Isolated = false;
};

/// The log settings in force: an immutable copy of the settings asset, which any thread may read.
class LogTable {
public:
    /// Of two configs with one key, the later holds.
    LogTable(LogConstants constants, std::vector<LogConfig> configs);
    LogTable(const LogTable&) = delete;
    LogTable& operator=(const LogTable&) = delete;

    /// Null while there are no settings.
    static std::shared_ptr<const LogTable> Current();
    static void SetCurrent(std::shared_ptr<const LogTable> table);

    const LogConstants& Constants() const { return _constants; }
    const LogConfig* Find(std::string_view key) const;
    /// In the order of the settings.
    const std::vector<LogConfig>& Configs() const { return _configs; }

private:
    LogConstants _constants;
    std::vector<LogConfig> _configs;
    std::unordered_map<std::string_view, const LogConfig*> _byKey;
};

}  // namespace paxhaven
