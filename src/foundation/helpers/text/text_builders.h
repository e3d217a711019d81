#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace paxhaven {
enum class AbbreviationMode;
}

namespace paxhaven::Utils {

/// Both add the tag of an inline sprite. With a `tint` of 1 the sprite takes the text's colour.
std::string PrependSprite(std::string_view value, int spriteIndex, std::string_view separator = {}, int tint = 0);
std::string AppendSprite(std::string_view value, int spriteIndex, std::string_view separator = {}, int tint = 0);
/// The money icon, then "1,234.50" whatever the culture.
std::string DisplayDollarValue(double value);
/// The money icon, then "12,300".
std::string DisplayExactDollarValue(std::int64_t value);
/// A whole amount is abbreviated instead.
std::string DisplayDollarValue(std::int64_t value, AbbreviationMode mode = {});
inline std::string DisplayDollarValue(int value, AbbreviationMode mode = {}) {
    return DisplayDollarValue(std::int64_t{value}, mode);
}

/// "A, B or C".
std::string JoinWithLocalizedOr(const std::vector<std::string>& items);
/// "CheckIn Desk" gives "Check In Desk".
std::string AddSpacesBeforeCapitalLetter(std::string_view text);

/// Whether the message of a failed request says that there is no network.
bool HasNoInternet(std::string_view exceptionMessage);
/// Takes either sign for the decimal point. Throws FormatError.
double ParseFromCommaOrPoint(std::string_view text);

}  // namespace paxhaven::Utils
