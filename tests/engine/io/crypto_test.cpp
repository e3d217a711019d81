/*
 * Compares hashes and a cipher text with fixed known values, so that data stays readable by other
 * programs, and sends bytes through the text encodings and back. Damaged input gives an empty
 * result or is kept as it stands, while a key of the wrong length throws.
 */
#include "engine/io/crypto.h"

#include <gtest/gtest.h>

#include "engine/io/encoding.h"

namespace paxhaven {
namespace {

TEST(Crypto, AgreesWithOtherImplementations) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(ToHex(Sha256(std::string(1'000'000, 'a'))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    const std::string key(32, 'K');
    const std::string vector(16, 'V');
    const std::string cipher = AesEncrypt("hello", key, vector);
    EXPECT_EQ(ToBase64(cipher), "vBysnr+eXcZ06QPhL1qgSA==");
    EXPECT_EQ(AesDecrypt(cipher, key, vector), "hello");
    // One byte short, the cipher text is no longer a whole number of 16-byte blocks.
    EXPECT_FALSE(AesDecrypt(cipher.substr(1), key, vector));
    EXPECT_THROW(AesEncrypt("hello", "short", vector), std::invalid_argument);
}

TEST(Encoding, AnyBytesSurviveBase64AndUrls) {
    for (int length = 0; length < 5; ++length) {
        // Odd lengths get a null byte at the end, which must survive as well.
        const std::string bytes = SecureRandomBytes(length) + std::string(length % 2, '\0');
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
        EXPECT_EQ(UnescapeUrl(EscapeUrl(bytes)), bytes);
    }
    for (const char* bad : {"abc", "ab=c", "a*bc", "===="}) EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(EscapeUrl("a+b/=& é~-._"), "a%2Bb%2F%3D%26%20%C3%A9~-._");
    // A percent sign without two hex digits after it stays as text, and so does a plus.
    EXPECT_EQ(UnescapeUrl("a+b%2g%4%41%%c3%A9%"), "a+b%2g%4A%\xc3\xa9%");
}

}  // namespace
}  // namespace paxhaven
