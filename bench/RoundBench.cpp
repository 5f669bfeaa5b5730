#include <fmt/format.h>

#include <sstream>

#include "Bench.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"

namespace {

void PlayRound(int players) {
    constexpr int Seconds = 300;
    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    Engine::Scene::LoadNow("Splash");
    driver.RunLine(fmt::format("match {} {}", players, Seconds));

    const double cost = Bench::CpuMilliseconds([] { Bench::Simulate(Seconds); });
    Bench::Report(fmt::format("a second of a round of {} on the dock", players), cost / Seconds, "ms");
    Bench::Report("memory at the most", Bench::PeakMebibytes(), "MiB");
}

}  // namespace

BENCHMARK(RoundOf8) {
    PlayRound(8);
}

BENCHMARK(RoundOf32) {
    PlayRound(32);
}
