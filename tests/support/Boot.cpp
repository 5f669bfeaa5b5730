/*
 * Boots the game, plays driver scripts, waits for a save and reads it back from disk, on behalf of
 * tests that need the whole game running.
 */
#include "support/Boot.h"

#include <sstream>

#include "drive/Driver.h"
#include "platform/Disk.h"

using namespace Engine;
using namespace QMFramework;

App& Testing::BootApp() {
    return *App::Instance();
}

void Testing::BootToMenu() {
    Scene::LoadNow("Splash");
    // Waits with a limit of 60, so a boot that never reaches the menu fails instead of hanging.
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Menu"; }, 60));
}

void Testing::Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream out;
    EXPECT_TRUE(Drive::Driver(out, {}).RunScript(lines, out)) << out.str();
}

void Testing::RunUntilSaved() {
    RunSeconds(2 * Time::FixedDelta);
}

SaveValue Testing::SavedRoot() {
    const std::filesystem::path file = App::SaveFilePath() += ".bin";
    // A missing file is read as empty text. Whatever does not load as a document gives an empty
    // value.
    std::stringstream stream(Platform::Disk::Exists(file) ? Platform::Disk::Read(file) : "");
    const std::optional<SaveDocument> document = SaveDocument::LoadFromBinary(stream, App::DefaultSaveGameKey());
    return document ? SaveValue(document->Root) : SaveValue();
}
