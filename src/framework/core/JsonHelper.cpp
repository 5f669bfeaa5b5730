/*
 * Parses in one place, where a JsonError becomes null, and derives the list and the dictionary
 * from that value's Items and Entries.
 */
#include "framework/core/JsonHelper.h"

using namespace Engine;

namespace QMFramework::JsonHelper {

Json ObjectFromJson(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

Json::Array ListFromJson(std::string_view text) {
    return ObjectFromJson(text).Items();
}

Json DictionaryFromJson(std::string_view text) {
    return ObjectFromJson(text).Entries();
}

}  // namespace QMFramework::JsonHelper
