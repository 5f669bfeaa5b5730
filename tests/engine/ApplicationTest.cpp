/*
 * Checks how losing focus, a covering object and closing reach the components and the clock.
 * LifeWitness counts frames and coroutine steps in its own fields and writes the other callbacks
 * to the shared list `told`, so that a test can compare their order across objects.
 */
#include "engine/Application.h"

#include "engine/input/InputEvents.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

std::vector<std::string> told;

class LifeWitness : public Component {
public:
    int frames = 0, resumes = 0;

    void OnAppPause(bool paused) override { told.push_back(paused ? "pause" : "resume"); }
    void OnAppQuit() override { told.push_back("quit"); }

private:
    void OnCreate() override { Start(Count()); }
    void OnFrame() override { ++frames; }
    void OnDestroy() override { told.push_back("destroy"); }

    Sequence Count() {
        // Counted on resuming, so starting the coroutine adds nothing.
        for (;; ++resumes) co_await NextFrame();
    }
};

}  // namespace

TEST(Application, LosingFocusPausesAndLetsGoOfKeys) {
    const auto& witness = Object::Create("Game").Add<LifeWitness>();
    Input::Inject(Input::KeyChange{Key::W, true});
    RunFrames();
    Application::SetFocused(false);
    RunSeconds(2);
    EXPECT_EQ(witness.frames, 1);
    EXPECT_GT(Time::Real(), 2);

    Application::SetFocused(true);
    RunFrames();
    // No event has released W, so the axis is 0 only because losing focus let go of it.
    EXPECT_EQ(Input::AxisValue("Vertical"), 0);
    EXPECT_THAT(told, ElementsAre("pause", "resume"));
}

TEST(Application, OnlyTheCoverRunsWhileItIsUp) {
    const auto& game = Object::Create("Game").Add<LifeWitness>();
    auto& advert = Object::Create("Advert").Add<LifeWitness>();
    Application::PauseUnder(advert.Owner());
    RunFrames(10);
    EXPECT_EQ(game.frames + game.resumes, 0);
    // 10 calls of OnFrame and 10 resumptions of the coroutine.
    EXPECT_EQ(advert.frames + advert.resumes, 20);
    EXPECT_EQ(Time::Now(), 0);

    Destroy(advert.Owner());
    RunFrames(2);
    EXPECT_EQ(game.frames, 1);
    EXPECT_THAT(told, ElementsAre("pause", "pause", "destroy", "resume"));
}

TEST(Application, ClosingAsksTheShellAndQuitHooksPrecedeDestruction) {
    auto& shell = Object::Create("Shell").Add<LifeWitness>();
    shell.Owner().KeepAcrossScenes();
    Object::Create("Game").Add<LifeWitness>();
    Application::OnCloseRequested().Subscribe(&shell, [] { told.push_back("asked"); });
    Application::RequestClose();
    EXPECT_FALSE(Application::IsQuitting());

    Application::ShutDown();
    // Both objects, the kept one too, hear of quitting before either is destroyed.
    EXPECT_THAT(told, ElementsAre("asked", "quit", "quit", "destroy", "destroy"));
}
