#include "engine/Frame.h"

#include "engine/core/Mailbox.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SequenceRun.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

void BeginFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    SceneLoad::Advance();
    Mailbox::Deliver();
}

void RunFixedStep(World& world) {
    world.Run(World::Hook::FixedStep);
    SequenceRun::ResumeAll(SequenceRun::Phase::AfterFixedStep);
}

void Simulate(World& world) {
    world.Run(World::Hook::Frame);
    SequenceRun::ResumeAll(SequenceRun::Phase::AfterFrameHooks);
    Pool::Update();
    world.Run(World::Hook::LateFrame);
}

void Present(World& world) {
    world.Run(World::Hook::Overlay);
}

void EndFrame(World& world) {
    SequenceRun::ResumeAll(SequenceRun::Phase::EndOfFrame);
    world.Sweep();
}

}  // namespace

void RunFrame(double realSeconds) {
    World& world = World::Get();
    BeginFrame(realSeconds);
    while (Time::NextFixedStep()) RunFixedStep(world);
    Simulate(world);
    Present(world);
    EndFrame(world);
}

}  // namespace Engine
