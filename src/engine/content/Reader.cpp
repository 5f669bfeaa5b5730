/*
 * Checks JSON values as they are read, and turns a misfit into a ContentError that names its
 * place. The index operators step inwards and return a new Reader with a longer place, while
 * context and tolerance pass down through Within. A Reader only points at its value, so the Json
 * must outlive it.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

// Call it before stepping inwards: readers made earlier keep the flag they were given.
Reader& Reader::TolerateUnknownKeys() {
    _tolerant = true;
    return *this;
}

void Reader::Fail(std::string_view why) const {
    throw ContentError(fmt::format("{}: {}", _place, why));
}

bool Reader::AsBool() const {
    if (!_value->IsBool()) Fail("expected true or false");
    return _value->AsBool();
}

double Reader::AsNumber() const {
    if (!_value->IsNumber()) Fail("expected a number");
    return _value->AsDouble();
}

std::int64_t Reader::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    if (!_value->IsInteger()) Fail("expected a whole number");

    const std::int64_t number = _value->AsInt64();
    // Both bounds are allowed: from 1 to 8, the number 8 passes and 9 fails.
    if (number < lowest || number > highest) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return number;
}

const std::string& Reader::AsString() const {
    if (!_value->IsString()) Fail("expected a text");
    return _value->AsString();
}

int Reader::AsEnum(std::span<const EnumMember> members) const {
    // The number is not compared with the members, so it may be one that no member has.
    if (_value->IsInteger()) return _value->AsInt();

    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (member.name == _value->AsString()) return member.value;
        names.push_back(member.name);
    }
    Fail(fmt::format("{} is none of {}", _value->Dump(), fmt::join(names, ", ")));
}

void Reader::ReadFloats(std::span<float> numbers) const {
    // For three floats, 2 gives 2, 2, 2, while the list [1, 2] fails because its length must
    // match.
    if (_value->IsNumber()) {
        std::ranges::fill(numbers, _value->AsFloat());
        return;
    }

    const Json::Array& items = _value->Items();
    if (items.size() != numbers.size() || !std::ranges::all_of(items, &Json::IsNumber)) {
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    }
    std::ranges::transform(items, numbers.begin(), [](const Json& item) { return item.AsFloat(); });
}

std::size_t Reader::ItemCount() const {
    if (!_value->IsArray()) Fail("expected a list");
    return _value->Items().size();
}

Reader Reader::operator[](std::size_t index) const {
    // ItemCount has already failed if this is no list. Index 3 in a list of three asks for "at
    // least 4 entries".
    if (index >= ItemCount()) Fail(fmt::format("expected at least {} entries", index + 1));
    return Within((*_value)[index], fmt::format("{}[{}]", _place, index));
}

const Json::Members& Reader::Entries() const {
    if (!_value->IsObject()) Fail("expected an object");
    return _value->Entries();
}

Reader Reader::operator[](std::string_view key) const {
    const Json* member = _value->Find(key);
    if (!member) Fail(fmt::format("expected an object with \"{}\"", key));
    // The first key after a file name follows a colon and deeper ones a dot, as in "scenes/a.json:
    // children[0].name".
    return Within(*member, fmt::format("{}{}{}", _place, _place.ends_with(".json") ? ": " : ".", key));
}

void Reader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // Steps into the key before failing, so that the message's place ends with the unknown
        // key.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("unknown field");
    }
}

Reader Reader::Within(const Json& value, std::string place) const {
    Reader inner(value, std::move(place), _context);
    inner._tolerant = _tolerant;
    return inner;
}

}  // namespace Engine
