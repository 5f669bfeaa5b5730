#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Names.h"

// The tree in which everything that lasts between runs is held while it is saved or loaded.
//
//     SaveValue Wallet::Save(SaveDocument&) {
//         return SaveObject{{SaveTag::Coins, _coins}, {SaveTag::Owner, _owner}};
//     }
//
//     void Wallet::Load(const SaveValue& saved, SaveDocument&) {
//         _coins = saved[SaveTag::Coins].AsInt();  // 0 when absent
//         saved.Read(SaveTag::Owner, _owner);      // untouched when absent
//     }
namespace QMFramework {

class BinaryReader;
class BinaryWriter;
class KeyStore;
class SaveDocument;
class SaveValue;

enum class SaveValueType : std::uint8_t { Invalid, Object, Array, String, Number, Bool };

/// Something that is kept in the save.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual SaveValue Save(SaveDocument& document) = 0;
    virtual void Load(const SaveValue& saved, SaveDocument& document) = 0;
};

/// A kind of node, with its payload in the binary form.
class IBinarizable {
public:
    virtual void WriteBinary(BinaryWriter& out, KeyStore& keys) const = 0;
    /// Throws `std::runtime_error` for a malformed payload.
    virtual void ReadBinary(BinaryReader& in, KeyStore& keys) = 0;

protected:
    ~IBinarizable() = default;
};

/// A text, or a member of a save-tag enumeration, which stands for its name: renaming the member changes the save.
struct SaveKey {
    SaveKey(const std::convertible_to<std::string_view> auto& key) : text(key) {}
    template <class Tag>
    requires std::is_enum_v<Tag> SaveKey(Tag tag) : text(Engine::EnumName(tag)) {}

    std::string text;
};

/// Values by key, in the order in which the keys were first set.
class SaveObject final : public IBinarizable {
public:
    using Entry = std::pair<std::string, SaveValue>;

    SaveObject();
    SaveObject(std::initializer_list<std::pair<SaveKey, SaveValue>> entries);

    void Set(const SaveKey& key, SaveValue value);
    bool Has(const SaveKey& key) const { return _positions.contains(key.text); }
    /// No value when the key is absent.
    const SaveValue& operator[](const SaveKey& key) const;
    SaveValue Get(const SaveKey& key, const SaveValue& defaultValue) const;

    int Count() const { return static_cast<int>(_positions.size()); }
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    /// The form of the cloud copy.
    std::string ToBase64String() const;
    /// Nothing for an empty text. Throws `std::runtime_error` for a malformed one.
    static std::optional<SaveObject> FromBase64String(std::string_view text);

    std::string ToJsonString() const;
    /// Replaces the entries, if the text is a JSON object.
    void FromJsonString(std::string_view text);

    void WriteBinary(BinaryWriter& out, KeyStore& keys) const override;
    void ReadBinary(BinaryReader& in, KeyStore& keys) override;

private:
    std::vector<Entry> _items;
    std::map<std::string, std::size_t> _positions;
};

class SaveArray final : public IBinarizable {
public:
    SaveArray();
    SaveArray(std::initializer_list<SaveValue> items);

    void Add(SaveValue value);
    /// Throws `std::out_of_range` for a bad index.
    const SaveValue& operator[](int index) const;

    int Count() const;
    std::vector<SaveValue>::const_iterator begin() const;
    std::vector<SaveValue>::const_iterator end() const;

    std::string ToJsonString() const;

    void WriteBinary(BinaryWriter& out, KeyStore& keys) const override;
    void ReadBinary(BinaryReader& in, KeyStore& keys) override;

private:
    std::vector<SaveValue> _items;
};

template <class V>
struct SaveLeaf final : IBinarizable {
    explicit SaveLeaf(V value = {}) : Value(std::move(value)) {}

    void WriteBinary(BinaryWriter& out, KeyStore& keys) const override;
    void ReadBinary(BinaryReader& in, KeyStore& keys) override;

    V Value;
};

using SaveString = SaveLeaf<std::string>;
using SaveNumber = SaveLeaf<double>;
using SaveBool = SaveLeaf<bool>;

/// A node of any kind, or none. Reading never fails: no value gives the default, and so does one of another kind, with
/// a warning.
class SaveValue {
public:
    SaveValue() = default;
    SaveValue(SaveObject object) : _node(std::move(object)) {}
    SaveValue(SaveArray array) : _node(std::move(array)) {}
    SaveValue(const std::convertible_to<std::string_view> auto& text) : _node(SaveString(std::string(text))) {}
    SaveValue(std::same_as<bool> auto flag) : _node(SaveBool(flag)) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) SaveValue(Number number)
        : _node(SaveNumber(static_cast<double>(number))) {}

    /// An empty node of that type; none for `Invalid` or an unknown type.
    static SaveValue Instantiate(SaveValueType type);

    SaveValueType GetSaveValueType() const { return static_cast<SaveValueType>(_node.index()); }
    bool Exists() const { return GetSaveValueType() != SaveValueType::Invalid; }
    bool IsObject() const { return GetSaveValueType() == SaveValueType::Object; }
    bool IsArray() const { return GetSaveValueType() == SaveValueType::Array; }
    bool IsString() const { return GetSaveValueType() == SaveValueType::String; }
    bool IsNumber() const { return GetSaveValueType() == SaveValueType::Number; }

    /// Towards zero, saturating.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A number is no flag, not even 1.
    bool AsBool() const;
    const std::string& AsString() const;
    const SaveObject& AsObject() const;
    const SaveArray& AsArray() const;

    bool Has(const SaveKey& key) const { return AsObject().Has(key); }
    const SaveValue& operator[](const SaveKey& key) const { return AsObject()[key]; }

    /// Converts the value under a key into `field` if the key is present, and returns whether it is.
    template <class Field>
    bool Read(const SaveKey& key, Field& field) const {
        const SaveValue& value = (*this)[key];
        if (value.Exists()) value.ConvertInto(field);
        return value.Exists();
    }

    /// Warns that this value cannot be used, for a loader that then goes on with its default.
    void Reject(std::string_view reason) const;

    std::string ToString() const;
    Engine::Json ToJson() const;
    static SaveValue FromJson(const Engine::Json& json);

private:
    friend class SaveArray;
    friend class SaveObject;

    template <class Node>
    const Node& As(std::string_view expectation) const;

    void ConvertInto(int& field) const { field = AsInt(); }
    void ConvertInto(std::int64_t& field) const { field = AsInt64(); }
    void ConvertInto(float& field) const { field = AsFloat(); }
    void ConvertInto(double& field) const { field = AsDouble(); }
    void ConvertInto(bool& field) const { field = AsBool(); }
    void ConvertInto(std::string& field) const { field = AsString(); }

    // Its type byte, then its payload.
    void WriteTyped(BinaryWriter& out, KeyStore& keys) const;
    static SaveValue ReadTyped(BinaryReader& in, KeyStore& keys);

    /// In the order of `SaveValueType`.
    std::variant<std::monostate, SaveObject, SaveArray, SaveString, SaveNumber, SaveBool> _node;
    std::string _key;  ///< What it stands under, for warnings.
};

}  // namespace QMFramework
