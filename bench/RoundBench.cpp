#include <fmt/format.h>

#include <ranges>
#include <sstream>

#include "Bench.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int Seconds = 300;
constexpr std::array Seeds{1, 2, 3, 4, 5};

/// The processor time of a simulated second, as the median over rounds of the given seeds. Each seed plays the same
/// round every time, so that a change shows in the figure rather than in the luck of the fight.
double MedianSecondOfARound(Drive::Driver& driver, int players) {
    std::vector<double> costs;
    for (const int seed : Seeds | std::views::take(Bench::Count(Seeds.size()))) {
        Engine::Random::Seed(seed);
        driver.RunLine(fmt::format("match {} {}", players, Seconds));
        costs.push_back(Bench::CpuMilliseconds([] { Bench::Simulate(Seconds); }) / Bench::Span(Seconds));
    }
    std::ranges::sort(costs);
    Bench::Report(fmt::format("  the fastest and the slowest of {} seeds", costs.size()), costs.front(), "ms");
    Bench::Report("", costs.back(), "ms");
    return costs[costs.size() / 2];
}

}  // namespace

BENCHMARK(RoundsOnTheDock) {
    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    Engine::Scene::LoadNow("Splash");

    const double eight = MedianSecondOfARound(driver, 8);
    Bench::Report("a second of a round of 8, no picture", eight, "ms");
    Bench::Report("memory at the most", Bench::PeakMebibytes(), "MiB");

    const double thirtyTwo = MedianSecondOfARound(driver, 32);
    Bench::Report("a second of a round of 32", thirtyTwo, "ms");
    Bench::Report("the round of 32 over that of 8", thirtyTwo / eight, "times");
}
