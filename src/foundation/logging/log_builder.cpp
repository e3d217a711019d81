/*
 * Builds log lines step by step and emits those that the settings show. A step copies the line
 * and, through TableShowing, looks up whether the category shows its current level before changing
 * the copy. Write repeats that test and also drops levels that IsEmitted refuses, so a line can be
 * built in full and still not appear.
 */
#include "foundation/logging/log_builder.h"

#include "foundation/logging/logs_settings.h"

namespace paxhaven {
namespace {

LogDisplayability FlagOf(LogType level) {
    switch (level) {
        case LogType::Error: return LogDisplayability::ErrorRelease;
        case LogType::Warning: return LogDisplayability::WarningRelease;
        case LogType::Exception: return LogDisplayability::ExceptionRelease;
        // Plain logs and asserts share this flag; asserts are stopped later, by IsEmitted.
        default: return LogDisplayability::DefaultRelease;
    }
}

/// The settings, if they show this level of the category.
std::shared_ptr<const LogTable> TableShowing(std::string_view key, LogType level) {
    auto table = LogsSettings::Table();
    if (!table) {
        // Goes straight to Log, because a LogLine would need the same settings and end up here
        // again.
        Log::Error("Can't log without a _logsSettings asset.");
        return nullptr;
    }
    const LogConfig* config = table->Find(key);
    // The table itself is returned, so that the caller's shared pointer keeps it alive while its
    // entries are read.
    return config && HasFlagFast(config->Displayability, FlagOf(level)) ? table : nullptr;
}

bool IsEmitted(LogType level) {
    return level != LogType::Assert && Log::IsEnabled(level);
}

}  // namespace

bool LogLine::IsHidden() const {
    return !TableShowing(_key, _level);
}

LogLine LogLine::AtLevel(LogType level) const {
    LogLine line = *this;
    // The test uses the level before the change: where plain logs are hidden, a new line stays a
    // plain log and so stays hidden.
    if (!IsHidden()) line._level = level;
    return line;
}

LogLine LogLine::Exception(std::exception_ptr error) const {
    LogLine line = AtLevel(LogType::Exception);
    // Stored even on a hidden line, where it has no effect, since Write reads it only at the
    // Exception level.
    line._exception = std::move(error);
    return line;
}

LogLine LogLine::Context(const Object* context) const {
    LogLine line = *this;
    if (!IsHidden()) line._context = context;
    return line;
}

LogLine LogLine::Append(std::string_view text) const {
    LogLine line = *this;
    if (!IsHidden()) line._message += text;
    return line;
}

LogLine LogLine::Separate() const {
    const auto table = TableShowing(_key, _level);
    return table ? Append(table->Constants().Separate) : *this;
}

LogLine LogLine::Introduce() const {
    const auto table = TableShowing(_key, _level);
    return table ? Append(table->Constants().Introduce) : *this;
}

void LogLine::Write(std::string_view message) const {
    // Comes before the table lookup, so a level that is off does not cause the error about missing
    // settings.
    if (!IsEmitted(_level)) return;
    const auto table = TableShowing(_key, _level);
    if (!table) return;

    if (_level == LogType::Exception) return Log::Exception(_exception, _context ? _context->Path() : "");
    // Find cannot come back empty here, because TableShowing returns a table only if it has an
    // entry for the key.
    Log::Write(_level, fmt::format("[{}]{}{}{}\n", table->Find(_key)->TagName, table->Constants().Introduce, _message,
                                   message));
}

void LogLine::WriteFormatted(fmt::string_view format, fmt::format_args arguments) const {
    // The arguments only refer to the caller's values, so they are formatted at once and not kept
    // in the line.
    if (IsEmitted(_level) && !IsHidden()) Write(fmt::vformat(format, arguments));
}

}  // namespace paxhaven
