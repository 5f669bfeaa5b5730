#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// What all tests share. Each runs in a process of its own (see `RunEachAlone`), with the real content and
/// tests/content over it, and fails if it logs an error that no `LogCapture` takes.
namespace Testing {

void RunFrames(int count = 1, double framesPerSecond = 60);
void RunSeconds(double seconds, double framesPerSecond = 60);
/// Runs frames until the condition holds. Returns false if it still does not after `limit` seconds.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30);

/// A template from JSON text.
Engine::Object& MakeTemplate(std::string json);
/// An instance of a template given as JSON text.
Engine::Object& Spawn(std::string json, Engine::Object* parent = nullptr);

/// The part of `root` at a path such as "Battles/Value": the descendant Value of the descendant Battles. A missing part
/// throws, which fails the test.
Engine::Object& PartOf(const Engine::Object& root, std::string_view path);
/// The text of the label at that path.
std::string TextOf(const Engine::Object& root, std::string_view path);

/// An empty folder that is removed after the test.
const std::filesystem::path& TempFolder();

/// Takes everything logged while it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> debugs, infos, warnings, errors;

private:
    Engine::Log::Sink _previous;
};

}  // namespace Testing

namespace glm {
void PrintTo(const vec2& value, std::ostream* out);
void PrintTo(const vec3& value, std::ostream* out);
}  // namespace glm

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}
