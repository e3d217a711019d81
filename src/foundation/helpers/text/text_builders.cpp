/*
 * Builds display text, much of it around inline sprite tags, and interprets incoming text. The
 * money helpers format the number each in its own way, then share PrependSprite and one sprite
 * index.
 */
#include "foundation/helpers/text/text_builders.h"

#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/locale/translations.h"
#include "foundation/constants/errors.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven::Utils {
namespace {

constexpr int kMoneySprite = 0;

}  // namespace

std::string PrependSprite(std::string_view value, int spriteIndex, std::string_view separator, int tint) {
    return fmt::format("<sprite={}, tint={}>{}{}", spriteIndex, tint, separator, value);
}

std::string AppendSprite(std::string_view value, int spriteIndex, std::string_view separator, int tint) {
    return fmt::format("{}{}<sprite={}, tint={}>", value, separator, spriteIndex, tint);
}

std::string DisplayDollarValue(std::int64_t value, AbbreviationMode mode) {
    return PrependSprite(AbbreviationUtility::Format(value, mode), kMoneySprite);
}

std::string DisplayExactDollarValue(std::int64_t value) {
    return PrependSprite(ToText(value, "n0"), kMoneySprite);
}

std::string DisplayDollarValue(double value) {
    return PrependSprite(ToInvariantText(value, "N"), kMoneySprite);
}

std::string JoinWithLocalizedOr(const std::vector<std::string>& items) {
    // Besides needing no "or", an empty list must not reach `size() - 1` and `back()` below.
    if (items.size() < 2) return Join(items, "");
    // The last item is held back from the comma list, so two items get no comma at all.
    return fmt::format("{} {} {}", Join(std::span(items).first(items.size() - 1), ", "),
                       Translations::Translate("BaseTranslation/Or"), items.back());
}

std::string AddSpacesBeforeCapitalLetter(std::string_view text) {
    if (IsBlank(text)) return {};
    std::string spaced;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        const std::string letter = EncodeUtf8({&codePoint, 1});
        // A character that lowering changes is a capital, which covers letters beyond ASCII and
        // leaves out digits and signs.
        const bool isCapital = Culture::Invariant().ToLower(letter) != letter;
        // No space is added at the start or after an existing one, but adjacent capitals are
        // parted: "VIP" gives "V I P".
        if (isCapital && !spaced.empty() && spaced.back() != ' ') spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

bool HasNoInternet(std::string_view exceptionMessage) {
    return Contains(exceptionMessage, Errors::NoInternetAndroid) || Contains(exceptionMessage, Errors::NoInternetiOS);
}

double ParseFromCommaOrPoint(std::string_view text) {
    // A comma is taken as the decimal sign, not as a thousands separator: "1,234" becomes "1.234".
    const std::optional<double> value = ParseDouble(ReplaceAll(text, ",", "."));
    if (!value) throw FormatError(fmt::format("\"{}\" is not a number", text));
    return *value;
}

}  // namespace paxhaven::Utils
