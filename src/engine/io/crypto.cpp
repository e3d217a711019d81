/*
 * Hashes with Nettle, and draws random bytes and runs AES with OpenSSL. Encryption and decryption
 * share `RunAes`, which reports a failed run as an empty optional; only decryption passes that on
 * to its caller.
 */
#include "engine/io/crypto.h"

#include <nettle/sha2.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace paxhaven {
namespace {

constexpr std::size_t kAesKeyBytes = 32;
constexpr std::size_t kAesBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(bool encrypt, std::string_view input, std::string_view key, std::string_view vector) {
    // OpenSSL takes the key and the vector as bare pointers, so it could not notice a short one
    // and would read past its end.
    if (key.size() != kAesKeyBytes || vector.size() != kAesBlockBytes) {
        throw std::invalid_argument("AES needs a key of 32 bytes and an initialisation vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more than the input is enough: 20 bytes become 32,
    // and 32 become 48.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        // Decryption also ends here when the input is empty or not a whole number of blocks.
        return {};
    }
    // Cuts off what was not written: for 20 bytes encrypted, `body` and `tail` are 16 each, and 32
    // of the 36 bytes stay.
    output.resize(body + tail);
    return output;
}

}  // namespace

// Not OpenSSL's: its first call sets up its providers and their tables, 2 MiB that a start would take for the digest
// of the save it uploads.
std::string Sha256(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), In(bytes));
    std::string digest(SHA256_DIGEST_SIZE, '\0');
    sha256_digest(&context, digest.size(), Out(digest));
    return digest;
}

std::string SecureRandomBytes(int count) {
    std::string bytes(count, '\0');
    // Throws because the buffer must not be handed out as random after a failure.
    if (RAND_bytes(Out(bytes), count) != 1) throw std::runtime_error("The system has no secure random numbers");
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    // Encryption has no padding to reject, so an empty result means that OpenSSL itself failed,
    // and `value` throws std::bad_optional_access.
    return RunAes(true, plain, key, vector).value();
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(false, cipher, key, vector);
}

}  // namespace paxhaven
