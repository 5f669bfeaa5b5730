#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace QMFramework {

/// The body of a save file on its way to or from a stream: enciphered when there is a key, and summed as it is stored.
/// The cipher only keeps casual eyes out; it protects no secret.
class SaveStream {
public:
    class Crc32 {
    public:
        void Add(std::span<const char> bytes);
        std::uint32_t Value() const { return _value; }

    private:
        std::uint32_t _value = 0;
    };

    class Rc4 {
    public:
        explicit Rc4(std::string_view key) { SetKey(key); }

        /// Throws for an empty key.
        void SetKey(std::string_view key);
        void Reset() { _x = _y = 0; }
        std::uint8_t GetNextMask();
        void ProcessInPlace(std::span<char> bytes);

    private:
        std::array<std::uint8_t, 256> _S;
        std::uint8_t _x = 0, _y = 0;
    };

    /// An empty key means no cipher.
    explicit SaveStream(std::iostream& stream, std::string_view key = {});

    /// Enciphers `bytes` in place.
    void Write(std::span<char> bytes);
    /// Returns how many bytes there were.
    std::size_t Read(std::span<char> bytes);
    std::uint32_t Crc() const { return _crc32.Value(); }

    /// The sum of the rest of a stream, which stays where it is.
    static std::uint32_t GetCrc(std::iostream& stream);

private:
    std::iostream& _decoratedStream;
    Crc32 _crc32;
    std::optional<Rc4> _rc4;
};

}  // namespace QMFramework
