#pragma once

#include <bit>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// What the binary form of the save tree is written and read with. Numbers are little-endian.
namespace QMFramework {

static_assert(std::endian::native == std::endian::little);

class BinaryWriter {
public:
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number number) { Append({reinterpret_cast<const char*>(&number), sizeof number}); }
    /// Its length in groups of 7 bits, then its bytes.
    void Write(std::string_view text);

    const std::string& Bytes() const { return _bytes; }
    /// The bytes, then zeros up to the size of a buffer that starts at 256 and doubles. Cloud copies are stored so.
    std::string WholeBuffer() const { return _bytes + std::string(_bufferSize - _bytes.size(), '\0'); }

private:
    void Append(std::string_view bytes);

    std::string _bytes;
    std::size_t _bufferSize = 0;
};

/// Trusts nothing: whatever is malformed, or far beyond any real save, throws `std::runtime_error`.
class BinaryReader {
public:
    static constexpr std::size_t MaxSize = 8 << 20;
    static constexpr int MaxDepth = 64, MaxNodes = 200'000;

    explicit BinaryReader(std::string_view bytes);

    template <class Number>
    Number Read() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    /// Reads how many nodes an object or array holds. `EndNodes` follows them.
    int BeginNodes();
    void EndNodes() { --_depth; }

private:
    std::string_view Take(std::size_t size);

    std::string_view _rest;
    int _depth = 0;
    int _nodes = 0;
};

template <>
bool BinaryReader::Read<bool>();
template <>
std::string BinaryReader::Read<std::string>();

/// Shortens each key that occurred before, at any depth of one tree, to "$" and its index.
class KeyStore {
public:
    static constexpr std::size_t MaxKeyLength = 256;

    /// The text to write for a key. Throws for a key that would read back as a reference.
    std::string Add(const std::string& key);
    /// The key that a text stands for.
    std::string Get(const std::string& text);

private:
    /// Returns whether the key is new.
    bool Remember(const std::string& key);

    std::vector<std::string> _keys;
    std::map<std::string, std::size_t> _indices;
};

}  // namespace QMFramework
