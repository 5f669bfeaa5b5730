/*
 * Builds, reads and converts the tree of saved values. The typed getters go through As, which
 * gives the node's payload or, for another kind, a shared default and a warning from Reject, so
 * loaders can read without checking first. An object keeps its entries in a vector and the index
 * of each key in a map, and Set must keep the two in step. Numbers are held as double, so whole
 * numbers are exact only up to 2^53.
 */
#include "framework/core/save/SaveValue.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "framework/core/JsonHelper.h"

using namespace Engine;

namespace QMFramework {

// Defined here because SaveValue is still incomplete where the header declares this class.
SaveObject::SaveObject() = default;

SaveObject::SaveObject(std::initializer_list<std::pair<SaveKey, SaveValue>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void SaveObject::Set(const SaveKey& key, SaveValue value) {
    // A new key gets the index of the entry about to be appended, and a known key keeps its own.
    // Setting A, B and then A again leaves the order A, B, with the new value under A.
    const auto [position, isNew] = _positions.try_emplace(key.text, _items.size());
    if (isNew) _items.emplace_back(key.text, SaveValue());

    // The value carries its key so that Reject can name it in a warning.
    value._key = key.text;
    _items[position->second].second = std::move(value);
}

// The reference points into the vector, so a later Set that adds a key can invalidate it.
const SaveValue& SaveObject::operator[](const SaveKey& key) const {
    const auto position = _positions.find(key.text);
    return position != _positions.end() ? _items[position->second].second : Global<SaveValue>();
}

// Returns a copy, so a temporary may serve as the default. A present value of the wrong kind is
// returned as it is.
SaveValue SaveObject::Get(const SaveKey& key, const SaveValue& defaultValue) const {
    const SaveValue& value = (*this)[key];
    return value.Exists() ? value : defaultValue;
}

std::vector<SaveObject::Entry>::const_iterator SaveObject::begin() const {
    return _items.begin();
}

std::vector<SaveObject::Entry>::const_iterator SaveObject::end() const {
    return _items.end();
}

std::string SaveObject::ToJsonString() const {
    return SaveValue(*this).ToString();
}

void SaveObject::FromJsonString(std::string_view text) {
    const Json json = JsonHelper::ObjectFromJson(text);
    // Other JSON, such as an array, leaves the present entries untouched.
    if (json.IsObject()) *this = SaveValue::FromJson(json).AsObject();
}

SaveArray::SaveArray() = default;

SaveArray::SaveArray(std::initializer_list<SaveValue> items) : _items(items) {}

void SaveArray::Add(SaveValue value) {
    _items.push_back(std::move(value));
}

const SaveValue& SaveArray::operator[](int index) const {
    // A negative index turns into a huge unsigned one, so at() throws for it too.
    return _items.at(static_cast<std::size_t>(index));
}

int SaveArray::Count() const {
    return static_cast<int>(_items.size());
}

std::vector<SaveValue>::const_iterator SaveArray::begin() const {
    return _items.begin();
}

std::vector<SaveValue>::const_iterator SaveArray::end() const {
    return _items.end();
}

std::string SaveArray::ToJsonString() const {
    return SaveValue(*this).ToString();
}

SaveValue SaveValue::Instantiate(SaveValueType type) {
    // The literal's type picks the constructor: "" makes a text node, 0 a number and false a flag.
    switch (type) {
        case SaveValueType::Object: return SaveObject();
        case SaveValueType::Array: return SaveArray();
        case SaveValueType::String: return "";
        case SaveValueType::Number: return 0;
        case SaveValueType::Bool: return false;
        default: return {};
    }
}

template <class Node>
const Node& SaveValue::As(std::string_view expectation) const {
    if (const Node* node = std::get_if<Node>(&_node)) return *node;

    Reject(expectation);
    return Global<Node>();
}

int SaveValue::AsInt() const {
    return Math::ToInt(AsDouble());
}

std::int64_t SaveValue::AsInt64() const {
    return Math::ToInt64(AsDouble());
}

float SaveValue::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Converting a double beyond the range of float is undefined, so 1e300 is first cut to the
    // largest float.
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

double SaveValue::AsDouble() const {
    const double number = As<SaveNumber>("expected a number").Value;
    if (!std::isnan(number)) return number;

    // NaN becomes 0 here, so the int and float conversions built on this method never meet it.
    Reject("not a number");
    return 0;
}

bool SaveValue::AsBool() const {
    return As<SaveBool>("expected a flag").Value;
}

const std::string& SaveValue::AsString() const {
    return As<SaveString>("expected a text").Value;
}

const SaveObject& SaveValue::AsObject() const {
    return As<SaveObject>("expected an object");
}

const SaveArray& SaveValue::AsArray() const {
    return As<SaveArray>("expected an array");
}

void SaveValue::Reject(std::string_view reason) const {
    // Absence is an ordinary case for a loader, so it is not logged.
    if (!Exists()) return;
    Log::Warning("The saved {} {:?} takes its default: {}", EnumName(GetSaveValueType()), _key, reason);
}

std::string SaveValue::ToString() const {
    switch (GetSaveValueType()) {
        case SaveValueType::Object:
        case SaveValueType::Array: return JsonHelper::ToJson(ToJson());
        // Only this form trims the text; AsString and ToJson give it whole.
        case SaveValueType::String: return std::string(Strings::Trim(AsString()));
        case SaveValueType::Number: return FormatNumber(AsDouble());
        case SaveValueType::Bool: return AsBool() ? "1" : "0";
        default: return {};
    }
}

Json SaveValue::ToJson() const {
    switch (GetSaveValueType()) {
        case SaveValueType::Object: {
            Json::Members members;
            for (const auto& [key, value] : AsObject()) members.emplace_back(key, value.ToJson());
            return members;
        }
        case SaveValueType::Array: {
            Json::Array items;
            for (const SaveValue& item : AsArray()) items.push_back(item.ToJson());
            return items;
        }
        case SaveValueType::String: return AsString();
        // Whole numbers go out as integers: 5.0 gives 5, while 2.5 truncates to 2, fails the
        // comparison and stays 2.5.
        case SaveValueType::Number: return static_cast<double>(AsInt64()) == AsDouble() ? Json(AsInt64()) : AsDouble();
        case SaveValueType::Bool: return AsBool();
        default: return {};
    }
}

SaveValue SaveValue::FromJson(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    if (json.IsArray()) {
        SaveArray array;
        for (const Json& item : json.Items()) array.Add(FromJson(item));
        return array;
    }
    if (json.IsObject()) {
        SaveObject object;
        for (const auto& [key, value] : json.Entries()) object.Set(key, FromJson(value));
        return object;
    }
    return {};
}

}  // namespace QMFramework
