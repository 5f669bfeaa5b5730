/*
 * Checks that broken content leads to a screen that names the faulty file and the spot in it. Each
 * test registers its own settings, scenes and sprites through Content::AddFile, then starts the
 * game as Launch does and runs frames until the fault screen is up. The files must be added before
 * LoadFirstScene, which starts from settings/start.json.
 */
#include "framework/ui/FaultScreen.h"

#include "Launch.h"
#include "engine/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

namespace {

/// The fault screen that is up, after checking that it names the fault.
Object& ShownFault(std::string_view file, std::string_view place) {
    Object* screen = Scene::FindNamed("FaultScreen");
    EXPECT_NE(screen, nullptr) << "the scene is " << Scene::Name();
    EXPECT_THAT(TextOf(*screen, "Fault"), AllOf(HasSubstr(file), HasSubstr(place)));
    return *screen;
}

}  // namespace

TEST(FaultScreen, AFaultyFileAtStartIsShownWithAWayToQuit) {
    Content::AddFile("settings/start.json", R"({"firstScene": "test/Broken"})");
    // The template named here is not added by the test, so the fault lies at the first child's
    // "from".
    Content::AddFile("scenes/test/Broken.json", R"({"children": [{"from": "Nothing"}]})");
    LogCapture log;
    Launch::LoadFirstScene();
    RunFrames(2);

    // Quitting is tested through the button itself, because it is the way out that a player is
    // left with.
    Object& screen = ShownFault("scenes/test/Broken.json", "children[0].from");
    PartOf(screen, "Quit").Require<Button>().Click();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(FaultScreen, ASceneThatFailsLaterTakesThePlaceOfTheOldOne) {
    Content::AddFile("settings/start.json", R"({"firstScene": "test/Waiting"})");
    Content::AddFile("scenes/test/Waiting.json", R"({"children": [{"name": "Spinner"}]})");
    Content::AddFile("scenes/test/Next.json", R"({"children": [{"components": {"UIImage": {"sprite": "test/Cut"}}}]})");
    // The closing svg tag is left out on purpose. The screen has to name this sprite and not the
    // scene that uses it.
    Content::AddFile("sprites/test/Cut.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/>)");
    LogCapture log;
    Launch::LoadFirstScene();
    Scene::Load("test/Next");
    RunFrames(2);

    ShownFault("sprites/test/Cut.svg", "cut short");
    EXPECT_EQ(Scene::FindNamed("Spinner"), nullptr);
}
