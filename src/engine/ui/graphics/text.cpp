/*
 * Turns a string, or the translation of a key, into glyphs in two cached steps. Shaping parses the
 * text and applies its format; arranging then fits the result to the rectangle. Both happen only
 * when something asks for them, which is why the caches are mutable. A change of text or format
 * drops both, while a new rectangle or size limit only drops the arrangement.
 */
#include "engine/ui/graphics/text.h"

#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/ui/graphics/text_geometry.h"

namespace paxhaven {
namespace {

constexpr float kLeastShrink = 0.75F;
constexpr float kSmallestLegible = 22;

// Relies on FontWeight counting from 0 in the order of this array.
Typeface TypefaceOf(FontWeight weight) {
    return std::array{Typeface::Regular, Typeface::SemiBold, Typeface::Bold}[static_cast<int>(weight)];
}

}  // namespace

REFLECT(Text, _text, _textKey, _style, _fontSize, _weight, _align, _richText, _wrap, _overflow, _minFontSize, _maxLines,
        _outline, _outlineColor, METHOD(SetText), METHOD(SetTextKey));

void Text::SetText(const std::string& text) {
    _textKey.clear();
    // Otherwise the next change of language would write a translation over this text.
    _language.Dispose();
    Show(text);
}

void Text::SetTextKey(const std::string& key) {
    if (key.empty()) return SetText("");
    if (std::exchange(_textKey, key) != key) FollowKey();
}

void Text::OnCreate() {
    // A key that was loaded as a field has not passed through SetTextKey, so nothing follows it
    // yet.
    if (!_textKey.empty()) FollowKey();
}

void Text::FollowKey() {
    // Reads the key when it runs, not when it is made, and does nothing once the text is gone.
    const auto translate = [text = Ref(this)] {
        if (text) text->Show(Translations::Translate(text->_textKey));
    };
    _language = Translations::Changed().Subscribe([translate](Unit) { translate(); });
    translate();
}

void Text::Show(const std::string& text) {
    if (!ChangeLook(_text, text)) return;
    // Comes before the trigger, so that a listener that measures the text gets the new one.
    Reshape();
    if (_textChanged) _textChanged->Trigger();
}

Observable<Unit> Text::TextChanged() const {
    // Made on first demand; until then Show has nobody to tell.
    if (!_textChanged) _textChanged = std::make_unique<Subject<Unit>>();
    return *_textChanged;
}

void Text::Reshape() {
    _isShaped = false;
    _arrangedIn.reset();
    SetLayoutDirty();
}

const TextStyle& Text::Style() const {
    static const TextStyle kPlain;
    const TextStyle* style = Theme::FindTextStyle(_style);
    return style ? *style : kPlain;
}

TextLayout& Text::Shaped() const {
    // The flag is set before the work is done, so ShapeInto must not call Shaped(): it would be
    // handed a layout that is not ready.
    if (std::exchange(_isShaped, true)) return _layout;
    ShapeInto(_layout, _text);
    return _layout;
}

void Text::ShapeInto(TextLayout& layout, const std::string& text) const {
    RichText parsed = _richText ? ParseRichText(text, &Theme::FindColor) : ParsePlainText(text);
    // A fault in the tags is only logged, and whatever characters were parsed are still shown.
    if (!parsed.problem.empty()) Log::Warning(Path() + ": " + parsed.problem);
    const TextStyle& style = Style();
    layout.SetText(std::move(parsed.characters), {.typeface = TypefaceOf(_weight.value_or(style.weight)),
                                                  .size = FontSize(),
                                                  .lineSpacing = style.lineSpacing,
                                                  .letterSpacing = style.letterSpacing,
                                                  .tabularFigures = style.tabularFigures,
                                                  .upperCase = style.upperCase});
}

// Both round up, so that a text given its preferred size is sure to fit.
float Text::PreferredWidth() const {
    return std::ceil(Shaped().Measure(TextLayout::kNoLimit, _maxLines).x);
}

float Text::PreferredHeight(std::optional<float> width) const {
    const float room = width.value_or(GetRectTransform().Size().x);
    // A width of 0, as before the first layout, counts as no limit rather than as a column with no
    // room.
    return std::ceil(Shaped().Measure(_wrap && room > 0 ? room : TextLayout::kNoLimit, _maxLines).y);
}

// The height depends on the width that the rectangle has now, so the horizontal axis must be laid
// out first. At the least, a text asks for the height of one line, or its whole height if that is
// smaller.
LayoutSize Text::Measure(int axis) {
    if (axis == 0) return {0, PreferredWidth()};
    const float height = PreferredHeight();
    return {std::min(height, std::ceil(FontSize() * (Font::kAscent + Font::kDescent))), height};
}

const TextLayout& Text::Arranged() const {
    const Rect rect = GetRectTransform().GetRect();
    // An empty `_arrangedIn` differs from every rectangle, so resetting it is enough to force a
    // new arrangement.
    if (std::exchange(_arrangedIn, rect) != rect) ArrangeIn(rect, _sizeLimit);
    return Shaped();
}

// Borrows the cached layout, so a reference got from Arranged() shows the arrangement without a
// limit until Arranged() is called again.
float Text::FittingSize() const {
    ArrangeIn(GetRectTransform().GetRect(), std::nullopt);
    // The next drawing arranges it again, within its limit.
    _arrangedIn.reset();
    return Shaped().FittedSize();
}

float Text::FittingSizeOf(const std::string& text) const {
    if (text == _text) return FittingSize();
    // A layout of its own leaves the cached one, which belongs to the present text, as it was.
    TextLayout layout;
    ShapeInto(layout, text);
    ArrangeIn(layout, GetRectTransform().GetRect(), std::nullopt);
    return layout.FittedSize();
}

void Text::SetSizeLimit(std::optional<float> size) {
    if (!ChangeLook(_sizeLimit, size)) return;
    // The shaping is kept and no layout is asked for, since the preferred size does not depend on
    // the limit.
    _arrangedIn.reset();
}

void Text::ArrangeIn(TextLayout& layout, const Rect& rect, std::optional<float> limit) const {
    // By default a size of 32 may shrink to 24, and one of 24 to 22. One of 20 is already below
    // the least, so `minSize` becomes 0 as it does for the other overflows.
    const float least = _minFontSize.value_or(std::max(FontSize() * kLeastShrink, kSmallestLegible));
    layout.Arrange({.rect = rect,
                    .alignment = {_align.Stretches(0) ? 0 : _align.min.x, _align.max.y},
                    .justify = _align.Stretches(0),
                    .wrap = _wrap,
                    .ellipsis = _overflow != TextOverflow::Spill,
                    .maxLines = _maxLines,
                    .minSize = _overflow == TextOverflow::Shrink && least < FontSize() ? least : 0,
                    .maxSize = limit.value_or(0)});
}

void Text::OnPopulateMesh(UiMesh& mesh) {
    AddText(mesh, Arranged(), {GetColor(), _outline, _outlineColor, PixelsPerUnit(), _maxVisibleCharacters});
}

void Text::CheckContent(ContentCheck& check) const {
    Graphic::CheckContent(check);
    check.Require(Theme::FindTextStyle(_style), "the theme has no text style called \"" + _style + "\"");
    check.Require(_textKey.empty() || Translations::Find(_textKey), "there is no translation of \"" + _textKey + "\"");
    const std::string problem = _richText ? ParseRichText(_text, &Theme::FindColor).problem : "";
    check.Require(problem.empty(), problem);
}

}  // namespace paxhaven
