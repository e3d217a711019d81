#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_collection_variable.h"
#include "foundation/reactive/variables/reactive_variable.h"

namespace paxhaven {

class Button;
class DevTerminalManager;
class InputField;
class Text;

/// Runs the submitted line, and keeps the field and the shared command line in step.
class DevTerminalInputFieldView final : public Behaviour {
    REFLECTED(DevTerminalInputFieldView, Behaviour);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnInputSubmitted(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnInputUpdatedManually(const std::string& text);
    void SelectAndResetCaret();

    Ref<StringReactiveVariable> _commandInputVariable;
    Ref<InputField> _input;
    Ref<DevTerminalManager> _manager;
};

/// The last lines submitted, kept between runs, and recalled with the arrow keys.
class CommandsHistoryHandler final : public Behaviour {
    REFLECTED(CommandsHistoryHandler, Behaviour);

public:
    static constexpr char HistorySavedSeparator = ';';
    static constexpr int MaxHistorySize = 10;
    static constexpr char HistoryPlayerPrefKey[] = "devTerminalHistory";
    static constexpr Key PreviousKey = Key::Up;
    static constexpr Key NextKey = Key::Down;

    /// Back to the line being typed.
    void ResetIndex() { _currentCommandIndex = -1; }
    /// Newest first.
    const std::vector<std::string>& History() const { return _history; }

private:
    void OnCreate() override;
    void OnEnable() override { ResetIndex(); }
    void Update() override;
    void OnDestroy() override { SaveHistory(); }

    void LoadHistory();
    void SaveHistory() const;
    void GoToCommand(int delta);
    std::string GetCurrentCommand() const;
    void OnInputSubmitted(const std::string& text);

    std::vector<std::string> _history;
    int _currentCommandIndex = -1;
    Ref<InputField> _input;
};

/// Asks the terminal for suggestions once the developer pauses.
class AutoCompleteInputHandler final : public Behaviour {
    REFLECTED(AutoCompleteInputHandler, Behaviour);

private:
    void OnCreate() override;
    void OnStart() override;
    void InputUpdated(const std::string& text);

    Ref<StringReactiveCollectionVariable> _autoCompleteSuggestion;
    std::vector<std::string> _autoCompleteSuggestions;
    Ref<DevTerminalManager> _devTerminalManager;
    Ref<InputField> _inputField;
};

/// The row of suggestion buttons; they are made as needed and kept.
class AutoCompleteSuggestionDisplayer final : public Behaviour {
    REFLECTED(AutoCompleteSuggestionDisplayer, Behaviour);

private:
    void OnStart() override;
    void UpdateSuggestion(const std::vector<std::string>& suggestions);
    void ShowSuggestions() { GetSceneObject().SetActive(true); }
    void HideSuggestions() { GetSceneObject().SetActive(false); }
    Ref<SceneObject> CreateNewButton();

    Ref<SceneObject> _templateAutoCompleteView;
    Ref<StringReactiveCollectionVariable> _autoCompleteSuggestion;
    Ref<StringReactiveVariable> _commandInput;
    std::vector<Ref<SceneObject>> _activeButtons;
};

/// One suggestion: a tap puts it in place of the word being typed.
class AutoCompleteSuggestionButtonView final : public Behaviour {
    REFLECTED(AutoCompleteSuggestionButtonView, Behaviour);

public:
    /// The command line once `suggestion` is chosen on `input`.
    static std::string Complete(std::string_view input, std::string_view suggestion);

private:
    void OnEnable() override;
    void OnStart() override;
    void Setup(const std::string& text) { _suggestionValue = text; }
    void SelectSuggestion();

    Ref<Text> _label;
    Ref<StringReactiveVariable> _commandInput;
    Ref<Button> _button;
    std::string _suggestionValue;
};

/// Shows the text model of the nearest holder.
class LabelView final : public Behaviour {
    REFLECTED(LabelView, Behaviour);

    void OnEnable() override;

    Ref<Text> _textComponent;
};

}  // namespace paxhaven
