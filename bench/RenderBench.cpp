/*
 * Measures drawing the dock with eight soldiers at a given quality and screen size. The camera
 * visits a fixed set of viewpoints, the soldiers are lined up anew before it at each, and the same
 * frame is drawn repeatedly. Results are summed over the viewpoints and reported as averages. Wall
 * time is taken from the fastest frame and processor time from the median one, while the main
 * thread's time is a mean.
 */
#include <fmt/format.h>

#include <chrono>

#include "Bench.h"
#include "engine/Frame.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {

struct Viewpoint {
    Vec3 position;
    // In degrees, about the vertical axis.
    float bearing;
};

/// At eye level, down each of the dock's lanes and across them.
constexpr Viewpoint Viewpoints[] = {{{2.5f, 1.7f, -26}, 0},  {{17, 1.7f, -7}, -10},   {{-13.5f, 1.7f, -19}, 10},
                                    {{12.5f, 1.7f, 0}, -90}, {{3, 1.7f, 19.3f}, 190}, {{0, 4.5f, 0}, 140}};
constexpr int FramesPerViewpoint = 15;

/// Stands the camera there, with all the soldiers from 4 to 25 m before it.
void Arrange(const Viewpoint& viewpoint, std::span<Object* const> soldiers) {
    Object& camera = Camera::Main()->Owner();
    // The camera has to be placed first, as the soldiers' places are worked out in its space.
    camera.SetPose(viewpoint.position, Math::Euler(0, viewpoint.bearing, 0));
    float distance = 1, side = 1;
    for (Object* soldier : soldiers) {
        // Soldiers alternate between the sides: the first stands at -1.5 across and 4 ahead, the
        // second at 1.5 and 7, the eighth at 1.5 and 25.
        soldier->SetPosition(Math::Flat(camera.PointToWorld({(side = -side) * 1.5f, 0, distance += 3})));
    }
}

void DrawDock(int quality, int width = 1280, int height = 720) {
    Screen::SetSize(width, height);
    Quality::SetLevel(quality);
    Renderer::SetAlwaysDrawing(true);
    Scene::LoadNow("test/Dock");
    std::vector<Object*> soldiers;
    while (soldiers.size() < 8) soldiers.push_back(&Instantiate(Content::Template("characters/SoldierBlue")));
    // Timed once and apart from the rest, since the first frame also bears the work that is done
    // just once.
    Bench::Report("the first picture", Bench::CpuMilliseconds([] { RunFrame(1.0 / 60); }), "ms CPU");

    double fastest = 0, allThreads = 0, mainThread = 0, drawCalls = 0, triangles = 0;
    for (const Viewpoint& viewpoint : Viewpoints) {
        Arrange(viewpoint, soldiers);
        // Three frames pass untimed, so that the jump to a new viewpoint doesn't weigh on the
        // measurement.
        Bench::Simulate(0.05);
        // The fastest frame is the one that other processes disturbed least.
        std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
        const double mainThreadBefore = Bench::MainThreadMilliseconds();
        allThreads += Bench::MedianCpuMilliseconds(FramesPerViewpoint, [&] {
            const auto start = std::chrono::steady_clock::now();
            RunFrame(1.0 / 60);
            // The clock's difference has a duration type of its own, so min needs the common type
            // spelled out.
            best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
        });
        // One difference spans all the viewpoint's frames, hence the division by their number.
        mainThread += (Bench::MainThreadMilliseconds() - mainThreadBefore) / FramesPerViewpoint;
        fastest += best.count();
        // Describes the last frame drawn, which stands for the viewpoint, as nothing is rearranged
        // between its frames.
        drawCalls += Renderer::LastWorkload().drawCalls;
        triangles += Renderer::LastWorkload().triangles;
    }

    // A double, so that the divisions below keep their fractions.
    constexpr double Count = std::size(Viewpoints);
    Bench::Report(fmt::format("a frame at {}x{}, undisturbed", width, height), fastest / Count, "ms");
    Bench::Report("a frame, on all threads", allThreads / Count, "ms CPU");
    Bench::Report("a frame, on the main thread", mainThread / Count, "ms CPU");
    Bench::Report("draw calls", drawCalls / Count, "");
    Bench::Report("triangles", triangles / Count, "");
    // The peak covers loading as well. It belongs to this quality and size alone, because each
    // benchmark has its own process.
    Bench::Report("peak memory", Bench::PeakMebibytes(), "MiB");
}

}  // namespace

BENCHMARK(DockAtQuality0) {
    DrawDock(0);
}

BENCHMARK(DockAtQuality1) {
    DrawDock(1);
}

BENCHMARK(DockAtQuality2) {
    DrawDock(2);
}

BENCHMARK(DockAtQuality3) {
    DrawDock(3);
}

/// A wide screen, as a phone of 21:9 or a desktop monitor has.
BENCHMARK(WideDockAtQuality0) {
    // Three times the pixels of 1280x720: 2,764,800 against 921,600.
    DrawDock(0, 2560, 1080);
}

BENCHMARK(WideDockAtQuality1) {
    DrawDock(1, 2560, 1080);
}

BENCHMARK(WideDockAtQuality2) {
    DrawDock(2, 2560, 1080);
}

BENCHMARK(WideDockAtQuality3) {
    DrawDock(3, 2560, 1080);
}
