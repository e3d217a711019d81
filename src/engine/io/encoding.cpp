/*
 * Converts bytes to base64, hex or percent-escaped text and back, keeping nothing between calls.
 * OpenSSL does the base64 work, and the code around it sizes the buffers and corrects for padding.
 * Malformed input makes FromBase64 give nothing, while UnescapeUrl passes it through.
 */
#include "engine/io/encoding.h"

#include <openssl/evp.h>

#include "engine/core/strings.h"

namespace paxhaven {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Five bytes need (5 + 2) / 3 * 4 = 8 characters; the one more is for the NUL that
    // EVP_EncodeBlock writes and the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    text = Trim(text);
    const std::string_view digits = TrimEnd(text, "=");
    const auto padding = static_cast<int>(text.size() - digits.size());
    if (padding > 2 || Contains(digits, "=")) return {};
    std::string bytes(text.size(), '\0');
    const int count =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as bytes: "TQ==" gives 3, less 2 leaves "M". Its -1 for
    // malformed text is below any padding, 0 included.
    if (count < padding) return {};
    bytes.resize(count - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return Join(bytes, "", [](char byte) { return fmt::format("{:02x}", static_cast<unsigned char>(byte)); });
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Unsigned, since a negative char would shift to a negative index.
            const auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 0xF];
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%41" gives 4 * 16 + 1 = 65, an "A". Of "%4G", or a "%2" at the end, the "%" is copied
        // and the rest follows as plain text.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace paxhaven
