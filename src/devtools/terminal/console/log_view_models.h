#pragma once

#include <string>

#include "devtools/terminal/console/log_capture.h"
#include "engine/core/function.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/framework/lists/list_item.h"

namespace paxhaven::quillon {

// What the console's views read.

struct ILogAmountView {
    virtual ~ILogAmountView() = default;
    int AnyErrorAmount = 0;
    int ExceptionAmount = 0;
    int ErrorAmount = 0;
    int WarningAmount = 0;
    int InfoAmount = 0;
    bool operator==(const ILogAmountView&) const = default;
};

struct IAlpha {
    virtual ~IAlpha() = default;
    float Alpha = 1;
    bool operator==(const IAlpha&) const = default;
};

struct IBackgroundColor {
    virtual ~IBackgroundColor() = default;
    Color Background = Color::White();
    bool operator==(const IBackgroundColor&) const = default;
};

struct IFormattedLogView {
    virtual ~IFormattedLogView() = default;
    std::string FormattedLog;
    bool operator==(const IFormattedLogView&) const = default;
};

struct IRemoveAreaActive {
    virtual ~IRemoveAreaActive() = default;
    bool RemoveAreaActive = false;
    bool operator==(const IRemoveAreaActive&) const = default;
};

struct IToggleEngineAction {
    virtual ~IToggleEngineAction() = default;
    Action ToggleAction;
    bool operator==(const IToggleEngineAction&) const = default;
};

struct ICopyToClipboardEngineAction {
    virtual ~ICopyToClipboardEngineAction() = default;
    Action CopyToClipboardAction;
    bool operator==(const ICopyToClipboardEngineAction&) const = default;
};

/// One row of the console's list.
struct LogViewEntryViewModel final : ViewModel,
                                     IStableId,
                                     IFormattedLogView,
                                     IBackgroundColor,
                                     IToggleEngineAction,
                                     ICopyToClipboardEngineAction {
    VIEW_MODEL(LogViewEntryViewModel);
    std::string Id;
    std::string Stacktrace;

    std::string StableId() const override { return Id; }
};

/// The counts over the console's list.
struct LogsSummaryViewModel final : ViewModel, ILogAmountView, IAlpha, IBackgroundColor {
    VIEW_MODEL(LogsSummaryViewModel);
};

/// The small popup that stands for the closed terminal.
struct MinimizedConsoleViewModel final : ViewModel, ILogAmountView, IAlpha, IBackgroundColor, IRemoveAreaActive {
    VIEW_MODEL(MinimizedConsoleViewModel);
};

namespace LogEntryViewModelUtils {

/// The name of the colour that a line of that type is written in.
std::string GetColor(LogType type);
/// The message between the text renderer's colour tags.
std::string GetFormattedLog(LogType type, std::string_view condition);

}  // namespace LogEntryViewModelUtils

/// Makes the rows of the console's list. Neighbouring lines take the two colours in turn.
class LogEntryViewModelFactory final : public Behaviour {
    REFLECTED(LogEntryViewModelFactory, Behaviour);

public:
    /// Builds the row of one line; the toggle expands or collapses it.
    LogViewEntryViewModel CreateLogsSummaryViewModel(const LogEntry& entry, Action toggle) const;
    static std::string GetStableId(const LogEntry& entry);
    /// The message, a line feed and the stack trace.
    static void Copy(const LogEntry& entry);

private:
    Color _backgroundColorOdd;
    Color _backgroundColorPair;
};

/// The counts of every line captured since the last clear, whatever the filters, also of those the list has dropped.
ILogAmountView CountLogs(const ApplicationLogHandler& logs);

/// Colours the counts: in full and in the error colour while any error or exception is there, and in full too while
/// they are being moved.
class LogCountsViewModelFactory : public Behaviour {
    REFLECTED(LogCountsViewModelFactory, Behaviour);

protected:
    template <class Model>
    Model Counts(const ILogAmountView& counts, bool moving) const {
        Model model;
        static_cast<ILogAmountView&>(model) = counts;
        model.Alpha = model.AnyErrorAmount > 0 || moving ? _maxAlpha : _normalAlpha;
        model.Background = model.AnyErrorAmount > 0 ? _anyErrorColor : _defaultColor;
        return model;
    }

private:
    Color _anyErrorColor{1, 0, 0, 1};
    Color _defaultColor{0.5F, 0.5F, 0.5F, 1};
    float _normalAlpha = 0.4F;
    float _maxAlpha = 1;
};

/// Makes the counts over the console's list.
class LogSummaryViewModelFactory final : public LogCountsViewModelFactory {
    REFLECTED(LogSummaryViewModelFactory, LogCountsViewModelFactory);

public:
    LogsSummaryViewModel CreateLogsSummaryViewModel(const ILogAmountView& counts, bool moving) const {
        return Counts<LogsSummaryViewModel>(counts, moving);
    }
};

/// Makes the model of the small popup.
class MinimizedConsoleViewModelFactory final : public LogCountsViewModelFactory {
    REFLECTED(MinimizedConsoleViewModelFactory, LogCountsViewModelFactory);

public:
    MinimizedConsoleViewModel CreateViewModel(const ILogAmountView& counts, bool moving) const;
};

}  // namespace paxhaven::quillon
