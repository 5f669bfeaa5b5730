#pragma once

#include <functional>

#include "engine/content/Reader.h"

namespace Engine {

/// The object that a path names, seen from the object being read. Each step is "." or "..", or the nearest object of
/// that name; the first step also looks below each ancestor in turn. "@name" is a template.
Object& ResolvePath(const Reader& in, std::string_view path);

/// The nearest match below the object being read, else below its parent, and so on; or null.
Object* FindAround(const Reader& in, const std::function<bool(const Object&)>& match);

}  // namespace Engine
