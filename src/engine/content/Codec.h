#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// While a tree of objects is copied, tells the copy of each of its objects and components.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy);
    void Clear();

    /// Points a reference into the original tree at the copy instead; any other stays as it is.
    template <class T>
    void Redirect(Ref<T>& reference) const {
        if (Tracked* copy = Find(reference.Identity())) reference = dynamic_cast<T*>(copy);
    }

private:
    Tracked* Find(Handle original) const;

    std::vector<Tracked*> _copyBySlot;
    std::vector<std::uint32_t> _usedSlots;
};

/// How a field's value is read from content and shown to tools. A new value type specialises it with
///
///     static void Read(const Reader& in, V& value);
///     static Json Write(const V& value);
///     static void Redirect(V& value, const CopyMap& copies);  // only if it can hold references into its tree
///
/// A plain record needs none: it gets a `Describe` function, as a component does.
template <class V>
struct Codec;

template <class V>
concept HasCodec = requires(const Reader& in, V& value) {
    Codec<V>::Read(in, value);
};

template <class V>
concept HoldsReferences = requires(V& value, const CopyMap& copies) {
    Codec<V>::Redirect(value, copies);
};

template <class V>
V Reader::As() const {
    V value{};
    Codec<V>::Read(*this, value);
    return value;
}

template <>
struct Codec<bool> {
    static void Read(const Reader& in, bool& value) { value = in.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral V>
struct Codec<V> {
    static void Read(const Reader& in, V& value) {
        constexpr auto Highest = std::min<std::uint64_t>(std::numeric_limits<V>::max(), INT64_MAX);
        value = static_cast<V>(in.AsInteger(std::numeric_limits<V>::min(), Highest));
    }
    static Json Write(V value) { return value; }
};

template <std::floating_point V>
struct Codec<V> {
    static void Read(const Reader& in, V& value) { value = static_cast<V>(in.AsNumber()); }
    static Json Write(V value) { return value; }
};

template <class V>
requires std::is_enum_v<V>
struct Codec<V> {
    static void Read(const Reader& in, V& value) { value = static_cast<V>(in.AsEnum(EnumMembers<V>())); }
    static Json Write(V value) { return EnumName(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const Reader& in, std::string& value) { value = in.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> {
    static void Read(const Reader& in, Json& value) { value = in.Value(); }
    static Json Write(const Json& value) { return value; }
};

/// `[x, y, z]`, or one number for all.
template <glm::length_t Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(const Reader& in, glm::vec<Size, float>& value) {
        std::array<float, Size> numbers;
        in.ReadFloats(numbers);
        for (int axis = 0; axis < Size; ++axis) value[axis] = numbers[axis];
    }
    static Json Write(const glm::vec<Size, float>& value) {
        Json list;
        for (int axis = 0; axis < Size; ++axis) list.Append(value[axis]);
        return list;
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const Reader& in, Quat& value) { value = Math::Euler(in.As<Vec3>()); }
    static Json Write(const Quat& value) { return Codec<Vec3>::Write(Math::EulerAngles(value)); }
};

/// "#RRGGBB", "#RRGGBBAA", a name of the palette, or `[colour, alpha]`.
template <>
struct Codec<Color> {
    static void Read(const Reader& in, Color& value);
    static Json Write(const Color& value);
};

/// A list of keys: `[time, value]` joined by straight lines, `[time, value, slope]` or `[time, value, in, out]`.
template <>
struct Codec<Curve> {
    static void Read(const Reader& in, Curve& value);
    static Json Write(const Curve& value);
};

namespace Detail {

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(const Reader& in, List& list) {
        if constexpr (requires { list.resize(0); }) list.resize(in.ItemCount());
        if (in.ItemCount() != list.size()) in.Fail("expected " + std::to_string(list.size()) + " entries");
        for (std::size_t index = 0; index < list.size(); ++index) list[index] = in[index].template As<Item>();
    }
    static Json Write(const List& list) {
        Json items = Json::Array();
        for (const Item& item : list) items.Append(Codec<Item>::Write(item));
        return items;
    }
    static void Redirect(List& list, const CopyMap& copies) requires HoldsReferences<Item> {
        for (Item& item : list) Codec<Item>::Redirect(item, copies);
    }
};

}  // namespace Detail

template <HasCodec Item>
struct Codec<std::vector<Item>> : Detail::ListCodec<std::vector<Item>> {};

template <HasCodec Item, std::size_t Size>
struct Codec<std::array<Item, Size>> : Detail::ListCodec<std::array<Item, Size>> {};

template <HasCodec Item>
struct Codec<std::optional<Item>> {
    static void Read(const Reader& in, std::optional<Item>& value) {
        value = in.Value().IsNull() ? std::nullopt : std::optional(in.As<Item>());
    }
    static Json Write(const std::optional<Item>& value) { return value ? Codec<Item>::Write(*value) : Json(); }
    static void Redirect(std::optional<Item>& value, const CopyMap& copies) requires HoldsReferences<Item> {
        if (value) Codec<Item>::Redirect(*value, copies);
    }
};

/// An object whose keys are texts or the member names of an enumeration.
template <class Key, HasCodec Item, class Order>
struct Codec<std::map<Key, Item, Order>> {
    using Map = std::map<Key, Item, Order>;

    static void Read(const Reader& in, Map& map) {
        map.clear();
        for (const auto& [key, value] : in.Entries()) {
            const Json name = key;
            map[Reader(name, in.Place()).As<Key>()] = in[key].template As<Item>();
        }
    }
    static Json Write(const Map& map) {
        Json members = Json::Members();
        for (const auto& [key, item] : map) members.Set(Codec<Key>::Write(key).AsString(), Codec<Item>::Write(item));
        return members;
    }
    static void Redirect(Map& map, const CopyMap& copies) requires HoldsReferences<Item> {
        for (auto& [key, item] : map) Codec<Item>::Redirect(item, copies);
    }
};

}  // namespace Engine
