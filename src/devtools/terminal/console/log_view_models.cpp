/*
 * Builds the models that the console's views read: one per row, and one each for the counts above
 * the list and the small popup. Row models come from a single entry, while count models start from
 * the totals that CountLogs reads from the capture and get their colour and opacity from the
 * shared Counts template.
 */
#include "devtools/terminal/console/log_view_models.h"

#include <fmt/format.h>

#include "engine/input/desktop.h"

namespace paxhaven::quillon {

REFLECT(LogEntryViewModelFactory, _backgroundColorOdd, _backgroundColorPair);
REFLECT(LogCountsViewModelFactory, _anyErrorColor, _defaultColor, _normalAlpha, _maxAlpha);
REFLECT(LogSummaryViewModelFactory);
REFLECT(MinimizedConsoleViewModelFactory);

std::string LogEntryViewModelUtils::GetColor(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return "red";
        case LogType::Warning: return "yellow";
        case LogType::Assert:
        case LogType::Log: break;
    }
    return "white";
}

std::string LogEntryViewModelUtils::GetFormattedLog(LogType type, std::string_view condition) {
    return fmt::format("<color={}>{}</color>", GetColor(type), condition);
}

LogViewEntryViewModel LogEntryViewModelFactory::CreateLogsSummaryViewModel(const LogEntry& entry, Action toggle) const {
    LogViewEntryViewModel model;
    model.Id = GetStableId(entry);
    model.FormattedLog = LogEntryViewModelUtils::GetFormattedLog(entry.Type, entry.Condition);
    model.Stacktrace = entry.StackTrace;
    // Parity follows the entry's index, not its position, so a line keeps its colour when others
    // are filtered out or dropped. With 3 hidden, 2 and 4 are neighbours of the same colour.
    model.Background = entry.Index % 2 != 0 ? _backgroundColorOdd : _backgroundColorPair;
    model.ToggleAction = std::move(toggle);
    // Holds a copy of the entry, so the button still works after the capture has dropped the line.
    model.CopyToClipboardAction = [entry] { Copy(entry); };
    return model;
}

// The index is unique until the next clear and does not change when the row switches between short
// and expanded.
std::string LogEntryViewModelFactory::GetStableId(const LogEntry& entry) {
    return fmt::format("{}", entry.Index);
}

void LogEntryViewModelFactory::Copy(const LogEntry& entry) {
    Clipboard::SetText(entry.Condition + "\n" + entry.StackTrace);
}

ILogAmountView CountLogs(const ApplicationLogHandler& logs) {
    ILogAmountView counts;
    // Asserts count as exceptions: 2 exceptions, 1 assert and 4 errors give 3, 4 and a combined 7.
    counts.ExceptionAmount = logs.Seen(LogType::Exception) + logs.Seen(LogType::Assert);
    counts.ErrorAmount = logs.Seen(LogType::Error);
    counts.WarningAmount = logs.Seen(LogType::Warning);
    counts.InfoAmount = logs.Seen(LogType::Log);
    counts.AnyErrorAmount = counts.ExceptionAmount + counts.ErrorAmount;
    return counts;
}

MinimizedConsoleViewModel MinimizedConsoleViewModelFactory::CreateViewModel(const ILogAmountView& counts,
                                                                            bool moving) const {
    // Moving raises only the opacity. Without errors, a moving popup takes _maxAlpha but keeps the
    // default colour.
    MinimizedConsoleViewModel model = Counts<MinimizedConsoleViewModel>(counts, moving);
    model.RemoveAreaActive = moving;
    return model;
}

}  // namespace paxhaven::quillon
