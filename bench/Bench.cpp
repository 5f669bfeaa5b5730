/*
 * Runs the registered benchmarks one after another, each in a forked child, and compares their
 * figures with the targets. Benchmarks register themselves during static initialization, and main
 * picks from them by name. A child inherits the settings that main made before the fork, but can't
 * write back to its parent's memory, so figures with targets return through a file that the parent
 * reads at the end. The clocks, memory readings and frame loop that benchmarks use are here too.
 */
#include "Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <set>

#include "engine/Frame.h"
#include "engine/content/Content.h"
#include "engine/core/Global.h"
#include "platform/Home.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

struct Benchmarks {
    // Sorted by name, which is therefore the order of running, whatever the order of registration.
    std::map<std::string, void (*)()> byName;
    std::string running;
    bool brief = false;
    /// Where the benchmarks' processes leave the figures that have targets, a line of index and value each.
    fs::path figures;
};

// Returns whether the child exited with 0. An error in its log or death by a signal makes this
// false.
bool RunInOwnProcess(void (*run)()) {
    // Named before the fork, so that parent and child agree on the folder and the parent can
    // remove it.
    const fs::path home = fs::temp_directory_path() / fmt::format("kestrava-bench-{}", getpid());
    // Text still buffered here would be copied into the child and printed twice.
    std::fflush(stdout);
    if (fork() == 0) {
        Platform::Home::Set(home);
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level >= Log::Level::Warning) fmt::print(stderr, "{}\n", text);
        });
        Guarded(nullptr, run);
        // _exit doesn't flush stdio, so without this the child's last lines could be lost.
        std::fflush(stdout);
        _exit(Log::ErrorCount() == 0 ? 0 : 1);
    }

    // Stays 1 if the fork failed and there is no child to wait for, which then counts as a
    // failure.
    int status = 1;
    wait(&status);
    fs::remove_all(home);
    return status == 0;
}

bool HasTarget(std::string_view benchmark) {
    return std::ranges::any_of(Bench::Targets(),
                               [&](const Bench::Target& target) { return target.benchmark == benchmark; });
}

/// The table of the targets whose benchmarks ran, with the figures they reached.
void PrintTargets(const std::set<std::string>& ran) {
    std::map<std::size_t, double> reached;
    std::ifstream figures(Global<Benchmarks>().figures);
    std::size_t index = 0;
    double value = 0;
    while (figures >> index >> value) reached[index] = value;

    const std::span<const Bench::Target> targets = Bench::Targets();
    bool header = false;
    for (index = 0; index < targets.size(); ++index) {
        const Bench::Target& target = targets[index];
        if (!ran.contains(std::string(target.benchmark))) continue;
        if (!std::exchange(header, true)) fmt::print("\nTargets\n");

        const auto found = reached.find(index);
        const std::string limit = fmt::format("{} {}", target.atMost ? "at most" : "at least", target.limit);
        // The benchmark ran but never reported this figure, for instance because it failed first.
        if (found == reached.end()) {
            fmt::print("  {:<64}{:>10} {:<18}not measured\n", target.row, "", limit);
            continue;
        }
        // A figure equal to the limit holds. The unrounded value is compared: at most 2 is missed
        // by 2.0004, though the table shows 2.000.
        const bool holds = target.atMost ? found->second <= target.limit : found->second >= target.limit;
        fmt::print("  {:<64}{:>10.3f} {:<18}{}\n", target.row, found->second, limit, holds ? "holds" : "MISSED");
    }
}

}  // namespace

bool Bench::Add(const char* name, void (*run)()) {
    // The first benchmark of a name is kept; a second is not added and gives false.
    return Global<Benchmarks>().byName.emplace(name, run).second;
}

void Bench::Report(std::string_view what, double value, std::string_view unit) {
    fmt::print("  {:<72}{:>10.3f} {}\n", what, value, unit);

    const Benchmarks& benchmarks = Global<Benchmarks>();
    const std::span<const Target> targets = Targets();
    // The loop goes on after a match, since one figure may serve several targets.
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (targets[index].benchmark != benchmarks.running || targets[index].figure != what) continue;
        std::ofstream(benchmarks.figures, std::ios::app) << fmt::format("{} {}\n", index, value);
    }
}

double Bench::CpuMilliseconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    // Time spent asleep or waiting adds nothing, while threads working in parallel add up, so this
    // can be less or more than the time on the wall.
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

bool Bench::IsBrief() {
    return Global<Benchmarks>().brief;
}

int Bench::Count(int count, int least) {
    // Brevity can lower the count but never raise it: Count(20, 2) gives 2 when brief, Count(1, 2)
    // still 1.
    return IsBrief() ? std::min(count, least) : count;
}

double Bench::Span(double seconds) {
    return IsBrief() ? std::min(seconds, Brief) : seconds;
}

double Bench::MedianCpuMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = Count(runs); run > 0; --run) times.push_back(CpuMilliseconds(work));
    std::ranges::sort(times);
    // An even number of runs gives the upper of the two middle times. With no runs, at() throws.
    return times.at(times.size() / 2);
}

double Bench::MainThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Bench::PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Bench::ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    // The second field of statm counts pages: 25600 pages of 4096 bytes are 100 MiB.
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Bench::Simulate(double seconds) {
    // Rounded to whole frames: 0.05 s gives 3 frames, and less than half a frame's time gives
    // none.
    for (int frame = Math::RoundToInt(Span(seconds) * 60); frame > 0; --frame) RunFrame(1.0 / 60);
}

/// Runs the benchmarks whose names contain the argument, or all. With `--targets` it runs those that have targets. With
/// `--brief` first, each runs only for a moment, to show that it still works. `--list` names them all.
int main(int argc, char** argv) {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    Content::AddRoot(programFolder / "content");
    Content::AddRoot(programFolder / "test-content");

    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Benchmarks& benchmarks = Global<Benchmarks>();
    benchmarks.brief = !arguments.empty() && arguments.front() == "--brief";
    if (benchmarks.brief) arguments.erase(arguments.begin());
    const std::string_view filter = arguments.empty() ? "" : arguments.front();
    if (filter == "--list") {
        for (const auto& [name, run] : benchmarks.byName) fmt::print("{}\n", name);
        return 0;
    }
    const bool onlyTargets = filter == "--targets";
    benchmarks.figures = fs::temp_directory_path() / fmt::format("kestrava-bench-{}.figures", getpid());

    bool sound = true;
    std::set<std::string> ran;
    for (const auto& [name, run] : benchmarks.byName) {
        // The match is a case-sensitive substring, so "Dock" also picks WideDockAtQuality0 and
        // QueriesOnTheDock.
        if (onlyTargets ? !HasTarget(name) : name.find(filter) == std::string::npos) continue;

        fmt::print("{}\n", name);
        benchmarks.running = name;
        // A failure doesn't stop the benchmarks after it, but makes the exit status 1. A missed
        // target doesn't affect the status.
        sound &= RunInOwnProcess(run);
        ran.insert(name);
    }
    PrintTargets(ran);
    fs::remove(benchmarks.figures);
    return sound ? 0 : 1;
}
