/*
 * Steps the engine frame by frame, builds objects from inline JSON and reads parts and texts back
 * out of them. The waits come down to `RunFrames`, and `TextOf` to `PartOf`. A template counter
 * and one temporary folder last as long as the process, while the log sink changes hands with each
 * `LogCapture`.
 */
#include "support/Testing.h"

#include <cstdlib>
#include <ranges>

#include "engine/Frame.h"
#include "engine/canvas/Label.h"
#include "engine/content/Content.h"

using namespace Engine;

namespace Testing {

void RunFrames(int count, double framesPerSecond) {
    for (int frame = 0; frame < count; ++frame) RunFrame(1 / framesPerSecond);
}

void RunSeconds(double seconds, double framesPerSecond) {
    RunFrames(Math::RoundToInt(seconds * framesPerSecond), framesPerSecond);
}

// The condition is tested before the first frame, so one that already holds runs none, and it is
// tested again after the last frame before the limit is looked at.
bool RunUntil(const std::function<bool()>& condition, double limit) {
    for (const double end = Time::Real() + limit; !condition(); RunFrames()) {
        if (Time::Real() >= end) return false;
    }
    return true;
}

Object& PartOf(const Object& root, std::string_view path) {
    Object* part = nullptr;
    for (const auto name : std::views::split(path, '/')) {
        const Object& from = part ? *Ref(part) : root;
        part = from.FindDescendant(std::string_view(name.begin(), name.end()));
    }
    return *Ref(part);
}

std::string TextOf(const Object& root, std::string_view path) {
    return PartOf(root, path).Require<Label>().Text();
}

Object& MakeTemplate(std::string json) {
    static int made = 0;
    const std::string name = fmt::format("Inline{}", ++made);
    Content::AddFile(fmt::format("templates/{}.json", name), std::move(json));
    return Content::Template(name);
}

Object& Spawn(std::string json, Object* parent) {
    return Instantiate(MakeTemplate(std::move(json)), parent);
}

// A static destructor removes the folder at a normal exit. A child of `Launch` leaves by `_exit`,
// which skips destructors, so the folder is still there for the parent.
const std::filesystem::path& TempFolder() {
    struct Folder {
        std::filesystem::path path;

        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder{[] {
        std::string pattern = std::filesystem::temp_directory_path() / "kestrava-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return pattern;
    }()};
    return folder.path;
}

// The sink points at this object, so captures that overlap must end in the reverse order of their
// creation.
LogCapture::LogCapture()
    : _previous(Log::SetSink([this](Log::Level level, std::string_view text) {
          using enum Log::Level;
          (level == Error ? errors : level == Warning ? warnings : level == Info ? infos : debugs).emplace_back(text);
      })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

}  // namespace Testing

void glm::PrintTo(const vec2& value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void glm::PrintTo(const vec3& value, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", value.x, value.y, value.z);
}
