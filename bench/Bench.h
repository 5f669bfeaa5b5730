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

/// Prints one figure.
void Report(std::string_view what, double value, std::string_view unit);

/// The processor time of one call, on all threads, in milliseconds.
double CpuMilliseconds(const std::function<void()>& work);
double MedianCpuMilliseconds(int runs, const std::function<void()>& work);
/// The most memory that the process has held so far.
double PeakMebibytes();

/// Runs frames at 60 a second.
void Simulate(double seconds);

}  // namespace Bench
