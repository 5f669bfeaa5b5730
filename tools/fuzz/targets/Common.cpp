#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "engine/content/Content.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "framework/app/App.h"
#include "platform/Home.h"

using namespace Engine;

namespace Fuzz {

void Prepare() {
    const std::filesystem::path programFolder = Platform::Home::ProgramFolder();
    Content::AddRoot(programFolder / "built-content");
    Content::AddRoot(programFolder / "content");

    // Saves are written for every input: memory takes them faster than a disk.
    static std::string home =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    home += "/kestrava-fuzz-XXXXXX";
    if (!mkdtemp(home.data())) std::abort();
    Platform::Home::Set(home);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });

    setenv("LC_ALL", "C", 1);
    Calendar::SetTimeZone("UTC");
    Calendar::Set(DateTime(2024, 6, 12, 12));
    // What comes from outside is refused with a warning; an error logged is a fault of the game's, which the fuzzer
    // keeps as it keeps a crash.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        std::fprintf(stderr, "logged an error: %.*s\n", static_cast<int>(line.size()), line.data());
        std::abort();
    });
}

void Check(bool condition, std::string_view promise) {
    if (condition) return;

    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

void CheckTheGameSaves() {
    QMFramework::SaveObject root;
    QMFramework::SaveDocument document;
    QMFramework::App::Instance()->Save(root, document);
    try {
        QMFramework::SaveDocument::FormRawBytes(QMFramework::SaveDocument(root).ToRawBytes());
    } catch (const std::runtime_error&) {
        Check(false, "the game's save reads back");
    }
}

std::uint8_t Bytes::Next() {
    if (_rest.empty()) return 0;

    const std::uint8_t byte = _rest.front();
    _rest = _rest.subspan(1);
    return byte;
}

std::string Bytes::Rest() {
    std::string text(_rest.begin(), _rest.end());
    _rest = {};
    return text;
}

}  // namespace Fuzz
