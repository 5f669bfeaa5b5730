#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "Bench.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "match/mission/GameManager.h"
#include "match/modes/AIManager.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/MultiPlayerGameData.h"
#include "progression/profile/ProfileData.h"

using namespace Engine;
using QMFramework::App;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The real game from its first scene, driven as `kestrava-drive` drives it.
struct Game {
    explicit Game(bool render) : driver(answers, {.render = render}) {
        Random::Seed(1);
        Scene::LoadNow("Splash");
    }

    std::ostringstream answers;
    Drive::Driver driver;
};

/// The levels in the order of the table: the team maps, then the campaign's regions. A brief run takes one of each.
std::vector<std::string> LevelCommands() {
    std::vector<std::string> commands;
    const auto maps = static_cast<int>(MultiPlayerGameData::Instance()->AllScenes.size());
    for (int map = 0; map < Bench::Count(maps); ++map) commands.push_back(fmt::format("match 8 300 {}", map));
    for (int region = 0; region < Bench::Count(App::User().Regions().Count()); ++region) {
        commands.push_back(fmt::format("mission {} 1", region));
    }
    return commands;
}

/// As the round's own way home does it.
void LeaveToMenu() {
    if (GameRuntime::IsMultiplayer) GameManagerMultiPlayer::Instance()->Leave();
    if (GameManager* mission = GameManager::Instance()) mission->LoadHomeScreen();
}

/// What the program has taken from the C library and not given back.
double HeapMebibytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

std::string Ordinal(int number) {
    const int lastTwo = number % 100, last = number % 10;
    const char* suffix = lastTwo / 10 == 1 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return fmt::format("{}{}", number, suffix);
}

int KillsSoFar() {
    int kills = 0;
    for (const BotsStats& bot : AIManager::Instance()->BotsStatistics) kills += bot.Kills;
    return kills;
}

/// A round of 8 on the first map, with the player fighting through the autopilot, drawn at 1280x720 or another size:
/// soldiers, shots, blasts, decals and the HUD.
void Firefight(int quality, Vec2 screen = {1280, 720}, double warmup = 15, double measured = 40) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Game game(true);
    App::SetQualityLevel(quality);
    game.driver.RunLine("match 8 300");
    game.driver.RunLine("autopilot on");
    game.driver.Wait(Bench::Span(warmup));
    game.driver.TakeStats();

    const int killsBefore = KillsSoFar();
    const double mainThreadBefore = Bench::MainThreadMilliseconds();
    const double cpu = Bench::CpuMilliseconds([&] { game.driver.Wait(Bench::Span(measured)); });
    const double mainThread = Bench::MainThreadMilliseconds() - mainThreadBefore;
    const Json stats = game.driver.TakeStats();
    const double median = stats["frame_ms_p50"].AsDouble(), worst = stats["frame_ms_p99"].AsDouble();
    const double frames = stats["frames"].AsDouble();

    Bench::Report(fmt::format("kills in the {} s measured", Bench::Span(measured)), KillsSoFar() - killsBefore, "");
    Bench::Report("the median frame", median, "ms");
    Bench::Report("the 99th percentile frame", worst, "ms");
    Bench::Report("a frame, on all threads", cpu / frames, "ms CPU");
    Bench::Report("a frame, on the main thread", mainThread / frames, "ms CPU");
    Bench::Report("draw calls", Renderer::LastWorkload().drawCalls, "");
    Bench::Report("frames a second", 1000 / median, "");
    Bench::Report("the 99th percentile frame over the median", worst / median, "times");
    Bench::Report("memory at the most", Bench::PeakMebibytes(), "MiB");
}

/// Starts `kestrava-drive` on a home and returns the seconds until the first frame of its first scene is drawn, which
/// is when it answers the script's first line.
double SecondsToTheFirstPicture(const fs::path& home) {
    const fs::path drive = fs::read_symlink("/proc/self/exe").parent_path() / "kestrava-drive";
    int script[2], answers[2];
    if (pipe(script) != 0 || pipe(answers) != 0) throw std::runtime_error("no pipe");

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(script[0], STDIN_FILENO);
        dup2(answers[1], STDOUT_FILENO);
        // Its log says nothing here; a fault shows in its exit status.
        if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        for (const int end : {script[0], script[1], answers[0], answers[1]}) close(end);
        execl(drive.c_str(), drive.c_str(), "--render", "--home", home.c_str(), nullptr);
        _exit(127);
    }
    close(script[0]);
    close(answers[1]);
    constexpr std::string_view Lines = "wait 0.01\nstats\n";
    if (write(script[1], Lines.data(), Lines.size()) != static_cast<ssize_t>(Lines.size())) {
        throw std::runtime_error("the driver took no script");
    }
    close(script[1]);

    char first = 0;
    const bool answered = read(answers[0], &first, 1) == 1;
    const double seconds = Seconds(Clock::now() - start);
    for (char rest[256]; read(answers[0], rest, sizeof rest) > 0;) {
    }
    close(answers[0]);
    int status = 1;
    waitpid(child, &status, 0);
    if (!answered || status != 0) throw std::runtime_error("kestrava-drive did not draw its first scene");
    return seconds;
}

}  // namespace

