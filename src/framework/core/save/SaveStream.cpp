/*
 * Passes save bytes between memory and a stream, through an RC4 cipher if there is a key, while a
 * CRC-32 runs over their stored form. Cipher and sum carry their state from call to call, so bytes
 * must be read back in the order they were written.
 */
#include "framework/core/save/SaveStream.h"

#include <istream>
#include <numeric>

#include "platform/Encoding.h"

namespace QMFramework {

void SaveStream::Crc32::Add(std::span<const char> bytes) {
    _value = Platform::Encoding::Crc32({bytes.data(), bytes.size()}, _value);
}

void SaveStream::Rc4::SetKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("the cipher needs a key");

    std::iota(_S.begin(), _S.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < _S.size(); ++i) {
        j += key[i % key.size()] + _S[i];
        std::swap(_S[i], _S[j]);
    }
    Reset();
}

std::uint8_t SaveStream::Rc4::GetNextMask() {
    // Both indices are bytes and wrap from 255 to 0.
    _y += _S[++_x];
    std::swap(_S[_x], _S[_y]);
    return _S[(_S[_x] + _S[_y]) % _S.size()];
}

void SaveStream::Rc4::ProcessInPlace(std::span<char> bytes) {
    for (char& byte : bytes) byte ^= GetNextMask();
}

SaveStream::SaveStream(std::iostream& stream, std::string_view key) : _decoratedStream(stream) {
    if (!key.empty()) _rc4.emplace(key);
}

void SaveStream::Write(std::span<char> bytes) {
    // Enciphering comes before the sum here, and Read sums before it deciphers, so both sums cover
    // the same stored bytes.
    if (_rc4) _rc4->ProcessInPlace(bytes);
    _crc32.Add(bytes);
    _decoratedStream.write(bytes.data(), std::ssize(bytes));
}

std::size_t SaveStream::Read(std::span<char> bytes) {
    // Reading the buffer directly sets no end or fail flag on the stream, so GetCrc can still seek
    // back from the end.
    bytes = bytes.first(_decoratedStream.rdbuf()->sgetn(bytes.data(), std::ssize(bytes)));
    _crc32.Add(bytes);
    if (_rc4) _rc4->ProcessInPlace(bytes);
    return bytes.size();
}

std::uint32_t SaveStream::GetCrc(std::iostream& stream) {
    const std::streampos start = stream.tellg();
    SaveStream rest(stream);
    for (std::array<char, 512> block; rest.Read(block) == block.size();) continue;
    stream.seekg(start);
    return rest.Crc();
}

}  // namespace QMFramework
