#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/scene/behaviour.h"

namespace paxhaven::quillon {

/// One line of the log, as the terminal's console shows it. Two entries are the same line when their indices are.
struct LogEntry {
    /// Its place among the lines captured since the last clear.
    int Index = 0;
    LogType Type = LogType::Log;
    /// The message, with the tag of its category.
    std::string Condition;
    std::string StackTrace;
    /// Written by one of the terminal's own categories.
    bool IsCommand = false;

    bool operator==(const LogEntry& other) const { return Index == other.Index; }
};

FLAGS_ENUM(LogFilter, Log = 2, Warning = 4, Error = 8, Exception = 16, Command = 32, Default = 30, AnyError = 24);

namespace LogFilterExtensions {

/// Whether the two share any flag.
constexpr bool HasFlagFast(LogFilter value, LogFilter flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
/// Whether a line of that type passes the filter's type flags; the command flag plays no part.
bool IsMatching(LogFilter filter, LogType type);

}  // namespace LogFilterExtensions

namespace LogEntryUtils {

/// Whether the line carries the tag of one of the terminal's categories.
bool IsCommandLog(std::string_view condition);

}  // namespace LogEntryUtils

/// Captures the lines that the game writes on the main thread, from the moment it wakes until it is destroyed.
class ApplicationLogHandler final : public Behaviour {
    REFLECTED(ApplicationLogHandler, Behaviour);

public:
    /// Beyond this many lines the oldest are dropped, so that a long session does not grow without end.
    static constexpr int MaxEntries = 2000;

    const ReactiveCollection<LogEntry>& LogEntries() const { return _logEntries; }
    /// How many lines of that type came since the last clear, the dropped ones included: a count never falls while
    /// the oldest lines roll out.
    int Seen(LogType type) const { return _seen[static_cast<std::size_t>(type)]; }
    /// Observers get a reset; the next line is numbered 0 again and every count starts over.
    void Clear();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Capture(const paxhaven::LogEntry& line);

    ReactiveCollection<LogEntry> _logEntries;
    std::unique_ptr<LogListener> _listener;
    int _nextIndex = 0;
    std::array<int, static_cast<std::size_t>(LogType::Log) + 1> _seen{};
};

}  // namespace paxhaven::quillon
