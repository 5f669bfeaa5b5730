#pragma once

#include "engine/content/Reader.h"

// The content folder's own helpers for its files. Others use Content.h.
namespace Engine::Content {

/// Whether the file exists. A path that climbs out of the content folder never does.
bool Exists(std::string_view path);
Json ReadJson(const std::string& path);

/// Sets `path` inside `target`, where "a.b" is the key "b" of the object under "a" and "a.2" an entry of a list.
void SetNested(Json& target, std::string_view path, const Reader& value);

/// Marks a file as being expanded, and fails when it turns out to extend or place itself.
class Expansion {
public:
    Expansion(const std::string& path, const Reader& referrer);
    Expansion(const Expansion&) = delete;
    ~Expansion();
};

}  // namespace Engine::Content
