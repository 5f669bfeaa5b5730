#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// The names of types and of enumeration members, taken from the compiler so that nobody keeps a second list.
namespace Engine {

/// "Outer::Inner" as the source spells it.
std::string FullTypeName(const std::type_info& type);
/// "Inner", without namespaces.
std::string ShortTypeName(const std::type_info& type);

struct EnumMember {
    int value = 0;
    std::string_view name;
};

namespace Detail {

constexpr int LowestEnumValue = -16;
constexpr int EnumValueCount = 96;

/// The signature ends in "Value = Team::None]" for a member, and in "Value = (Team)7]" for any other number.
template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

constexpr std::string_view MemberName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::size_t separator = signature.find_last_of(": )");
    return signature[separator] == ')' ? std::string_view() : signature.substr(separator + 1);
}

template <class E, int... Offsets>
consteval auto FindMembers(std::integer_sequence<int, Offsets...>) {
    constexpr std::array names{MemberName(Signature<static_cast<E>(LowestEnumValue + Offsets)>())...};
    std::array<EnumMember, (!names[Offsets].empty() + ...)> members;
    std::size_t count = 0;
    for (int offset = 0; offset < EnumValueCount; ++offset) {
        if (!names[offset].empty()) members[count++] = {LowestEnumValue + offset, names[offset]};
    }
    return members;
}

}  // namespace Detail

/// The members of an `enum class`, by rising value. Only values from -16 to 79 are seen.
template <class E>
std::span<const EnumMember> EnumMembers() {
    static constexpr auto members = Detail::FindMembers<E>(std::make_integer_sequence<int, Detail::EnumValueCount>());
    // An enum that is only declared here shows no members; its names would come out as numbers, and the linker
    // may keep this empty list for every file of the program.
    static_assert(members.size() > 0, "the enum's members are not seen here: include the header that defines it");
    return members;
}

/// The member's name, or the number when it is no member.
template <class E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (static_cast<E>(member.value) == value) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace Engine
