/*
 * Turns the save tree into compact bytes and back. A value is a type byte and then its payload;
 * arrays and objects write a count and then their children, so `WriteTyped` and `ReadTyped`
 * recurse through the tree in the same order. One `KeyStore` is handed down the whole recursion,
 * and the reader rebuilds the writer's key list by meeting the keys in that order. Malformed input
 * ends in an exception from `Require`, which leaves the tree half read.
 */
#include "framework/core/save/SaveBinary.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/core/save/SaveValue.h"
#include "platform/Encoding.h"

using namespace Engine;

namespace QMFramework {
namespace {

constexpr std::size_t SmallestBuffer = 256;
constexpr unsigned GroupBits = 7, MoreGroups = 1 << GroupBits;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// "$12" gives 12, and a text without the "$" or without a number gives nothing. "$-1" passes as an
// ordinary key, while "$-2" still counts as a reference, which `Get` then refuses.
std::optional<int> ReferenceIn(std::string_view text) {
    const std::optional<int> index = text.starts_with('$') ? Strings::ParseInt(text.substr(1)) : std::nullopt;
    return index == -1 ? std::nullopt : index;
}

// The visitors pass the type of a reference, which has to be stripped before the base class can be
// tested. A node without a payload is told by its type byte alone.
template <class Node>
constexpr bool HasPayload = std::is_base_of_v<IBinarizable, std::remove_cvref_t<Node>>;

}  // namespace

void BinaryWriter::Write(std::string_view text) {
    std::size_t length = text.size();
    // The lowest 7 bits go first, and the cast drops the higher ones. A length of 300 becomes 172
    // (44 + 128) and then 2.
    for (; length >= MoreGroups; length >>= GroupBits) Write(static_cast<std::uint8_t>(length | MoreGroups));
    Write(static_cast<std::uint8_t>(length));
    Append(text);
}

void BinaryWriter::Append(std::string_view bytes) {
    _bytes += bytes;
    // Only tracks the size that `WholeBuffer` pads to. Going from 256 bytes to 257 makes it 512,
    // but a jump from 256 to 1000 makes it exactly 1000.
    if (_bytes.size() > _bufferSize) _bufferSize = std::max({_bytes.size(), SmallestBuffer, 2 * _bufferSize});
}

BinaryReader::BinaryReader(std::string_view bytes) : _rest(bytes) {
    Require(bytes.size() <= MaxSize, "the save is too large");
}

template <>
bool BinaryReader::Read<bool>() {
    return Read<std::uint8_t>() != 0;
}

template <>
std::string BinaryReader::Read<std::string>() {
    std::uint64_t length = 0;
    // `group` starts at the marker value so that the loop is entered. Five groups at most are
    // accepted, with shifts 0 to 28; their 35 bits fit the 64-bit length, which `Take` checks
    // before anything is copied.
    for (unsigned shift = 0, group = MoreGroups; group >= MoreGroups; shift += GroupBits) {
        Require(shift < 32, "a text's length is malformed");
        group = Read<std::uint8_t>();
        length |= std::uint64_t{group % MoreGroups} << shift;
    }
    return std::string(Take(length));
}

int BinaryReader::BeginNodes() {
    const int count = Read<std::int32_t>();
    // The limit holds for the whole tree, and is checked before any child is read. Subtracting on
    // the right keeps a huge count from overflowing the sum.
    Require(count >= 0 && count <= MaxNodes - _nodes, "a count is out of range");
    // Bounds the recursion, and with it the stack. `EndNodes` lowers the depth again, so siblings
    // do not add up.
    Require(++_depth <= MaxDepth, "the save is nested too deeply");
    _nodes += count;
    return count;
}

// The result points into the bytes given to the constructor, so these must outlive the reader.
std::string_view BinaryReader::Take(std::size_t size) {
    Require(size <= _rest.size(), "the save ends early");
    const std::string_view taken = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return taken;
}

// The keys "hp", "mp", "hp" are written as "hp", "mp", "$0".
std::string KeyStore::Add(const std::string& key) {
    Require(!ReferenceIn(key), "a key looks like a reference to another");
    return Remember(key) ? key : '$' + std::to_string(_indices.at(key));
}

std::string KeyStore::Get(const std::string& text) {
    if (const std::optional<int> index = ReferenceIn(text)) {
        Require(*index >= 0 && *index < std::ssize(_keys), "a key refers to none before it");
        return _keys[*index];
    }
    Remember(text);
    return text;
}

bool KeyStore::Remember(const std::string& key) {
    Require(key.size() <= MaxKeyLength, "a key is too long");
    // The index is the key's position in `_keys`, so map and list must grow together. The length
    // limit also applies when writing, so no key is written that would be refused on reading.
    const bool isNew = _indices.try_emplace(key, _keys.size()).second;
    if (isNew) _keys.push_back(key);
    return isNew;
}

void SaveValue::WriteTyped(BinaryWriter& out, KeyStore& keys) const {
    out.Write(static_cast<std::uint8_t>(GetSaveValueType()));
    const auto writePayload = [&](const auto& node) {
        if constexpr (HasPayload<decltype(node)>) node.WriteBinary(out, keys);
    };
    std::visit(writePayload, _node);
}

SaveValue SaveValue::ReadTyped(BinaryReader& in, KeyStore& keys) {
    SaveValue value = Instantiate(static_cast<SaveValueType>(in.Read<std::uint8_t>()));
    // Values that do not exist are skipped on writing, so no valid save has a type byte that leads
    // here.
    Require(value.Exists(), "a value has an unknown type");
    const auto readPayload = [&](auto& node) {
        if constexpr (HasPayload<decltype(node)>) node.ReadBinary(in, keys);
    };
    std::visit(readPayload, value._node);
    return value;
}

template <class V>
void SaveLeaf<V>::WriteBinary(BinaryWriter& out, KeyStore&) const {
    out.Write(Value);
}

template <class V>
void SaveLeaf<V>::ReadBinary(BinaryReader& in, KeyStore&) {
    Value = in.Read<V>();
}

// The leaf bodies are defined in this source file, so each leaf type needs its instantiation here
// for other units to link.
template struct SaveLeaf<std::string>;
template struct SaveLeaf<double>;
template struct SaveLeaf<bool>;

void SaveArray::WriteBinary(BinaryWriter& out, KeyStore& keys) const {
    // The count uses the same test as the loop, or the reader would lose its place. Skipped items
    // leave no gap: a, absent, b reads back as a, b.
    out.Write(static_cast<std::int32_t>(std::ranges::count_if(_items, &SaveValue::Exists)));
    for (const SaveValue& item : _items) {
        if (item.Exists()) item.WriteTyped(out, keys);
    }
}

void SaveArray::ReadBinary(BinaryReader& in, KeyStore& keys) {
    for (int left = in.BeginNodes(); left > 0; --left) Add(SaveValue::ReadTyped(in, keys));
    in.EndNodes();
}

void SaveObject::WriteBinary(BinaryWriter& out, KeyStore& keys) const {
    out.Write(static_cast<std::int32_t>(std::ranges::count_if(_items, &SaveValue::Exists, &Entry::second)));
    for (const auto& [key, value] : _items) {
        if (!value.Exists()) continue;

        out.Write(keys.Add(key));
        value.WriteTyped(out, keys);
    }
}

void SaveObject::ReadBinary(BinaryReader& in, KeyStore& keys) {
    for (int left = in.BeginNodes(); left > 0; --left) {
        // The key is taken before its value, as it was written; nested keys would otherwise get
        // other indices.
        const std::string key = keys.Get(in.Read<std::string>());
        Set(key, SaveValue::ReadTyped(in, keys));
    }
    in.EndNodes();
}

std::string SaveObject::ToBase64String() const {
    BinaryWriter out;
    KeyStore keys;
    WriteBinary(out, keys);
    return Platform::Encoding::ToBase64(out.WholeBuffer());
}

// Only an empty text gives no object; malformed bytes throw. The zeros that pad the buffer are
// left unread after the tree.
std::optional<SaveObject> SaveObject::FromBase64String(std::string_view text) {
    if (text.empty()) return std::nullopt;

    const std::string bytes = Platform::Encoding::FromBase64(text);
    BinaryReader in(bytes);
    KeyStore keys;
    SaveObject object;
    object.ReadBinary(in, keys);
    return object;
}

}  // namespace QMFramework
