/*
 * Carries captured lines from ApplicationLogHandler to the rows on screen. LogEntriesBinder takes
 * new lines in batches, keeps those that pass the filters and hands them to LogEntriesAdapter,
 * which builds one row model per line. The toggles and the search field write to
 * FilterLogsHandler, and a change there makes the binder rebuild the list from the whole capture.
 * The counts take a separate path: they are read from the capture and ignore the filters.
 * Components look each other up in OnCreate, which has to come before the subscriptions made in
 * OnEnable.
 */
#include "devtools/terminal/console/console_list.h"

#include <algorithm>

#include "engine/input/desktop.h"
#include "engine/locale/format.h"
#include "engine/reactive/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/drag_watcher.h"

namespace paxhaven::quillon {
namespace {

// Shared by the row batches and the counts: 300 lines written within one period cost one list
// update, not 300.
const TimeSpan kBatch = TimeSpan::FromMilliseconds(50);

/// Starts listening at the end of this frame, once the console's rows are laid out.
template <class T>
Observable<T> FromEndOfFrame(Observable<T> stream) {
    // The inner stream is subscribed to only when the end of frame fires, not when this function
    // is called.
    return EndOfFrame().SelectMany([stream = std::move(stream)] { return stream; });
}

/// A signal at every change of the captured lines, a burst of them giving one per period.
Observable<Unit> SampledChanges(const ApplicationLogHandler& logs) {
    const ReactiveCollection<LogEntry>& entries = logs.LogEntries();
    // Unscaled time keeps the period independent of the game's time scale. The signal carries no
    // data, so subscribers read the current state themselves and lose nothing when several changes
    // collapse into one.
    return entries.ObserveCountChanged(true).AsUnit().Merge(entries.ObserveReset()).Sample(kBatch, TimeBase::Unscaled);
}

}  // namespace

REFLECT(LogEntriesAdapter, _simpleLogEntry, _expendedLogEntry);
REFLECT(RecycleViewScrollValueHandler, METHOD(JumpToBottom));
REFLECT(FilterLogsHandler, _searchInputField);
REFLECT(LogEntriesBinder, _filterLogsHandler);
REFLECT(FilterLogsToggle, _filter);
REFLECT(FilterCommandLogsToggle);
REFLECT(LogsSummaryBinder, _modelHolder);
REFLECT(LogsSummaryAmountTextView, _filter, _defaultValue, _stringFormat);
REFLECT(ClearLogsButton);
REFLECT(CopyLogsButton);
REFLECT(ElementResizedByTextHeight, _texts, _minHeight, _widthExtraMargin, METHOD(RefreshRectTransform));

void LogEntriesAdapter::OnCreate() {
    MultipleViewTypeAdapter::OnCreate();
    _viewModelFactory = GetComponent<LogEntryViewModelFactory>();
}

// Adds to the rows already held and then hands over the complete list, so callers that want a
// fresh list must empty _logs and _viewModels first.
void LogEntriesAdapter::Append(const std::vector<LogEntry>& entries) {
    for (const LogEntry& entry : entries) {
        _logs.push_back(entry);
        // Entries compare by index alone, and an empty optional equals no entry, so at most one
        // line gets the expanded type.
        const std::uint32_t type = entry == _currentExpendedLog ? ExpendedViewType : SimpleViewType;
        // The toggle holds its own copy of the entry because _logs is cleared on each refresh.
        auto model = _viewModelFactory->CreateLogsSummaryViewModel(entry, [this, entry] { ToggleLogEntry(entry); });
        _viewModels.emplace_back(type, Make<LogViewEntryViewModel>(std::move(model)));
    }
    Replace(_viewModels, ReplacingMode::Override);
}

void LogEntriesAdapter::AddLogEntries(const std::vector<LogEntry>& entries) {
    Append(entries);
}

// Leaves _currentExpendedLog alone, so a line that a filter hides comes back expanded when the
// filter lets it through again.
void LogEntriesAdapter::RefreshLogEntries(const std::vector<LogEntry>& entries) {
    // The list may be this adapter's own.
    const std::vector<LogEntry> shown = entries;
    _viewModels.clear();
    _logs.clear();
    Append(shown);
}

void LogEntriesAdapter::Clear() {
    Replace({}, ReplacingMode::Override);
    // Numbering restarts at 0 after the capture is cleared. If entry 7 stayed remembered here, the
    // new line numbered 7 would appear expanded.
    _currentExpendedLog.reset();
    _viewModels.clear();
    _logs.clear();
}

// Expanding a line collapses the previous one: with 3 open, toggling 5 leaves only 5 open, and
// toggling 5 again leaves none. The view type is chosen when a row model is built, hence the
// rebuild.
void LogEntriesAdapter::ToggleLogEntry(const LogEntry& entry) {
    if (entry == _currentExpendedLog) {
        _currentExpendedLog.reset();
    } else {
        _currentExpendedLog = entry;
    }
    RefreshLogEntries(_logs);
}

void RecycleViewScrollValueHandler::OnCreate() {
    _dragWatcher = GetComponent<DragWatcher>();
    _recyclerView = GetComponent<RecyclerView>();
}

void RecycleViewScrollValueHandler::OnEnable() {
    // A drag only ever switches following off; reaching the bottom by hand does not switch it back
    // on, JumpToBottom does.
    _dragWatcher->Dragging().WhereTrue().Subscribe([this] { _stickToBottom.SetValue(false); }).AddToOnDisable(this);
    // Many rows can appear or vanish in one frame, so the jump is made once, at its end.
    _recyclerView->ViewHolderVisibilityChange()
        .AsUnit()
        .ThrottleToEndOfFrame()
        .Subscribe([this] { TryJumpToBottom(); })
        .AddToOnDisable(this);
}

void RecycleViewScrollValueHandler::TryJumpToBottom() {
    if (StickToBottom() && _recyclerView->ItemCount() > 0) _recyclerView->ScrollToExtremity(LayoutDirection::End);
}

void RecycleViewScrollValueHandler::JumpToBottom() {
    // Set even when the list is empty, so that the first rows to arrive are followed.
    _stickToBottom.SetValue(true);
    if (_recyclerView->ItemCount() > 0) _recyclerView->ScrollToExtremity(LayoutDirection::End);
}

void FilterLogsHandler::OnStart() {
    // Each change of the search text rebuilds the list from up to 2000 captured lines, so the
    // field's changes are thinned out before they reach _searchFilter.
    _searchInputField->OnValueChangedAsObservable()
        .Throttle(TimeSpan::FromMilliseconds(ThrottleSearchInMilliseconds), TimeBase::Unscaled)
        .Subscribe([this](const std::string& text) { _searchFilter.SetValue(text); })
        .AddTo(this);
}

void LogEntriesBinder::OnCreate() {
    _adapter = GetComponent<LogEntriesAdapter>();
    _logHandler = GetComponentInParent<ApplicationLogHandler>();
    _scrollHandler = GetComponent<RecycleViewScrollValueHandler>();
}

// Disabling empties the list, so enabling has to fill it again; that is why the add stream starts
// with the current items.
void LogEntriesBinder::OnEnable() {
    const ReactiveCollection<LogEntry>& entries = _logHandler->LogEntries();
    // Periods without a new line give an empty batch. Dropping those keeps an idle console from
    // replacing its rows every 50 ms.
    FromEndOfFrame(ObserveAddStartingWithCurrentItems(entries).Buffer(kBatch, TimeBase::Unscaled))
        .Where([](const std::vector<LogEntry>& batch) { return !batch.empty(); })
        .Subscribe([this](const std::vector<LogEntry>& batch) { AddModels(batch); })
        .AddToOnDisable(this);
    entries.ObserveReset().Subscribe([this] { Clear(); }).AddToOnDisable(this);
    // Lines dropped from the front of a long capture leave the list too.
    entries.ObserveRemove()
        .AsUnit()
        .ThrottleToEndOfFrame()
        .Subscribe([this] { RefreshModel(_logHandler->LogEntries().ToList()); })
        .AddToOnDisable(this);
    // Both properties give their current value on subscription. Skipping it avoids a rebuild at
    // enable, since the add stream does the first fill. Several changes in one frame lead to one
    // rebuild.
    _filterLogsHandler->Filter()
        .SkipFirst()
        .AsUnit()
        .Merge(_filterLogsHandler->SearchFilter().SkipFirst().AsUnit())
        .ThrottleToEndOfFrame()
        .Subscribe([this] { RefreshModel(_logHandler->LogEntries().ToList()); })
        .AddToOnDisable(this);
}

void LogEntriesBinder::AddModels(const std::vector<LogEntry>& entries) {
    std::vector<LogEntry> shown;
    for (const LogEntry& entry : entries)
        if (ShouldDisplayLogEntry(entry)) shown.push_back(entry);
    _logs.insert(_logs.end(), shown.begin(), shown.end());
    // The rows go in before the jump, so that the end it scrolls to includes them.
    _adapter->AddLogEntries(shown);
    _scrollHandler->TryJumpToBottom();
}

// Unlike AddModels this does not ask for a scroll itself.
void LogEntriesBinder::RefreshModel(const std::vector<LogEntry>& entries) {
    _logs.clear();
    for (const LogEntry& entry : entries)
        if (ShouldDisplayLogEntry(entry)) _logs.push_back(entry);
    _adapter->RefreshLogEntries(_logs);
}

void LogEntriesBinder::Clear() {
    _adapter->Clear();
    _logs.clear();
}

// The command flag narrows, while the type flags admit. Default is 30 (2 + 4 + 8 + 16) and shows
// lines of every type, commands or not. Adding Command gives 62 and leaves only command lines.
// Command alone, 32, shows nothing, because no type flag is set.
bool LogEntriesBinder::ShouldDisplayLogEntry(const LogEntry& entry) const {
    const LogFilter filter = Filter();
    if (LogFilterExtensions::HasFlagFast(filter, LogFilter::Command) && !entry.IsCommand) return false;
    if (!LogFilterExtensions::IsMatching(filter, entry.Type)) return false;
    return SearchFilter().empty() || IsSearchKeywordMatching(entry);
}

// A case-sensitive substring search in the message with its category tag; the stack trace is not
// searched.
bool LogEntriesBinder::IsSearchKeywordMatching(const LogEntry& entry) const {
    return entry.Condition.find(SearchFilter()) != std::string::npos;
}

void FilterLogsToggle::OnCreate() {
    _filterLogsHandler = GetComponentInParent<FilterLogsHandler>();
    _toggle = GetComponent<Toggle>();
}

void FilterLogsToggle::OnEnable() {
    _toggle->OnValueChangedAsObservable()
        .SkipFirst()
        .Subscribe([this](bool on) {
            // The field may combine flags: switching off AnyError (24) on a filter of 30 leaves 6,
            // that is Log and Warning.
            on ? _filterLogsHandler->AddFilter(_filter) : _filterLogsHandler->RemoveFilter(_filter);
        })
        .AddToOnDisable(this);
}

void FilterCommandLogsToggle::OnCreate() {
    _filterLogsHandler = GetComponentInParent<FilterLogsHandler>();
    _toggle = GetComponent<Toggle>();
}

void FilterCommandLogsToggle::OnEnable() {
    _toggle->OnValueChangedAsObservable()
        .SkipFirst()
        .Subscribe([this](bool on) {
            // Removing the flag widens the list again: 62 becomes 30.
            on ? _filterLogsHandler->AddFilter(LogFilter::Command)
               : _filterLogsHandler->RemoveFilter(LogFilter::Command);
        })
        .AddToOnDisable(this);
}

void LogsSummaryBinder::OnCreate() {
    _logHandler = GetComponentInParent<ApplicationLogHandler>();
    _logSummaryViewModelFactory = GetComponent<LogSummaryViewModelFactory>();
}

void LogsSummaryBinder::OnEnable() {
    // The starting item fills the model even if no line is ever written.
    FromEndOfFrame(SampledChanges(*_logHandler).StartWith({}))
        .Subscribe([this] {
            // The totals are read afresh at each signal. Nothing is being moved here, so passing
            // false makes the opacity depend on errors alone.
            _modelHolder->SetModel(Make<LogsSummaryViewModel>(
                _logSummaryViewModelFactory->CreateLogsSummaryViewModel(CountLogs(*_logHandler), false)));
        })
        .AddToOnDisable(this);
}

void LogsSummaryAmountTextView::OnCreate() {
    _text = GetComponent<Text>();
}

void LogsSummaryAmountTextView::OnEnable() {
    GetModelObservableNotNull<ILogAmountView>(this)
        .Subscribe([this](const ModelHandle<ILogAmountView>& model) {
            // The switch compares the whole value, not single flags. AnyError (24) has its own
            // case, but Warning with Error (12) falls to the default text. With the initial
            // format, 3 errors read "(3)".
            const auto shown = [&]() -> std::optional<int> {
                switch (_filter) {
                    case LogFilter::Log: return model->InfoAmount;
                    case LogFilter::Warning: return model->WarningAmount;
                    case LogFilter::Error: return model->ErrorAmount;
                    case LogFilter::Exception: return model->ExceptionAmount;
                    case LogFilter::AnyError: return model->AnyErrorAmount;
                    default: return std::nullopt;
                }
            }();
            _text->SetText(shown ? Format(_stringFormat, *shown) : Format(_stringFormat, _defaultValue));
        })
        .AddToOnDisable(this);
}

void ClearLogsButton::OnEnable() {
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([this] { GetComponentInParent<ApplicationLogHandler>()->Clear(); })
        .AddToOnDisable(this);
}

void CopyLogsButton::OnCreate() {
    _applicationLogHandler = GetComponentInParent<ApplicationLogHandler>();
}

void CopyLogsButton::OnEnable() {
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([this] {
            // Takes messages without stack traces, each ending in a line feed, the last one too.
            for (const LogEntry& entry : _applicationLogHandler->LogEntries()) _stringBuilder += entry.Condition + "\n";
            Clipboard::SetText(_stringBuilder);
            // The builder is a field, so without this the next click would copy the earlier text
            // again.
            _stringBuilder.clear();
        })
        .AddToOnDisable(this);
}

void ElementResizedByTextHeight::OnCreate() {
    _rectTransform = RectTransform::Of(GetSceneObject());
}

// Measures the texts as they are now, so it has to run after they are set; the text views raise
// their update event for that.
void ElementResizedByTextHeight::RefreshRectTransform() {
    const float width = _rectTransform->Size().x - _widthExtraMargin;
    float height = 0;
    // Heights add up as if the texts were stacked. With a minimum of 40, texts of 18 and 30 give
    // 48, while a single 18 gives 40.
    for (const Ref<Text>& text : _texts) height += text->PreferredHeight(width);
    _rectTransform->SetSize(1, std::max(_minHeight, height));
}

}  // namespace paxhaven::quillon
