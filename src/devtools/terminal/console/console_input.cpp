/*
 * Links the terminal's input field to the shared command line, the history and the suggestions.
 * Settled text goes from the field to the shared variable and, separately, to the terminal
 * manager, whose suggestions fill a shared collection that the button row draws. A tapped button
 * writes the completed line to the shared variable, and the field view copies it back into the
 * field. Comparisons on both ways of that link stop a change from circling.
 */
#include "devtools/terminal/console/console_input.h"

#include "devtools/terminal/dev_terminal_manager.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/reactive/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/reactive/collection_streams.h"
#include "foundation/reactive/models/model_holder.h"

namespace paxhaven {
namespace {

/// The field's text once it has stayed unchanged for a tenth of a second.
Observable<std::string> SettledText(const InputField& field) {
    // Each keystroke restarts the wait, so quick typing gives one value at the end. Both the
    // shared line and the suggestions therefore trail the field by a tenth of a second.
    return field.OnValueChangedAsObservable().Throttle(TimeSpan::FromMilliseconds(100), TimeBase::Unscaled);
}

}  // namespace

REFLECT(DevTerminalInputFieldView, _commandInputVariable);
REFLECT(CommandsHistoryHandler, METHOD(ResetIndex));
REFLECT(AutoCompleteInputHandler, _autoCompleteSuggestion);
REFLECT(AutoCompleteSuggestionDisplayer, _templateAutoCompleteView, _autoCompleteSuggestion, _commandInput);
REFLECT(AutoCompleteSuggestionButtonView, OPTIONAL(_label), _commandInput);
REFLECT(LabelView);

void DevTerminalInputFieldView::OnCreate() {
    _input = GetComponent<InputField>();
    _manager = GetComponentInParent<DevTerminalManager>();
}

void DevTerminalInputFieldView::OnStart() {
    _input->OnSubmit().Subscribe([this](const std::string& text) { OnInputSubmitted(text); }).AddTo(this);
    SettledText(*_input).Subscribe([this](const std::string& text) { OnInputChanged(text); }).AddTo(this);
    _commandInputVariable->Property()
        .Subscribe([this](const std::string& text) { OnInputUpdatedManually(text); })
        .AddTo(this);
}

void DevTerminalInputFieldView::OnInputSubmitted(const std::string& text) {
    _manager->ProcessCommand(text);
    // The shared variable follows through the settled text, like any other edit.
    _input->SetText("");
}

void DevTerminalInputFieldView::OnInputChanged(const std::string& text) {
    if (_commandInputVariable->Value() != text) _commandInputVariable->SetValue(text);
}

void DevTerminalInputFieldView::OnInputUpdatedManually(const std::string& text) {
    // True when the change came from this field itself; writing it back would move the caret while
    // the developer types.
    if (text == _input->GetText()) return;
    _input->SetText(text);
    // An emptied line clears the field without taking the focus.
    if (!text.empty()) SelectAndResetCaret();
}

void DevTerminalInputFieldView::SelectAndResetCaret() {
    if (!_input->IsFocused()) _input->ActivateInputField();
    _input->MoveTextEnd();
}

void CommandsHistoryHandler::OnCreate() {
    _input = GetComponent<InputField>();
    LoadHistory();
    // Before the submit handler, which registers when it starts, so that the line is recorded before it runs.
    _input->OnSubmit().Subscribe([this](const std::string& text) { OnInputSubmitted(text); }).AddTo(this);
}

void CommandsHistoryHandler::LoadHistory() {
    _history.clear();
    if (!Preferences::HasKey(HistoryPlayerPrefKey)) return;
    const std::string saved = Preferences::GetString(HistoryPlayerPrefKey);
    // An empty preference is an empty history, not one empty line.
    if (saved.empty()) return;
    // Replaces whatever was held, and keeps the saved order, newest first.
    for (std::string& line : Split(saved, HistorySavedSeparator)) _history.push_back(std::move(line));
}

void CommandsHistoryHandler::SaveHistory() const {
    Preferences::SetString(HistoryPlayerPrefKey, Join(_history, std::string_view(&HistorySavedSeparator, 1)));
}

void CommandsHistoryHandler::Update() {
    if (Input::GetKeyDown(PreviousKey)) {
        GoToCommand(+1);
    } else if (Input::GetKeyDown(NextKey)) {
        GoToCommand(-1);
    }
}

void CommandsHistoryHandler::GoToCommand(int delta) {
    // With no line to show, the field keeps what is typed.
    if (_history.empty()) return;
    // From -1, the first Up gives 0, the newest line, and the next gives 1. Down stops at 0; only
    // ResetIndex goes back to -1.
    _currentCommandIndex = std::clamp(_currentCommandIndex + delta, 0, static_cast<int>(_history.size()) - 1);
    _input->SetText(GetCurrentCommand());
    _input->MoveTextEnd();
}

std::string CommandsHistoryHandler::GetCurrentCommand() const {
    // Needs an index already clamped by GoToCommand; at() throws on the -1 that stands for the
    // typed line.
    return _history.at(_currentCommandIndex);
}

void CommandsHistoryHandler::OnInputSubmitted(const std::string& text) {
    _history.insert(_history.begin(), text);
    // One line comes in at a time, so dropping one is enough: the eleventh pushes out the oldest.
    if (std::ssize(_history) > MaxHistorySize) _history.pop_back();
    ResetIndex();
}

void AutoCompleteInputHandler::OnCreate() {
    _devTerminalManager = GetComponentInParent<DevTerminalManager>();
    _inputField = GetComponent<InputField>();
}

void AutoCompleteInputHandler::OnStart() {
    SettledText(*_inputField).Subscribe([this](const std::string& text) { InputUpdated(text); }).AddTo(this);
}

void AutoCompleteInputHandler::InputUpdated(const std::string& text) {
    // The member list is a buffer that is handed over again for each settled text; it is published
    // only when the manager reports results.
    if (_devTerminalManager->TryProcessAutoCompleteResults(text, _autoCompleteSuggestions)) {
        _autoCompleteSuggestion->Replace(_autoCompleteSuggestions);
    } else {
        // Without this, suggestions for the earlier text would stay on show.
        _autoCompleteSuggestion->Clear();
    }
}

void AutoCompleteSuggestionDisplayer::OnStart() {
    // Subscribed once at the start rather than on enabling, because hiding deactivates this very
    // object and the next list must still arrive to show it again.
    ObserveCollectionChanges(_autoCompleteSuggestion->Property())
        .Subscribe([this](const std::vector<std::string>& suggestions) { UpdateSuggestion(suggestions); })
        .AddTo(this);
}

void AutoCompleteSuggestionDisplayer::UpdateSuggestion(const std::vector<std::string>& suggestions) {
    if (suggestions.empty()) return HideSuggestions();
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        // The index passes the end by one at most, so one new button per turn is enough. With
        // three buttons and five suggestions, two are made.
        if (i == _activeButtons.size()) _activeButtons.push_back(CreateNewButton());
        const Ref<SceneObject>& button = _activeButtons[i];
        // The text is set before the button is activated, so a view that subscribes on enabling
        // finds the new one.
        if (const auto holder = button->GetComponent<ModelHolder>())
            holder->SetModel(Make<std::string>(suggestions[i]));
        button->SetActive(true);
    }
    // Left over from a longer list: after five suggestions, a list of two hides the last three
    // buttons.
    for (std::size_t i = suggestions.size(); i < _activeButtons.size(); ++i) _activeButtons[i]->SetActive(false);
    ShowSuggestions();
}

