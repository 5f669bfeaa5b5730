#include "engine/sdl/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/EventPump.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double LongestIdleSeconds = 0.5;

Clock::duration FrameLength() {
    return Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
}

}  // namespace

void RunUntilQuit() {
    EventPump pump;
    Clock::time_point lastFrame = Clock::now(), due = lastFrame;
    for (pump.Run(); !Application::IsQuitting(); pump.Run()) {
        const Clock::time_point now = Clock::now();
        RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

        // Counting from when the frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
        if (!Application::IsHalted()) continue;

        // No frames run, but the window may be uncovered or resized.
        EventPump::WaitForEvent(LongestIdleSeconds);
        Renderer::DrawFrame();
    }
    Application::ShutDown();
}

}  // namespace Engine
