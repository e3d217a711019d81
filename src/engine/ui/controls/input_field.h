#pragma once

#include "engine/ui/controls/line_editor.h"
#include "engine/ui/controls/selectable.h"

namespace paxhaven {

class FrameHook;
class Text;

/// One line of text that the player edits. A press gives it the keyboard; Enter, Escape or a press elsewhere ends
/// the edit, and Escape also brings back the text it began with.
class InputField : public Selectable, public IDragHandler {
    REFLECTED(InputField, Selectable);

public:
    /// The field that has the keyboard, if any.
    static Ref<InputField> Focused();

    const std::string& GetText() const { return _text; }
    /// The content type and the limit bind the player's typing, not these two.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    void SetContentType(ContentType type) { _contentType = type; }
    /// 0 for no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    const Ref<Text>& Placeholder() const { return _placeholder; }

    bool IsFocused() const { return _focused; }
    /// Takes the keyboard, with the whole text selected.
    void ActivateInputField();
    void DeactivateInputField();
    /// In characters.
    int CaretPosition() const { return _editor.Caret(); }
    void SetCaretPosition(int position);
    void MoveTextEnd() { SetCaretPosition(_editor.Length()); }

    const Event<std::string>& OnValueChanged() const { return _onValueChanged; }
    /// The present text, then every change.
    Observable<std::string> OnValueChangedAsObservable() const;
    /// Enter was pressed. The end of the edit follows.
    const Event<std::string>& OnSubmit() const { return _onSubmit; }
    const Event<std::string>& OnEndEdit() const { return _onEndEdit; }

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const FrameHook keyboardHook;

    void Set(std::string_view text, bool notify);
    void ReadKeyboard();
    void ShowText();
    void ShowCaret();
    float OffsetOf(int position) const;
    int PositionAt(Vector2 screenPoint) const;

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    /// Left-aligned on one line, in a parent that clips it. The caret and the selection are its siblings.
    Ref<Text> _textComponent;
    Ref<Text> _placeholder;
    Ref<RectTransform> _caret;
    Ref<RectTransform> _selection;
    Ref<SceneObject> _shownWhenFocused;
    Event<std::string> _onValueChanged, _onSubmit, _onEndEdit;

    LineEditor _editor;
    std::string _textBeforeEdit;
    bool _focused = false;
    double _blinkStart = 0;
};

}  // namespace paxhaven
