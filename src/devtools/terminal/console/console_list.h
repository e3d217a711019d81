#pragma once

#include <map>
#include <optional>
#include <vector>

#include "devtools/terminal/console/log_view_models.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"

namespace paxhaven {
class DragWatcher;
class InputField;
class ModelHolder;
class RecyclerView;
class Text;
class Toggle;
}  // namespace paxhaven

namespace paxhaven::quillon {

/// The console's rows: one short row per line, and the one line that is expanded with its stack trace.
class LogEntriesAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(LogEntriesAdapter, MultipleViewTypeAdapter);

public:
    static constexpr std::uint32_t SimpleViewType = 1;
    static constexpr std::uint32_t ExpendedViewType = 2;

    void AddLogEntries(const std::vector<LogEntry>& entries);
    void RefreshLogEntries(const std::vector<LogEntry>& entries);
    void Clear();

private:
    void OnCreate() override;
    bool HasStableIds() const override { return true; }
    TemplateMap GetViewHolderByType() const override {
        return {{SimpleViewType, _simpleLogEntry}, {ExpendedViewType, _expendedLogEntry}};
    }
    void Append(const std::vector<LogEntry>& entries);
    void ToggleLogEntry(const LogEntry& entry);

    Ref<ViewHolder> _simpleLogEntry, _expendedLogEntry;
    std::vector<LogEntry> _logs;
    std::vector<ViewTypeItem> _viewModels;
    std::optional<LogEntry> _currentExpendedLog;
    Ref<LogEntryViewModelFactory> _viewModelFactory;
};

/// Keeps the list on its newest line until the developer drags it.
class RecycleViewScrollValueHandler final : public Behaviour {
    REFLECTED(RecycleViewScrollValueHandler, Behaviour);

public:
    bool StickToBottom() const { return _stickToBottom.Value(); }
    void TryJumpToBottom();
    /// The jump-to-bottom button's: follows the newest line again.
    void JumpToBottom();

private:
    void OnCreate() override;
    void OnEnable() override;

    ReactiveProperty<bool> _stickToBottom{true};
    Ref<DragWatcher> _dragWatcher;
    Ref<RecyclerView> _recyclerView;
};

/// The type flags and the search text of the console.
class FilterLogsHandler final : public Behaviour {
    REFLECTED(FilterLogsHandler, Behaviour);

public:
    static constexpr int ThrottleSearchInMilliseconds = 200;

    const ReadOnlyReactiveProperty<LogFilter>& Filter() const { return _filter; }
    const ReadOnlyReactiveProperty<std::string>& SearchFilter() const { return _searchFilter; }
    void AddFilter(LogFilter flags) { _filter.SetValue(_filter.Value() | flags); }
    void RemoveFilter(LogFilter flags) {
        _filter.SetValue(static_cast<LogFilter>(static_cast<int>(_filter.Value()) & ~static_cast<int>(flags)));
    }

private:
    void OnStart() override;

    Ref<InputField> _searchInputField;
    ReactiveProperty<LogFilter> _filter{LogFilter::Default};
    ReactiveProperty<std::string> _searchFilter;
};

/// Shows the captured lines that pass the filters, and follows the new ones.
class LogEntriesBinder final : public Behaviour {
    REFLECTED(LogEntriesBinder, Behaviour);

public:
    LogFilter Filter() const { return _filterLogsHandler->Filter().Value(); }
    const std::string& SearchFilter() const { return _filterLogsHandler->SearchFilter().Value(); }
    /// The lines shown, oldest first.
    const std::vector<LogEntry>& Shown() const { return _logs; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    void AddModels(const std::vector<LogEntry>& entries);
    void RefreshModel(const std::vector<LogEntry>& entries);
    void Clear();
    bool ShouldDisplayLogEntry(const LogEntry& entry) const;
    bool IsSearchKeywordMatching(const LogEntry& entry) const;

    Ref<FilterLogsHandler> _filterLogsHandler;
    std::vector<LogEntry> _logs;
    Ref<LogEntriesAdapter> _adapter;
    Ref<ApplicationLogHandler> _logHandler;
    Ref<RecycleViewScrollValueHandler> _scrollHandler;
};

/// Adds its flags to the filter while it is on.
class FilterLogsToggle final : public Behaviour {
    REFLECTED(FilterLogsToggle, Behaviour);

private:
    void OnCreate() override;
    void OnEnable() override;

    LogFilter _filter = LogFilter::Log;
    Ref<FilterLogsHandler> _filterLogsHandler;
    Ref<Toggle> _toggle;
};

/// Narrows the list to the terminal's own output while it is on.
class FilterCommandLogsToggle final : public Behaviour {
    REFLECTED(FilterCommandLogsToggle, Behaviour);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<FilterLogsHandler> _filterLogsHandler;
    Ref<Toggle> _toggle;
};

/// Keeps the counts of the captured lines in its model holder.
class LogsSummaryBinder final : public Behaviour {
    REFLECTED(LogsSummaryBinder, Behaviour);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ModelHolder> _modelHolder;
    Ref<ApplicationLogHandler> _logHandler;
    Ref<LogSummaryViewModelFactory> _logSummaryViewModelFactory;
};

/// One of the counts, in its format.
class LogsSummaryAmountTextView final : public Behaviour {
    REFLECTED(LogsSummaryAmountTextView, Behaviour);

private:
    void OnCreate() override;
    void OnEnable() override;

    LogFilter _filter = LogFilter::Log;
    std::string _defaultValue = "0";
    std::string _stringFormat = "({0})";
    Ref<Text> _text;
};

/// Empties the capture, and with it the list.
class ClearLogsButton final : public Behaviour {
    REFLECTED(ClearLogsButton, Behaviour);

    void OnEnable() override;
};

/// Puts every captured line on the clipboard, whatever the filters.
class CopyLogsButton final : public Behaviour {
    REFLECTED(CopyLogsButton, Behaviour);

    void OnCreate() override;
    void OnEnable() override;

    std::string _stringBuilder;
    Ref<ApplicationLogHandler> _applicationLogHandler;
};

/// Makes its row as tall as its texts at its width.
class ElementResizedByTextHeight final : public Behaviour {
    REFLECTED(ElementResizedByTextHeight, Behaviour);

public:
    void RefreshRectTransform();

private:
    void OnCreate() override;

    std::vector<Ref<Text>> _texts;
    float _minHeight = 0;
    float _widthExtraMargin = 0;
    Ref<RectTransform> _rectTransform;
};

}  // namespace paxhaven::quillon
