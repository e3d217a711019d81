#include "engine/io/encoding.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include "engine/core/strings.h"

namespace paxhaven {
namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

std::string ToBase64(std::string_view bytes) {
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
    if (count < padding) return {};
    bytes.resize(count - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return Join(bytes, "", [](char byte) { return fmt::format("{:02x}", static_cast<unsigned char>(byte)); });
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string UnescapeUrl(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
    if (!plain) throw std::bad_alloc();
    return {plain.get(), static_cast<std::size_t>(length)};
}

}  // namespace paxhaven
