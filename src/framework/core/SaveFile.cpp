/*
 * Stores text on disk behind a byte order mark, either plain or encrypted with AES under a key
 * derived from a secret. The mark is added before encryption and removed after decryption, so both
 * forms share the same text handling.
 */
#include "framework/core/SaveFile.h"

#include "engine/content/Content.h"
#include "platform/Crypto.h"
#include "platform/Disk.h"

using namespace Platform;

namespace QMFramework {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int Iterations = 1000;
constexpr std::size_t KeySize = 32, VectorSize = 16;

std::string Marked(std::string_view text) {
    return std::string(ByteOrderMark).append(text);
}

std::string Unmarked(std::string text) {
    // Text that has no mark comes back unchanged.
    return text.erase(0, text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

/// The key and the initialisation vector.
std::pair<std::string, std::string> DeriveFrom(std::string_view secret) {
    const std::string& salt = Engine::Content::Table("settings")["fileSalt"].AsString();
    // One derivation gives 48 bytes: the first 32 are the key, the other 16 the vector. Reading
    // repeats it, so a change to the salt, the iterations or the sizes leaves existing files
    // unreadable.
    const std::string derived = Crypto::DeriveKey(secret, salt, Iterations, KeySize + VectorSize);
    return {derived.substr(0, KeySize), derived.substr(KeySize)};
}

}  // namespace

bool SaveFile::Exists() const {
    // An empty name counts as no file, so Delete then removes nothing.
    return !_name.empty() && Disk::Exists(FullPath());
}

void SaveFile::Delete() const {
    if (Exists()) std::filesystem::remove(FullPath());
}

void SaveFile::Write(std::string_view text) const {
    Disk::Write(FullPath(), Marked(text));
}

std::string SaveFile::Read() const {
    return Unmarked(Disk::Read(FullPath(), _limit));
}

void SaveFile::Write(std::string_view secret, std::string_view text) const {
    const auto [key, vector] = DeriveFrom(secret);
    Disk::Write(FullPath(), Crypto::EncryptAes(Marked(text), key, vector));
}

std::string SaveFile::Read(std::string_view secret) const {
    return Read(secret, Disk::Read(FullPath(), _limit));
}

std::string SaveFile::Read(std::string_view secret, std::string_view bytes) {
    const auto [key, vector] = DeriveFrom(secret);
    return Unmarked(Crypto::DecryptAes(bytes, key, vector));
}

}  // namespace QMFramework