BENCHMARK(FirefightAtQuality1) {
    Firefight(1);
}

BENCHMARK(FirefightAtQuality2) {
    Firefight(2);
}

/// The same on a wide screen, more briefly, at each quality.
void WideFirefight(int quality) {
    Firefight(quality, {2560, 1080}, 10, 20);
}

BENCHMARK(WideFirefightAtQuality0) {
    WideFirefight(0);
}

BENCHMARK(WideFirefightAtQuality1) {
    WideFirefight(1);
}

BENCHMARK(WideFirefightAtQuality2) {
    WideFirefight(2);
}

BENCHMARK(WideFirefightAtQuality3) {
    WideFirefight(3);
}

/// The game started anew: the first time on a new home, then on the home it has made.
BENCHMARK(StartingTheGame) {
    const fs::path home = fs::temp_directory_path() / fmt::format("kestrava-bench-start-{}", getpid());
    fs::remove_all(home);
    Bench::Report("the first start, to the splash", SecondsToTheFirstPicture(home), "s");
    std::vector<double> starts;
    while (std::ssize(starts) < Bench::Count(7)) starts.push_back(SecondsToTheFirstPicture(home));
    fs::remove_all(home);
    Bench::Report("process start to the splash", Median(starts), "s");
}

/// Each level as the game enters it, drawn: the frame that builds the scene while the loading screen holds it, and the
/// frame that swaps it in and draws its first picture. The screen's own waits are left out.
BENCHMARK(LoadingTheLevels) {
    Game game(true);
    struct Watch : Tracked {
        Clock::time_point frameStart = Clock::now();
        bool building = false, swapping = false;
        double seconds = 0;
    } watch;
    game.driver.OnStep.Subscribe(&watch, [&] {
        const Clock::time_point now = Clock::now();
        if (std::exchange(watch.building, false) || std::exchange(watch.swapping, false)) {
            watch.seconds += Seconds(now - watch.frameStart);
        }
        watch.frameStart = now;
    });
    App::LevelLoaded.Subscribe(&watch, [&] { watch.building = true; });
    Scene::OnLoaded().Subscribe(&watch, [&] { watch.swapping = App::State() == QMFramework::AppState::Level; });

    double slowest = 0;
    for (const std::string& command : LevelCommands()) {
        watch.seconds = 0;
        game.driver.RunLine(command);
        game.driver.Step();
        Bench::Report(fmt::format("{} ({})", command, Scene::Name()), watch.seconds, "s");
        slowest = std::max(slowest, watch.seconds);
    }
    Bench::Report("the slowest level", slowest, "s");
}

/// Matches on each map and missions in each region, in turn, each played for a while and left for the menu. The first
/// and last second of each and the first in the menu are drawn, so that the renderer has made and let go of what the
/// level showed: the start shows the player's own view, which the end may not, as the player may be down by then. The
/// memory is read in the menu after each.
BENCHMARK(TwentyRoundsInOneProcess) {
    constexpr int Rounds = 20;
    constexpr double Played = 20, Drawn = 1;
    const int rounds = Bench::Count(Rounds, 2);
    const double played = std::max(Bench::Span(Played), 2 * Drawn);
    Game game(false);
    const std::vector<std::string> levels = LevelCommands();
    std::vector<double> memory, heap;
    for (int round = 0; round < rounds; ++round) {
        const std::string& level = levels[round % levels.size()];
        game.driver.RunLine(level);
        game.driver.RunLine("autopilot on");
        Renderer::SetAlwaysDrawing(true);
        game.driver.Wait(Drawn);
        Renderer::SetAlwaysDrawing(false);
        game.driver.Wait(played - 2 * Drawn);
        Renderer::SetAlwaysDrawing(true);
        game.driver.Wait(Drawn);
        game.driver.RunLine("autopilot off");
        LeaveToMenu();
        if (!game.driver.WaitUntil([] { return Scene::Name() == "Menu"; }, 30))
            throw std::runtime_error("the round did not end");
        game.driver.Wait(Drawn);
        Renderer::SetAlwaysDrawing(false);
        // The driver keeps each frame's time until asked; that is the benchmark's memory, not the game's.
        game.driver.TakeStats();
        memory.push_back(Bench::ResidentMebibytes());
        heap.push_back(HeapMebibytes());
        Bench::Report(
            fmt::format("memory after the {} ({}); the heap in use {:.1f} MiB", Ordinal(round + 1), level, heap.back()),
            memory.back(), "MiB");
    }
    // A brief run plays too few rounds to compare.
    if (rounds < Rounds) return;
    Bench::Report("memory after the last over that after the third", memory.back() / memory[2], "times");
    Bench::Report("memory after the last over that after the sixth, when each level has been played",
                  memory.back() / memory[5], "times");
    Bench::Report("the heap in use after the last over that after the third", heap.back() / heap[2], "times");
}
