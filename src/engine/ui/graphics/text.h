#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/theme.h"

namespace paxhaven {

/// What a text does when it is too large for its rectangle. Shrink ends in an ellipsis too, at its least size.
ENUM(TextOverflow, Shrink, Ellipsis, Spill);

/// Rich text (see ParseRichText) in a style of the theme. It lets the pointer through unless told otherwise.
class Text : public Graphic {
    REFLECTED(Text, Graphic);

public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    /// Also forgets the key. Setting the present text costs nothing.
    void SetText(const std::string& text);
    /// Shows the translation of a key, and follows the language from then on.
    const std::string& TextKey() const { return _textKey; }
    void SetTextKey(const std::string& key);
    Observable<Unit> TextChanged() const;

    const std::string& StyleName() const { return _style; }
    void SetStyle(const std::string& name) { ChangeFormat(_style, name); }
    float FontSize() const { return _fontSize.value_or(Style().size); }
    void SetFontSize(float size) { ChangeFormat(_fontSize, size); }
    void SetWeight(FontWeight weight) { ChangeFormat(_weight, weight); }
    /// When false, tags are shown as they are written.
    void SetRichText(bool rich) { ChangeFormat(_richText, rich); }
    /// (0, 1) is top left. By default the text is at the left, half way up.
    Vector2 Alignment() const { return _align.Middle(); }
    void SetAlignment(Vector2 fractions) { ChangeFormat(_align, Anchor{fractions}); }
    void SetWrap(bool wrap) { ChangeFormat(_wrap, wrap); }
    void SetOverflow(TextOverflow overflow) { ChangeFormat(_overflow, overflow); }
    /// 0 sets no limit.
    void SetMaxLines(int count) { ChangeFormat(_maxLines, count); }

    /// Without the tags.
    int CharacterCount() const { return static_cast<int>(Shaped().Characters().size()); }
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { ChangeLook(_maxVisibleCharacters, count); }

    /// At its full size, unwrapped.
    float PreferredWidth() const;
    /// When it is wrapped at that width, by default its own.
    float PreferredHeight(std::optional<float> width = {}) const;
    /// Its lines, glyphs and carets as they lie in the rectangle now.
    const TextLayout& Arranged() const;
    /// The size that it would be drawn at in its rectangle, shrunk as its overflow lets it, with no limit set.
    float FittingSize() const;
    /// The same, were it to show that text in its place, as a tab of a list that another row's name fills.
    float FittingSizeOf(const std::string& text) const;
    /// It is drawn no larger than this, as the other texts of its TextSizeGroup. Its room stays that of its own size.
    void SetSizeLimit(std::optional<float> size);

    bool SnapsToPixels() const override { return true; }
    LayoutSize Measure(int axis) override;
    void CheckContent(ContentCheck& check) const override;

protected:
    void OnCreate() override;
    void OnPopulateMesh(UiMesh& mesh) override;
    Color DefaultColor() const override { return Style().color; }

private:
    template <class Field, class Value>
    void ChangeFormat(Field& field, const Value& value) {
        if (ChangeLook(field, value)) Reshape();
    }
    void Reshape();
    void ArrangeIn(const Rect& rect, std::optional<float> limit) const { ArrangeIn(Shaped(), rect, limit); }
    void ArrangeIn(TextLayout& layout, const Rect& rect, std::optional<float> limit) const;
    void ShapeInto(TextLayout& layout, const std::string& text) const;
    void Show(const std::string& text);
    void FollowKey();
    const TextStyle& Style() const;
    TextLayout& Shaped() const;

    std::string _text;
    std::string _textKey;
    std::string _style = "body";
    std::optional<float> _fontSize;
    std::optional<FontWeight> _weight;
    /// A horizontal stretch justifies the lines.
    Anchor _align{Vector2(0, 0.5F)};
    bool _richText = true;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Shrink;
    /// By default three quarters of its size, but not under 22.
    std::optional<float> _minFontSize;
    int _maxLines = 0;
    std::optional<float> _sizeLimit;
    float _outline = 0;
    Color _outlineColor = Color::Black();

    int _maxVisibleCharacters = std::numeric_limits<int>::max();
    Subscription _language;
    mutable std::unique_ptr<Subject<Unit>> _textChanged;
    mutable TextLayout _layout;
    mutable bool _isShaped = false;
    mutable std::optional<Rect> _arrangedIn;
};

}  // namespace paxhaven
