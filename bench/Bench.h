#pragma once

#include <functional>
#include <string_view>

/// Defines a benchmark. Each runs in a process of its own, with the real content and the test content.
#define BENCHMARK(Name)                                                          \
    static void Name();                                                          \
    [[maybe_unused]] static const bool added##Name = Bench::Add(#Name, &(Name)); \
    static void Name()

namespace Bench {

bool Add(const char* name, void (*run)());

/// Prints one figure. A figure that has a target in the table of `Targets.cpp` is also shown in that table.
void Report(std::string_view what, double value, std::string_view unit);

/// Whether the benchmarks run briefly, only to show that each still runs: `--brief`. Their figures then mean nothing.
bool IsBrief();
/// `count`, or `least` when brief.
int Count(int count, int least = 1);
/// `seconds`, or at most `Brief` seconds when brief.
double Span(double seconds);
constexpr double Brief = 1;

/// The processor time of one call, on all threads, in milliseconds.
double CpuMilliseconds(const std::function<void()>& work);
/// The median of a number of runs, or of `Count(runs)`.
double MedianCpuMilliseconds(int runs, const std::function<void()>& work);
/// The processor time that the calling thread has had so far.
double MainThreadMilliseconds();
/// The most memory that the process has held so far.
double PeakMebibytes();
/// The memory that the process holds now.
double ResidentMebibytes();

/// Runs frames at 60 a second, for `Span(seconds)`.
void Simulate(double seconds);

/// What a figure should be, and where the table shows it.
struct Target {
    std::string_view benchmark, figure;
    std::string_view row;
    double limit;
    bool atMost = true;  ///< Otherwise at least.
};
std::span<const Target> Targets();

}  // namespace Bench
