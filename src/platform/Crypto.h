#pragma once

#include <string>
#include <string_view>

/// Ciphers and keys, over strings of bytes. Failures throw `std::runtime_error`.
namespace Platform::Crypto {

// AES-256 in CBC mode with PKCS#7 padding: a key of 32 bytes and an initialisation vector of 16.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
std::string DecryptAes(std::string_view enciphered, std::string_view key, std::string_view vector);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view secret, std::string_view salt, int iterations, std::size_t size);

/// A random GUID as 32 lower-case hexadecimal digits. It does not draw from the game's random source.
std::string NewGuid();

}  // namespace Platform::Crypto