Ref<SceneObject> AutoCompleteSuggestionDisplayer::CreateNewButton() {
    return Instantiate(_templateAutoCompleteView, GetSceneObject());
}

// Replaces the last word if the suggestion contains it, and otherwise adds the suggestion as a new
// word. On "spawn pla", "plane" gives "spawn plane"; on "spawn big" it gives "spawn big plane".
std::string AutoCompleteSuggestionButtonView::Complete(std::string_view input, std::string_view suggestion) {
    std::vector<std::string> words = Split(input, ' ');
    // Guarantees a last word, since back() on an empty vector is undefined.
    if (words.empty()) words.emplace_back();
    std::string& last = words.back();
    // An empty last word is a prefix of any suggestion, so it is filled in rather than followed by
    // another word.
    if (Strings::CaseInsensitiveContains(suggestion, last) || suggestion.starts_with(last)) {
        last = suggestion;
    } else {
        words.emplace_back(suggestion);
    }
    return Join(words, " ");
}

void AutoCompleteSuggestionButtonView::OnEnable() {
    // Bound to the enabled time, as buttons are hidden and reused with other texts.
    GetModelObservableNotNull<std::string>(this)
        .Subscribe([this](const ModelHandle<std::string>& text) { Setup(*text); })
        .AddToOnDisable(this);
}

void AutoCompleteSuggestionButtonView::OnStart() {
    _button = GetComponent<Button>();
    _button->OnClick().Subscribe([this] { SelectSuggestion(); }).AddTo(this);
}

void AutoCompleteSuggestionButtonView::SelectSuggestion() {
    // Writes only the shared line; the field view sees the change, updates the field and puts the
    // caret at the end.
    _commandInput->SetValue(Complete(_commandInput->Value(), _suggestionValue));
}

void LabelView::OnEnable() {
    // Fetched before subscribing, because the handler uses it as soon as a text arrives.
    _textComponent = GetComponent<Text>();
    GetModelObservableNotNull<std::string>(this)
        .Subscribe([this](const ModelHandle<std::string>& text) { _textComponent->SetText(*text); })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
