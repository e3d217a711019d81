#pragma once

#include <optional>
#include <string>
#include <string_view>

// Everything here takes and gives raw bytes; encoding.h turns them into text.

namespace paxhaven {

std::string Sha256(std::string_view bytes);
/// Fit for secrets, unlike anything in engine/core/random.h.
std::string SecureRandomBytes(int count);

/// AES-256 in CBC mode with PKCS#7 padding. Both throw std::invalid_argument unless the key has 32 bytes and the
/// initialisation vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
/// Nothing when the padding does not come out right.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

}  // namespace paxhaven
