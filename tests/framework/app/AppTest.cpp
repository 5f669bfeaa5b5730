/*
 * Takes the app shell through launches, saves, restarts and level loading, and checks both its
 * live state and the bytes on disk. Settings are changed through App or written straight into a
 * save before booting, then frames run until the shell has written or loaded. Two generations
 * matter throughout: the current save and the .bkp beside it, which holds the one before. Scene
 * flow is checked as a list of events in the order they came.
 */
#include <fstream>

#include "engine/content/Localization.h"
#include "engine/render/Quality.h"
#include "framework/audio/Music.h"
#include "framework/core/save/CustomPrefs.h"
#include "match/modes/SceneInfo.h"
#include "platform/Device.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"
#include "platform/Home.h"
#include "support/Boot.h"

using namespace Engine;
using namespace Platform;
using namespace QMFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

std::filesystem::path SaveFile(std::string_view suffix = "") {
    return Home::DataFolder() / fmt::format("savegame.bin{}", suffix);
}

void WriteSettings(const SaveObject& ints) {
    // App::SaveFilePath() has no extension, unlike SaveFile(), which names the finished file.
    // Calling this twice leaves the first settings as the backup.
    ASSERT_TRUE(SaveDocument(SaveObject{{"CustomPrefs", SaveObject{{"Int", ints}}}})
                    .Save(App::SaveFilePath(), App::DefaultSaveGameKey()));
}

/// Notes the shell's scene-flow events.
struct FlowLog : Tracked {
    FlowLog() {
        App::Progress.Subscribe(this, [this](float value) { events.push_back(fmt::to_string(value)); });
        // The scene's name is taken at the moment of the event, which shows whether the event came
        // before or after the switch.
        App::MenuLoaded.Subscribe(this, [this] { events.push_back("menu in " + Scene::Name()); });
        App::LevelLoaded.Subscribe(this, [this] { events.push_back("level in " + Scene::Name()); });
    }

    std::vector<std::string> events;
};

}  // namespace

TEST(App, AFirstLaunchGoesFromTheSplashToTheMenuOnce) {
    const FlowLog flow;
    Scene::LoadNow("Splash");
    RunSeconds(0.9);
    EXPECT_FALSE(App::IsVaild());

    RunSeconds(35);
    EXPECT_EQ(Scene::Name(), "Menu");
    EXPECT_EQ(App::State(), AppState::Menus);
    EXPECT_TRUE(App::FirstSession());
    // The menu is reported while Splash is still the current scene.
    EXPECT_THAT(flow.events, ElementsAre("0", "1", "menu in Splash"));
}

