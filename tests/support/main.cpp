/*
 * Prepares the process for its tests: content roots, a home in the temporary folder, a fixed
 * locale and a fixed clock. None of it happens when `RunEachAlone` returns a status, which then
 * ends the run.
 */
#include "engine/content/Content.h"
#include "engine/core/Calendar.h"
#include "platform/Home.h"
#include "support/Alone.h"
#include "support/Testing.h"

using namespace Engine;

int main(int argc, char** argv) {
    if (const std::optional<int> status = Testing::RunEachAlone(argc, argv)) return *status;
    testing::InitGoogleMock(&argc, argv);

    const std::filesystem::path programFolder = Platform::Home::ProgramFolder();
    Content::AddRoot(programFolder / "built-content");
    Content::AddRoot(programFolder / "content");
    Content::AddRoot(programFolder / "test-content");
    Platform::Home::Set(Testing::TempFolder() / "home");
    // No test may depend on when or where it runs.
    setenv("LC_ALL", "C", 1);
    Calendar::SetTimeZone("UTC");
    Calendar::Set(DateTime(2024, 6, 12, 12));
    // `LogCapture` replaces this sink while it lives, which is how a test may expect an error
    // without failing.
    Log::SetSink([](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) ADD_FAILURE() << "logged error: " << text;
        if (level == Log::Level::Warning) std::cerr << "warning: " << text << '\n';
    });
    return RUN_ALL_TESTS();
}
