#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace paxhaven {

/// From the gravest to the least grave.
enum class LogType { Exception, Error, Assert, Warning, Log };

struct LogEntry {
    LogType type;
    std::string message;
};

/// The engine's log. Any thread may write; listeners run on the writer's thread.
class Log {
public:
    static void Write(LogType type, std::string_view message);
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    /// `context` says where it happened, usually an object's path.
    static void Exception(const std::exception_ptr& error, std::string_view context = {});

    /// Whether lines of this type pass the filter. Test it before formatting a costly line.
    static bool IsEnabled(LogType type);
    /// Drops every line that is less grave than `leastGrave`.
    static void SetFilter(LogType leastGrave);
    /// Whether lines are also printed to the standard error stream, as they are by default.
    static void SetConsoleOutput(bool enabled);
};

/// Hears every line that passes the filter, for as long as it lives. The callback may itself write to the log.
class [[nodiscard]] LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend class Log;
    std::function<void(const LogEntry&)> _callback;
};

/// The exception's own message.
std::string MessageOf(const std::exception_ptr& error);
/// "TypeName: message".
std::string Describe(const std::exception_ptr& error);
/// The name of a C++ type as it is written in the source, without the project's namespace.
std::string TypeNameOf(const std::type_info& type);

/// Runs a callback at a boundary that no exception may cross, and logs what it throws.
template <class Callback>
void RunGuarded(Callback&& callback, std::string_view context = {}) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception(), context);
    }
}

}  // namespace paxhaven
