/*
 * Lets the player edit one line, with a LineEditor holding the working text, caret and anchor, and
 * _text the value that others see. The frame hook finds the focused field, and ReadKeyboard passes
 * each keystroke to the editor and its result to SetText, which redraws and notifies. Enter,
 * Escape, deselection, disabling and a loss of interactability all end in DeactivateInputField.
 * ShowCaret derives the blink, the selection and the slide of the line from the editor's state, so
 * it runs again while the field has the keyboard.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {
namespace {

constexpr double kBlinkSeconds = 1;

void SetLeft(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

REFLECT(InputField, _text, _contentType, _characterLimit, _textComponent, OPTIONAL(_placeholder), _caret, _selection,
        OPTIONAL(_shownWhenFocused), _onValueChanged, _onSubmit, _onEndEdit, METHOD(ActivateInputField));

// Right after the pointer events, so that no behaviour sees an Escape that was meant for the field.
const FrameHook InputField::keyboardHook(
    FramePhase::Input,
    [] {
        if (const Ref<InputField> field = Focused()) field->ReadKeyboard();
    },
    110);

Ref<InputField> InputField::Focused() {
    const Ref<SceneObject> selected = EventSystem::Selected();
    const Ref<InputField> field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->_focused ? field : nullptr;
}

void InputField::ActivateInputField() {
    // A second activation would overwrite the text that Escape restores and select everything
    // again.
    if (_focused || !IsInteractable()) return;
    Select();
    _focused = true;
    _textBeforeEdit = _text;
    _editor.SetValue(_text);
    _editor.SelectAll();
    _blinkStart = Time::UnscaledNow();
    ShowText();
}

void InputField::DeactivateInputField() {
    // The flag falls before the selection is cleared, so an OnDeselect that comes from that
    // returns here at once and the end of the edit is reported once.
    if (!std::exchange(_focused, false)) return;
    if (EventSystem::Selected() == &GetSceneObject()) EventSystem::SetSelected(nullptr);
    ShowText();
    _onEndEdit.Invoke(std::string(_text));
}

void InputField::SetCaretPosition(int position) {
    _editor.MoveCaret(position);
}

Observable<std::string> InputField::OnValueChangedAsObservable() const {
    // Deferred, so that each subscriber starts with the text at the time it subscribes.
    return Observable<std::string>::Defer([self = Ref(this)] { return self->_onValueChanged.StartWith(self->_text); });
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!_focused) return ActivateInputField();
    _editor.MoveCaret(PositionAt(event.position), Input::GetKey(Key::Shift));
    _blinkStart = Time::UnscaledNow();
}

void InputField::OnBeginDrag(PointerEvent& event) {
    // Anchors the selection where the press was, as the pointer has already travelled when a drag
    // begins.
    if (_focused) _editor.MoveCaret(PositionAt(event.pressPosition));
}

void InputField::OnDrag(PointerEvent& event) {
    if (_focused) _editor.MoveCaret(PositionAt(event.position), true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Set(std::string_view text, bool notify) {
    if (text == _text) return;
    _text = text;
    // After typing, the editor already holds this text; setting it again would throw the caret to
    // the end.
    if (_editor.Value() != _text) _editor.SetValue(_text);
    ShowText();
    if (notify) _onValueChanged.Invoke(std::string(_text));
}

void InputField::ReadKeyboard() {
    if (!IsInteractable()) return DeactivateInputField();
    _editor.contentType = _contentType;
    _editor.characterLimit = _characterLimit;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        _blinkStart = Time::UnscaledNow();
        if (stroke.key == Key::Escape || stroke.key == Key::Enter) {
            Input::ConsumeKey(*stroke.key);
            // Restored before the edit ends, so that OnEndEdit carries the old text.
            if (stroke.key == Key::Escape) SetText(_textBeforeEdit);
            if (stroke.key == Key::Enter) _onSubmit.Invoke(std::string(_text));
            return DeactivateInputField();
        }
        _editor.Apply(stroke);
        SetText(_editor.Value());
        // A listener to the change may have ended the edit; the remaining keystrokes are then
        // dropped.
        if (!_focused) return;
    }
    ShowCaret();
}

void InputField::ShowText() {
    _textComponent->SetText(_text);
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
    if (_shownWhenFocused) _shownWhenFocused->SetActive(_focused);
    ShowCaret();
}

void InputField::ShowCaret() {
    const bool selecting = _editor.Caret() != _editor.Anchor();
    // Lit for the first half of each period: at 0.3 seconds it shows, at 0.7 it does not. Each
    // keystroke restarts the period, so the caret stays visible during typing.
    const bool lit = std::fmod(Time::UnscaledNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    _caret->GetSceneObject().SetActive(_focused && !selecting && lit);
    _selection->GetSceneObject().SetActive(_focused && selecting);
    RectTransform& line = _textComponent->GetRectTransform();
    if (!_focused) return SetLeft(line, 0);

    // The line slides just far enough to keep the caret in view.
    const float caret = OffsetOf(_editor.Caret()), anchor = OffsetOf(_editor.Anchor());
    const float room = line.GetRect().width - _caret->GetRect().width;
    // Takes up room left at the right after a deletion: with room for 200 and a shift of -100,
    // text cut from 300 to 250 moves the shift to -50.
    float shift = std::max(line.AnchoredPosition().x, room - OffsetOf(_editor.Length()));
    // With the same room, a caret at 300 pulls a shift of 0 to -100, and a caret moved back to 50
    // then brings it to -50. The 0 keeps the line from leaving the left edge.
    shift = std::min({std::max(shift, -caret), room - caret, 0.0F});
    SetLeft(line, shift);
    SetLeft(*_caret, shift + caret);
    SetLeft(*_selection, shift + std::min(caret, anchor));
    _selection->SetSizeDelta({std::abs(caret - anchor), _selection->SizeDelta().y});
}

float InputField::OffsetOf(int position) const {
    return _textComponent->Arranged().CaretAt(position).x - _textComponent->GetRectTransform().GetRect().x;
}

int InputField::PositionAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = _textComponent->GetRectTransform().ScreenToLocal(screenPoint);
    // A pointer that cannot be mapped to the text leaves the caret where it is.
    return point ? _textComponent->Arranged().CaretNear(*point) : _editor.Caret();
}

}  // namespace paxhaven
