#pragma once

#include <filesystem>
#include <string>

namespace QMFramework {

/// A UTF-8 text file, plain or enciphered with AES under a secret. Failures throw `std::runtime_error`.
class SaveFile {
public:
    /// Bytes; a larger file is refused with `Platform::Disk::TooLarge` before it is read.
    static constexpr std::uintmax_t DefaultLimit = 4 << 20;

    SaveFile() = default;
    SaveFile(std::string name, std::filesystem::path folder, std::uintmax_t limit = DefaultLimit)
        : _name(std::move(name)), _path(std::move(folder)), _limit(limit) {}

    std::filesystem::path FullPath() const { return _path.string() + "/" + _name; }
    bool Exists() const;
    void Delete() const;

    void Write(std::string_view text) const;
    std::string Read() const;

    void Write(std::string_view secret, std::string_view text) const;
    std::string Read(std::string_view secret) const;
    /// Deciphers the bytes of such a file.
    static std::string Read(std::string_view secret, std::string_view bytes);

private:
    std::string _name;
    std::filesystem::path _path;
    std::uintmax_t _limit = DefaultLimit;
};

}  // namespace QMFramework
