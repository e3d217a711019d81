#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace paxhaven {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes everything but letters, digits and "-._~", so that any text can be one value of a URL.
std::string EscapeUrl(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string UnescapeUrl(std::string_view text);

}  // namespace paxhaven
