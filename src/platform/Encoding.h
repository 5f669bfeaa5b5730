#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Other forms of a string of bytes. Malformed input throws `std::runtime_error`.
namespace Platform::Encoding {

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
/// Skips white space.
std::string FromBase64(std::string_view text);

std::string Gzip(std::string_view bytes);
/// Throws rather than give more than `maxSize` bytes.
std::string Gunzip(std::string_view packed, std::size_t maxSize);

/// The CRC-32 of these bytes, or of them following those that gave `previous`.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

}  // namespace Platform::Encoding
