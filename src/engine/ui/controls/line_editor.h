#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/input/input.h"

namespace paxhaven {

ENUM(ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric);

/// One line of UTF-8 text with a caret and a selection. Positions count characters, not bytes.
class LineEditor {
public:
    ContentType contentType = ContentType::Standard;
    /// 0 for no limit.
    int characterLimit = 0;

    const std::string& Value() const { return _value; }
    /// Takes any text, and puts the caret at the end.
    void SetValue(std::string_view value);
    int Length() const;

    int Caret() const { return _caret; }
    /// The other end of the selection; the caret itself while nothing is selected.
    int Anchor() const { return _anchor; }
    void MoveCaret(int position, bool extendSelection = false);
    void SelectAll();

    /// Replaces the selection with those characters of `text` that are allowed there.
    void Insert(std::string_view text);
    /// Types, deletes, moves, selects, cuts, copies or pastes. Other keys do nothing.
    void Apply(const Keystroke& stroke);

    /// The text before a position.
    std::string_view Before(int position) const;

private:
    bool Accepts(std::string_view character) const;
    std::string_view Selection() const;
    void DeleteSelection();
    void ApplyShortcut(Key key);

    std::string _value;
    int _caret = 0;
    int _anchor = 0;
};

}  // namespace paxhaven
