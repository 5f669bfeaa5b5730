#pragma once

#include "engine/core/Json.h"

/// JSON from outside the game. Text that is malformed or of another kind gives an empty result, never an exception.
namespace QMFramework::JsonHelper {

inline std::string ToJson(const Engine::Json& value) {
    return value.Dump();
}

/// Any value, or null.
Engine::Json ObjectFromJson(std::string_view text);
Engine::Json::Array ListFromJson(std::string_view text);
/// Always an object.
Engine::Json DictionaryFromJson(std::string_view text);

}  // namespace QMFramework::JsonHelper
