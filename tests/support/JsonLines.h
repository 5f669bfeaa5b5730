#pragma once

#include <fstream>

#include "engine/core/Json.h"
#include "platform/Home.h"

namespace Testing {

/// The lines of a file that a local provider keeps in the services folder, such as "analytics.jsonl".
inline Engine::Json::Array ServiceLines(std::string_view name) {
    Engine::Json::Array lines;
    std::ifstream file(Platform::Home::ServicesFolder() / name);
    for (std::string line; std::getline(file, line);) lines.push_back(Engine::Json::Parse(line));
    return lines;
}

}  // namespace Testing
