#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Names.h"

namespace Engine {

class Object;

/// A fault in a content file. The message begins with the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a content file that knows where it stands. Unlike `Json` it is strict: what does not fit throws a
/// `ContentError` naming the place.
class Reader {
public:
    /// `context` is the object that references in the value are relative to, if any.
    Reader(const Json& value, std::string place, Object* context = nullptr)
        : _value(&value), _place(std::move(place)), _context(context) {}

    const Json& Value() const { return *_value; }
    const std::string& Place() const { return _place; }
    Object* Context() const { return _context; }

    /// Makes records skip the keys they do not know, as they must for JSON from outside the game.
    Reader& TolerateUnknownKeys();
    bool ToleratesUnknownKeys() const { return _tolerant; }

    [[noreturn]] void Fail(std::string_view why) const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    const std::string& AsString() const;
    /// A member's name; a number passes as it is.
    int AsEnum(std::span<const EnumMember> members) const;
    /// A list of exactly this many numbers, or one number for all.
    void ReadFloats(std::span<float> numbers) const;

    std::size_t ItemCount() const;
    Reader operator[](std::size_t index) const;

    const Json::Members& Entries() const;
    bool Has(std::string_view key) const { return _value->Find(key) != nullptr; }
    /// Fails when the key is absent.
    Reader operator[](std::string_view key) const;
    /// Fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The value as any type that has a `Codec`.
    template <class V>
    V As() const;

    template <class V>
    V Get(std::string_view key, V fallback) const {
        return Has(key) ? (*this)[key].template As<V>() : fallback;
    }

private:
    Reader Within(const Json& value, std::string place) const;

    const Json* _value;
    std::string _place;
    Object* _context;
    bool _tolerant = false;
};

}  // namespace Engine
