/*
 * Wraps OpenSSL's AES, key derivation and random source for strings of raw bytes. Both cipher
 * directions share `RunAes`, and OpenSSL's failures become exceptions through `Require`. The
 * functions keep no state between calls.
 */
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

#include "platform/RawBytes.h"

namespace Platform::Crypto {
namespace {

constexpr std::size_t KeySize = 32, BlockSize = 16;

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw std::runtime_error(problem);
}

int SizeOf(std::string_view bytes) {
    // OpenSSL takes lengths as `int`. The margin of one block leaves room for the padding, so
    // `body + tail` fits an `int` too.
    Require(bytes.size() < INT_MAX - BlockSize, "too much data for the cipher");
    return static_cast<int>(bytes.size());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so a shorter string would be
    // read past its end.
    Require(key.size() == KeySize && vector.size() == BlockSize, "the key or its vector has the wrong size");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), RawBytes(key), RawBytes(vector),
                                     direction == Direction::Encrypt),
            "AES is not available");

    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 bytes also to 32. One extra block
    // is therefore enough.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    // The update has to come first, because `body` tells where the tail goes: 20 bytes to encrypt
    // give a body of 16 and a tail of 16. When decrypting, the final step checks the padding,
    // which is where a wrong key usually shows.
    Require(EVP_CipherUpdate(cipher.get(), RawBytes(output), &body, RawBytes(input), SizeOf(input)) &&
                EVP_CipherFinal(cipher.get(), RawBytes(output) + body, &tail),
            "the secret is wrong or the data is damaged");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Encrypt, plain, key, vector);
}

std::string DecryptAes(std::string_view enciphered, std::string_view key, std::string_view vector) {
    return RunAes(Direction::Decrypt, enciphered, key, vector);
}

std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(secret.data(), SizeOf(secret), RawBytes(salt), SizeOf(salt), iterations, SizeOf(key),
                                   RawBytes(key)),
            "no key can be derived");
    return key;
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes;
    Require(RAND_bytes(bytes.data(), bytes.size()) == 1, "the system has no randomness to give");

    // The version and variant bits of a random GUID (RFC 4122).
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    // Sets the top two bits to 10, so 0xFF becomes 0xBF and the 17th digit is 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace Platform::Crypto
