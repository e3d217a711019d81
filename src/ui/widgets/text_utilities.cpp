/*
 * Fades a new text into a label or shows it at once, and offers two functions without state, one
 * for snake case and one that compares numbers by a chosen operator. Both ways of showing a text
 * stop the label's running tweens before they set its alpha.
 */
#include "ui/widgets/text_utilities.h"

#include "engine/animation/ui_tweens.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(TextFadeDisplayEffect, fadeAnimationDuration);

void TextFadeDisplayEffect::PlayTextEffect(const std::string& text) {
    const Ref<Text> label = GetComponent<Text>();
    // The same text given again during its fade finds an alpha below 1, so it starts afresh from
    // 0.
    if (label->GetText() == text && label->GetColor().a >= 1) return _textFullyDisplayed.Trigger();
    Tween::KillAll(label);
    label->SetAlpha(0);
    label->SetText(text);
    TweenAlpha(Ref<Graphic>(label), 1, fadeAnimationDuration);
    _textFullyDisplayed.Trigger();
}

void TextFadeDisplayEffect::ShowAtOnce(const std::string& text) {
    const Ref<Text> label = GetComponent<Text>();
    Tween::KillAll(label);
    label->SetText(text);
    label->SetAlpha(1);
}

void TextFadeDisplayEffect::Reset() {
    GetComponent<Text>()->SetText("");
}

std::string TextFormatUtils::ToSnakeCase(std::string_view text) {
    if (text.size() < 2) return std::string(text);
    std::string result;
    for (const char letter : text) {
        const bool isUpper = letter >= 'A' && letter <= 'Z';
        // Each capital after the first letter gets its own underscore, so "UIText" gives
        // "u_i_text".
        if (isUpper && !result.empty()) result += '_';
        result += isUpper ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return result;
}

bool MathUtils::Evaluate(BooleanOperator comparison, float left, float right) {
    switch (comparison) {
        case BooleanOperator::Equal: return left == right;
        case BooleanOperator::NotEqual: return left != right;
        case BooleanOperator::GreaterThan: return left > right;
        case BooleanOperator::GreaterOrEqualThan: return left >= right;
        case BooleanOperator::LowerThan: return left < right;
        case BooleanOperator::LowerOrEqualThan: return left <= right;
    }
    // Reached only by a value outside the enumeration.
    throw std::out_of_range("operator");
}

}  // namespace paxhaven
