/*
 * Turns large whole numbers into a short value and a suffix, by dividing by the greatest threshold
 * they reach. AbbreviationUtilitySettings supplies the steps, the suffixes and the layout,
 * AbbreviationUtility::Format does the arithmetic, and AbbreviateText applies it to the text of
 * its own object. A number below every threshold, or one whose layout throws, is written in full
 * with separators.
 */
#include "ui/widgets/abbreviation_utility.h"

#include <charconv>

#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/ui/user_interface_utils.h"

namespace paxhaven {

REFLECT(AbbreviationInfo, Threshold, Short, Literal);
REFLECT(AbbreviationUtilitySettings, _decimals, _padding, _format, _fontSizeOffset, _localized, _abbrevations);

void AbbreviationUtilitySettings::CheckContent(ContentCheck& check) const {
    check.Require(_format.find("{0}") != std::string::npos && _format.find("{1}") != std::string::npos,
                  "Must contain {0} and {1}");
    // Format searches from the back and takes the first threshold reached, so another order could
    // pick too small a step. Equal thresholds pass, and then the later entry wins.
    check.Require(std::ranges::is_sorted(_abbrevations, {}, &AbbreviationInfo::Threshold),
                  "the thresholds must ascend");
}

std::string AbbreviationUtility::Format(std::int64_t number, AbbreviationMode mode) {
    const AbbreviationUtilitySettings& settings = AbbreviationUtilitySettings::Instance();
    return Format(number, mode, settings._decimals, settings._format);
}

std::string AbbreviationUtility::Format(std::int64_t number, AbbreviationMode mode, int decimals,
                                        std::string_view format) {
    const AbbreviationUtilitySettings& settings = AbbreviationUtilitySettings::Instance();
    // With steps at 1,000 and 1,000,000, the number 2,500,000 stops at the latter. The sign is
    // dropped after the cast to float, so even the lowest 64-bit number has an absolute value.
    const auto step =
        std::find_if(settings._abbrevations.rbegin(), settings._abbrevations.rend(), [&](const AbbreviationInfo& each) {
            return std::abs(static_cast<float>(number)) >= static_cast<float>(each.Threshold);
        });
    if (step == settings._abbrevations.rend()) return Numbers::FormatNumberWithSeparator(number);

    const double scale = std::pow(10.0, decimals);
    // Scaling before rounding keeps the asked decimals: 1,234,567 over 1,000,000 with two decimals
    // goes 1.234567, 123.4567, 123, 1.23.
    const double value =
        std::nearbyint(static_cast<double>(number) / static_cast<double>(step->Threshold) * scale) / scale;
    // No mode is the literal one.
    const std::string& suffix = mode == AbbreviationMode::Short ? step->Short : step->Literal;
    try {
        // The offset always carries its sign, 4 as +4, which marks it in the size tag as relative
        // to the font size.
        return paxhaven::Format(format, ToText(value, settings._padding ? fmt::format("n{}", decimals) : ""),
                                fmt::format("<size={:+}>{}", settings._fontSizeOffset,
                                            settings._localized ? Translations::Translate(suffix) : suffix));
    } catch (const std::exception&) {
        return Numbers::FormatNumberWithSeparator(number);
    }
}

/// Abbreviates whatever whole number is written into the Text of its object.
class AbbreviateText final : public Behaviour {
    REFLECTED(AbbreviateText, Behaviour);

    void OnCreate() override {
        ObserveTextChanged(GetComponent<Text>())
            .Subscribe([this](const std::string& text) { Abbreviate(text); })
            .AddTo(this);
    }

    void Abbreviate(std::string text) {
        const std::string plain = _allowRichText ? StringExtensions::StripRichTextTags(text) : text;
        const std::string digits = StringExtensions::Sanitize(plain);
        const char* end = digits.data() + digits.size();
        std::int64_t number = 0;
        const auto parsed = std::from_chars(digits.data(), end, number);
        const std::size_t start = text.find(plain);
        // Leftover characters or an overflow leave the text alone. So do tags within the number:
        // if 500 alone is bold in 1500, the plain form 1500 is not found in the text.
        if (parsed.ec != std::errc() || parsed.ptr != end || start == std::string::npos) return;
        GetComponent<Text>()->SetText(text.replace(start, plain.size(), AbbreviationUtility::Format(number, _mode)));
    }

    AbbreviationMode _mode{};
    bool _allowRichText = false;
};
REFLECT(AbbreviateText, _mode, _allowRichText);

}  // namespace paxhaven