TEST(App, AFirstStartToTheMenuLogsNothingThatNeedsNoOne) {
    const LogCapture log;
    BootToMenu();
    RunSeconds(5);
    EXPECT_THAT(log.infos, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    // What goes on is still there for whoever looks into it.
    EXPECT_THAT(log.debugs, testing::Contains(StartsWith("Mediation:")));
}

TEST(App, ChangesAreWrittenOnceAndIdlingWritesNothing) {
    BootToMenu();
    RunSeconds(5);
    const int version = App::DataVersion();
    const std::string before = Disk::Read(SaveFile());

    App::SetSensitivity(0.5f);
    App::SetAutoFire(false);
    RunUntilSaved();
    // Two changes made before the same write raise the version by one, not two.
    EXPECT_EQ(App::DataVersion(), version + 1);
    EXPECT_EQ(SavedRoot()["CustomPrefs"]["Float"]["Sensitivity"].AsFloat(), 0.5f);

    // Setting the value it already has, suspending and resuming must not cause a write.
    App::SetSensitivity(0.5f);
    Application::SetSuspended(true);
    Application::SetSuspended(false);
    RunSeconds(60);
    EXPECT_EQ(App::DataVersion(), version + 1);
    // The backup still equals the save from before the changes. A second write would have moved
    // the changed save into its place.
    EXPECT_EQ(Disk::Read(SaveFile(".bkp")), before);
}

TEST(App, SettingsAndTheUserSurviveARestart) {
    Launch([] {
        EXPECT_EQ(BootApp().UserId(), Device::UniqueId());
        BootApp().SetUserId("someone");
        App::SetMusicEnable(false);
        App::SetAudioEnabled(false);
        App::SetAssistTarget(false);
        App::SetAutoPickupWeapon(true);
        App::SetQualityLevel(0);
        App::SetTargetFrameRate(30);
        RunUntilSaved();
        // No fixed step follows this change, so it is not saved, and the next launch finds auto
        // fire still on.
        App::SetAutoFire(false);
    });

    EXPECT_EQ(BootApp().UserId(), "someone");
    EXPECT_FALSE(App::FirstSession());
    EXPECT_EQ(App::DataVersion(), 1);
    EXPECT_TRUE(Music::Mute());
    EXPECT_FALSE(App::AudioEnabled() || App::AssistTarget());
    EXPECT_TRUE(App::AutoPickupWeapon());
    EXPECT_EQ(Quality::Level(), 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(App::AutoFire()) << "the process ended before the next fixed step";
}

TEST(App, ClosingTheWindowSavesWithoutAVersionStep) {
    BootApp();
    RunUntilSaved();
    const int version = App::DataVersion();
    // This goes past App's setters, so nothing marks the save as changed. Closing must write it
    // all the same, and leave the version alone.
    CustomPrefs::SetInt("Unmarked", 7);

    Application::RequestClose();
    EXPECT_TRUE(Application::IsQuitting());
    Application::ShutDown();
    EXPECT_EQ(SavedRoot()["CustomPrefs"]["Int"]["Unmarked"].AsInt(), 7);
    EXPECT_EQ(App::DataVersion(), version);
}

TEST(App, OddStoredSettingsAreTamed) {
    WriteSettings({{"QualityLevel", 99}, {"AutoPickupWeapon", 2}});
    // The locale has to be set before booting for it to have a say in the language.
    setenv("LC_ALL", "de_DE", 1);
    Content::AddFile("texts/German/common.json", "{}");
    BootApp();
    EXPECT_EQ(App::QualityLevel(), 3);
    // A stored 2 does not count as on.
    EXPECT_FALSE(App::AutoPickupWeapon());
    EXPECT_EQ(Localization::Language(), "English") << "the template does not list German";
}

TEST(App, ADamagedSaveGivesThePreviousGenerationAndNeverANewGame) {
    WriteSettings({{"TargetFrameRate", 30}});
    // The second write turns the save with 30 into the backup, so 45 means that the current file
    // was read and 30 that the backup was.
    WriteSettings({{"TargetFrameRate", 45}});
    const std::string good = Disk::Read(SaveFile());
    const auto loadedRate = [](const std::string& bytes) {
        // The stream is a temporary, so the file is closed and complete before the next line reads
        // it.
        std::ofstream(SaveFile(), std::ios::binary) << bytes;
        const auto document = App::GetDocumentFromPath(App::SaveFilePath());
        return document ? document->Root["CustomPrefs"]["Int"]["TargetFrameRate"].AsInt() : -1;
    };

    EXPECT_EQ(loadedRate(good), 45);
    for (std::size_t index = 0; index < good.size(); ++index) {
        EXPECT_EQ(loadedRate(good.substr(0, index)), 30) << "cut at " << index;
        // The masks flip the lowest bit, the highest and all eight, so every byte of the save is
        // tried with small and large damage.
        for (const int mask : {0x01, 0x80, 0xFF}) {
            std::string flipped = good;
            flipped[index] ^= mask;
            EXPECT_EQ(loadedRate(flipped), 30) << "flipped at " << index;
        }
    }

    // The last flipped copy is still in place, so this boot has to fall back to the backup as
    // well.
    BootApp();
    EXPECT_FALSE(App::FirstSession());
    EXPECT_EQ(App::TargetFrameRate(), 30);
}

TEST(App, AFailedWriteIsLoggedAndMadeOnceItCanBe) {
    BootApp();
    RunUntilSaved();
    const int version = App::DataVersion();
    const std::filesystem::path data = Home::DataFolder(), aside = TempFolder() / "aside";
    // Mode bits do not stop root, but a file in the folder's place does.
    std::filesystem::rename(data, aside);
    Disk::Write(data, "");
    {
        const LogCapture log;
        App::SetSensitivity(0.25f);
        RunUntilSaved();
        EXPECT_THAT(log.errors, testing::Contains(StartsWith("Error writing savegame:")));
        EXPECT_EQ(App::DataVersion(), version);
    }

    // The file must go first, since a folder cannot be renamed onto a file.
    std::filesystem::remove(data);
    std::filesystem::rename(aside, data);
    EXPECT_TRUE(RunUntil([] { return SavedRoot()["CustomPrefs"]["Float"]["Sensitivity"].AsFloat() == 0.25f; }, 70))
        << "tried again after a pause";
    EXPECT_EQ(App::DataVersion(), version + 1);
}

TEST(App, ACloudCopyIsAppliedWholeOrNotAtAll) {
    App& app = BootApp();
    // The long text makes the copy large enough for a cut at 200 bytes to lose part of it. What
    // comes before the cut must not be applied either.
    const SaveObject root{{"CustomPrefs", SaveObject{{"Int", SaveObject{{"Aim", 0}}}}},
                          {"Later", std::string(300, 'x')}};
    const std::string copy = root.ToBase64String();

    const LogCapture log;
    EXPECT_FALSE(app.LoadCloudCopy(""));
    EXPECT_FALSE(app.LoadCloudCopy("not Base64!"));
    EXPECT_FALSE(app.LoadCloudCopy(Encoding::ToBase64(Encoding::FromBase64(copy).substr(0, 200))));
    EXPECT_EQ(log.warnings.size(), 2u);
    EXPECT_FALSE(CustomPrefs::HasKey("Aim"));

    EXPECT_TRUE(app.LoadCloudCopy(copy));
    // The default of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(CustomPrefs::GetInt("Aim", 1), 0);
    EXPECT_TRUE(App::AssistTarget());
}

TEST(App, ALevelWaitsForItsActivation) {
    Content::AddFile("scenes/Loading.json", R"({"children": []})");
    BootToMenu();
    // Made after the boot, so that the menu's own events are not in the list.
    const FlowLog flow;
    const SceneInfo map{.SceneName = "test/Empty"};
    App::SetSelectedScene(&map);
    App::LoadingLevel();
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Loading"; }));

    App::LoadingLevelScene();
    RunSeconds(5);
    // The level counts as loaded while Loading is still shown. State and scene change only after
    // ActivateScene and a frame.
    EXPECT_THAT(flow.events, ElementsAre("0", "1", "level in Loading"));
    EXPECT_EQ(App::State(), AppState::Menus);
    EXPECT_EQ(Scene::Name(), "Loading");

    App::ActivateScene();
    RunFrames();
    EXPECT_EQ(App::State(), AppState::Level);
    EXPECT_EQ(Scene::Name(), "test/Empty");
}

TEST(App, AMissingLevelIsNeverReportedAsLoaded) {
    BootApp();
    const FlowLog flow;
    const LogCapture log;
    App::LoadingLevelScene();
    const SceneInfo map{.SceneName = "Nowhere"};
    App::SetSelectedScene(&map);
    App::LoadingLevelScene();
    RunFrames(5);
    EXPECT_EQ(log.errors.size(), 2u);
    // Both attempts log an error, the first with no scene selected and the second with a name that
    // has no scene, but just one gets as far as reporting progress.
    EXPECT_THAT(flow.events, ElementsAre("0"));
}
