#include "Bench.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "engine/Frame.h"
#include "engine/content/Content.h"
#include "engine/core/Global.h"
#include "platform/Home.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

struct Benchmarks {
    std::map<std::string, void (*)()> byName;
};

bool RunInOwnProcess(void (*run)()) {
    const fs::path home = fs::temp_directory_path() / fmt::format("kestrava-bench-{}", getpid());
    std::fflush(stdout);
    if (fork() == 0) {
        Platform::Home::Set(home);
        Log::SetSink([](Log::Level level, std::string_view text) {
            if (level != Log::Level::Info) fmt::print(stderr, "{}\n", text);
        });
        Guarded(nullptr, run);
        std::fflush(stdout);
        _exit(Log::ErrorCount() == 0 ? 0 : 1);
    }

    int status = 1;
    wait(&status);
    fs::remove_all(home);
    return status == 0;
}

}  // namespace

bool Bench::Add(const char* name, void (*run)()) {
    return Global<Benchmarks>().byName.emplace(name, run).second;
}

void Bench::Report(std::string_view what, double value, std::string_view unit) {
    fmt::print("  {:<72}{:>10.3f} {}\n", what, value, unit);
}

double Bench::CpuMilliseconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

double Bench::MedianCpuMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(CpuMilliseconds(work));
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

double Bench::PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Bench::Simulate(double seconds) {
    for (int frame = Math::RoundToInt(seconds * 60); frame > 0; --frame) RunFrame(1.0 / 60);
}

/// Runs the benchmarks whose names contain the argument, or all.
int main(int argc, char** argv) {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    Content::AddRoot(programFolder / "content");
    Content::AddRoot(programFolder / "test-content");

    bool sound = true;
    for (const auto& [name, run] : Global<Benchmarks>().byName) {
        if (argc > 1 && name.find(argv[1]) == std::string::npos) continue;

        fmt::print("{}\n", name);
        sound &= RunInOwnProcess(run);
    }
    return sound ? 0 : 1;
}
