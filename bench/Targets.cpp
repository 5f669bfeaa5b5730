/*
 * Lists the goals for the benchmark figures and hands them out as a span. The first two strings of
 * a row are a benchmark's name and the label under which it reports a figure, as RoundsOnTheDock
 * does, so a rename has to be made in both places. The rows that end in false are the frame rates,
 * where more is better; the other figures are better when smaller.
 */
#include "Bench.h"

namespace {

/// The figures that the game must reach on the software rasteriser, one line of the table each.
constexpr Bench::Target All[] = {
    {"RoundsOnTheDock", "a second of a round of 8, no picture", "round of 8, 300 s, no picture: CPU a second, ms", 5},
    {"RoundsOnTheDock", "memory at the most", "round of 8: memory at the most, MiB", 80},
    {"RoundsOnTheDock", "the round of 32 over that of 8", "round of 32 over that of 8, times", 4.2},
    {"FirefightAtQuality1", "frames a second", "firefight at 1280x720, quality 1: frames a second", 60, false},
    {"FirefightAtQuality1", "the 99th percentile frame over the median", "  its 99th percentile over the median", 2},
    {"FirefightAtQuality1", "memory at the most", "  its memory at the most, MiB", 240},
    {"FirefightAtQuality2", "frames a second", "firefight at 1280x720, quality 2: frames a second", 30, false},
    {"FirefightAtQuality2", "the 99th percentile frame over the median", "  its 99th percentile over the median", 2},
    {"FirefightAtQuality2", "memory at the most", "  its memory at the most, MiB", 240},
    {"WideFirefightAtQuality2", "frames a second", "firefight at 2560x1080, quality 2: frames a second", 30, false},
    {"StartingTheGame", "process start to the splash", "process start to the splash, s", 0.5},
    {"LoadingTheLevels", "the slowest level", "loading a level, the slowest, s", 1},
    {"TwentyRoundsInOneProcess", "memory after the last over that after the third",
     "20 matches and missions: memory after the last over the third", 1.05},
};

}  // namespace

// The array lives as long as the program, so a caller may keep the span.
std::span<const Bench::Target> Bench::Targets() {
    return All;
}
