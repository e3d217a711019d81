/*
 * Turns log lines written on the main thread into numbered entries in a bounded collection that
 * the console observes. The listener passes each line to Capture, which marks the terminal's own
 * lines by their tags, counts the line by type and stores it. The tag list is built from the
 * logging settings when first needed.
 */
#include "devtools/terminal/console/log_capture.h"

#include <vector>

#include "devtools/terminal/terminal_logs.h"
#include "engine/core/statics.h"
#include "engine/tasks/threads.h"
#include "foundation/logging/logs_settings.h"

namespace paxhaven::quillon {
namespace {

/// The bracketed tags of the terminal's categories, built at the first line that finds the settings.
Static<std::vector<std::string>> commandFilter;
bool buildingFilter = false;

void BuildCommandFilter() {
    // The error below is itself a line: it must not start another build.
    if (buildingFilter) return;
    buildingFilter = true;
    const std::shared_ptr<const LogTable> table = LogsSettings::Table();
    if (!table) {
        Logs::Engine.Error().Write("Unable to build filter for command logs because LogsSettings cannot be loaded.");
    } else {
        for (const LogConfig& config : table->Configs())
            if (config.Key.find("Quillon") != std::string::npos) commandFilter->push_back("[" + config.TagName + "]");
    }
    buildingFilter = false;
}

}  // namespace

REFLECT(ApplicationLogHandler);

bool LogFilterExtensions::IsMatching(LogFilter filter, LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        // Either flag admits all three types: a filter with Error (8) but not Exception still
        // shows exceptions and asserts.
        case LogType::Exception: return HasFlagFast(filter, LogFilter::Error | LogFilter::Exception);
        case LogType::Warning: return HasFlagFast(filter, LogFilter::Warning);
        case LogType::Log: return HasFlagFast(filter, LogFilter::Log);
    }
    return false;
}

bool LogEntryUtils::IsCommandLog(std::string_view condition) {
    // An empty list counts as not built, so the build is tried again at the next line until it
    // yields a tag.
    if (commandFilter->empty()) BuildCommandFilter();
    for (const std::string& tag : *commandFilter)
        if (condition.find(tag) != std::string_view::npos) return true;
    return false;
}

void ApplicationLogHandler::OnCreate() {
    _listener = std::make_unique<LogListener>([this](const paxhaven::LogEntry& line) {
        // Lines of the workers are not the console's: it lives on the main thread.
        if (MainThread::IsCurrent()) Capture(line);
    });
}

void ApplicationLogHandler::OnDestroy() {
    // Stops listening before emptying, so no line can be added after the clear.
    _listener.reset();
    Clear();
}

void ApplicationLogHandler::Clear() {
    // The counters go back before the collection notifies, so an observer that calls Seen() during
    // the reset reads zeros.
    _nextIndex = 0;
    _seen.fill(0);
    _logEntries.Clear();
}

void ApplicationLogHandler::Capture(const paxhaven::LogEntry& line) {
    LogEntry entry{.Index = _nextIndex++,
                   .Type = line.type,
                   .Condition = line.message,
                   .IsCommand = LogEntryUtils::IsCommandLog(line.message)};
    // The array is sized by LogType::Log, so that must stay the highest value of the enum.
    ++_seen[static_cast<std::size_t>(line.type)];
    // Making room first keeps the collection within MaxEntries. Indices are not reused: after 2001
    // lines it holds 1 to 2000.
    if (_logEntries.Count() >= MaxEntries) _logEntries.RemoveAt(0);
    _logEntries.Add(std::move(entry));
}

}  // namespace paxhaven::quillon
