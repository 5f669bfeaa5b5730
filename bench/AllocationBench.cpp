/*
 * Counts calls to the C library's allocation functions by replacing them with wrappers that add to
 * one process-wide counter and pass the call on to glibc. The benchmark warms up a seeded round,
 * reads the counter before and after each further frame, and reports how the counts are spread.
 * Under the address sanitizer there are no wrappers and no count, so the benchmark prints a notice
 * and ends.
 */
#include <fmt/format.h>

#include <atomic>
#include <sstream>

#include "Bench.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

// Every allocation of the process, C libraries' too, goes through these. The sanitizers bring their own.
#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Zero before any constructor runs, so allocations made during static initialization are counted
// too.
std::atomic<std::uint64_t> allocations;
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    // Relaxed order is enough: threads share just the sum, and no other data is ordered by it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}
}

std::optional<std::uint64_t> Bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}
#else
std::optional<std::uint64_t> Bench::Allocations() {
    return std::nullopt;
}
#endif

namespace {

constexpr int Rate = 60;
constexpr double Warming = 60, Counted = 60;

/// A frame of its own, so that a profiler can be told to look at these alone.
[[gnu::noinline]] std::uint64_t AllocationsInAFrame() {
    // The dereference relies on the benchmark having checked that there is a count.
    const std::uint64_t before = *Bench::Allocations();
    Bench::Simulate(1.0 / Rate);
    return *Bench::Allocations() - before;
}

}  // namespace

BENCHMARK(AllocationsInARound) {
    if (!Bench::Allocations()) return fmt::print("  the sanitizers count allocations themselves\n");

    std::ostringstream answers;
    Drive::Driver driver(answers, {});
    Engine::Scene::LoadNow("Splash");
    Engine::Random::Seed(1);
    driver.RunLine("match 8 300");
    Bench::Simulate(Warming);

    std::vector<std::uint64_t> counts;
    // 60 s at 60 frames a second make 3600 counts. Each is appended after its frame has been
    // measured, so the vector's own growth stays out of them.
    for (int frame = 0; frame < Counted * Rate; ++frame) counts.push_back(AllocationsInAFrame());
    std::ranges::sort(counts);
    const auto quiet = std::ranges::count(counts, 0u);
    Bench::Report("frames of a round of 8 that allocate nothing", 100.0 * static_cast<double>(quiet) / counts.size(),
                  "%");
    Bench::Report("allocations in the median frame", static_cast<double>(counts[counts.size() / 2]), "");
    // Of 3600 sorted counts this is index 3240, so a tenth of the frames allocated at least this
    // much.
    Bench::Report("in the 90th percentile frame", static_cast<double>(counts[counts.size() * 9 / 10]), "");
    Bench::Report("in the busiest frame", static_cast<double>(counts.back()), "");
}
