#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Fades each new text into the Text of its object.
class TextFadeDisplayEffect final : public Behaviour {
    REFLECTED(TextFadeDisplayEffect, Behaviour);

public:
    /// A text that is already on show in full stays as it is.
    void PlayTextEffect(const std::string& text);
    /// Shows the text in full at once.
    void ShowAtOnce(const std::string& text);
    void Reset();
    /// Comes as the fade begins.
    Observable<Unit> TextFullyDisplayed() const { return _textFullyDisplayed; }

private:
    float fadeAnimationDuration = 0.2F;
    Subject<> _textFullyDisplayed;
};

namespace TextFormatUtils {
/// "RateMyApp" gives "rate_my_app". A single letter stays as it is.
std::string ToSnakeCase(std::string_view text);
}  // namespace TextFormatUtils

ENUM(BooleanOperator, Equal, NotEqual, GreaterThan, GreaterOrEqualThan, LowerThan, LowerOrEqualThan);

namespace MathUtils {
bool Evaluate(BooleanOperator comparison, float left, float right);
}  // namespace MathUtils

}  // namespace paxhaven
