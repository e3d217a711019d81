/*
 * Edits a line of UTF-8 text by keystrokes. Apply sends typed text to Insert and keys to caret
 * moves, deletion or shortcuts, and a paste goes through Insert as well, so it meets the same
 * filter and limit. The caret and the anchor count characters and stay between 0 and Length, while
 * Before turns such a count into a byte offset wherever the string itself is cut.
 */
#include "engine/ui/controls/line_editor.h"

#include "engine/input/desktop.h"

namespace paxhaven {
namespace {

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: in C3 A9, one character, only C3 counts as
    // a start.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The offset at which the character after the one at `offset` starts.
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    do ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset]));
    return offset;
}

}  // namespace

void LineEditor::SetValue(std::string_view value) {
    _value = value;
    _caret = _anchor = Length();
}

int LineEditor::Length() const {
    return static_cast<int>(std::ranges::count_if(_value, StartsCharacter));
}

void LineEditor::MoveCaret(int position, bool extendSelection) {
    _caret = std::clamp(position, 0, Length());
    if (!extendSelection) _anchor = _caret;
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = Length();
}

// Walks from the start; a position past the end gives the whole text, and one below 0 nothing. The
// view points into _value and does not outlast an edit.
std::string_view LineEditor::Before(int position) const {
    std::size_t offset = 0;
    for (; position > 0 && offset < _value.size(); --position) offset = NextCharacter(_value, offset);
    return std::string_view(_value).substr(0, offset);
}

std::string_view LineEditor::Selection() const {
    return Before(std::max(_caret, _anchor)).substr(Before(std::min(_caret, _anchor)).size());
}

void LineEditor::DeleteSelection() {
    const int start = std::min(_caret, _anchor);
    _value.erase(Before(start).size(), Selection().size());
    _caret = _anchor = start;
}

bool LineEditor::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    // Control characters are refused whatever the content type, so a pasted line break vanishes
    // and the lines join.
    if (first < ' ' || first == 0x7F || !StartsCharacter(character.front())) return false;
    const bool digit = first >= '0' && first <= '9';

    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric: return digit || (first < 0x80 && std::isalpha(first));
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
            if (_caret == 0 && _value.starts_with('-')) return false;
            if (first == '.') return contentType == ContentType::DecimalNumber && _value.find('.') == std::string::npos;
            return digit || (first == '-' && _caret == 0);
    }
    return false;
}

void LineEditor::Insert(std::string_view text) {
    // Goes first, so that the selection's characters no longer count towards the limit: with a
    // limit of 5, "ippy" over the "ell" of "hello" gives "hippo".
    DeleteSelection();
    int length = Length();
    std::size_t at = Before(_caret).size();
    for (std::size_t offset = 0; offset < text.size() && (characterLimit <= 0 || length < characterLimit);) {
        const std::string_view character = text.substr(offset, NextCharacter(text, offset) - offset);
        offset += character.size();
        if (!Accepts(character)) continue;
        _value.insert(at, character);
        at += character.size();
        ++length;
        // Moves with each character because Accepts looks at the caret: "-1-2" pasted into an
        // empty integer field becomes "-12".
        _anchor = ++_caret;
    }
}

void LineEditor::Apply(const Keystroke& stroke) {
    if (!stroke.key) return Insert(stroke.text);
    if (stroke.control) ApplyShortcut(*stroke.key);

    // Without shift, an arrow goes to that end of the selection instead of one step: with 2 to 5
    // selected, Left gives 2 and Right 5.
    const bool collapses = _caret != _anchor && !stroke.shift;
    switch (*stroke.key) {
        case Key::Left: return MoveCaret(collapses ? std::min(_caret, _anchor) : _caret - 1, stroke.shift);
        case Key::Right: return MoveCaret(collapses ? std::max(_caret, _anchor) : _caret + 1, stroke.shift);
        case Key::Home: return MoveCaret(0, stroke.shift);
        case Key::End: return MoveCaret(Length(), stroke.shift);
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, selects the neighbour to delete. At either end of the text
            // the move is clamped, and nothing is deleted.
            if (_caret == _anchor) MoveCaret(_caret + (*stroke.key == Key::Delete ? 1 : -1), true);
            return DeleteSelection();
        default: return;
    }
}

void LineEditor::ApplyShortcut(Key key) {
    if (key == Key::A) SelectAll();
    if (key == Key::V) Insert(Clipboard::Text());
    if ((key == Key::C || key == Key::X) && _caret != _anchor) Clipboard::SetText(Selection());
    if (key == Key::X) DeleteSelection();
}

}  // namespace paxhaven
