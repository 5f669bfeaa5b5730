#include "engine/Frame.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Application.h"
#include "engine/animation/Performer.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Overlay.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIRect.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/content/Content.h"
#include "engine/core/Mailbox.h"
#include "engine/input/InputEvents.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SequenceRun.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

/// Under a cover game time stands, while the scale that the game has set is kept for later.
void AdvanceClocks(double realSeconds) {
    const float scale = Time::Scale();
    if (Application::UpdateCover()) Time::SetScale(0);
    Time::BeginFrame(realSeconds);
    Time::SetScale(scale);
}

void BeginFrame(double realSeconds) {
    AdvanceClocks(realSeconds);
    Input::BeginFrame();
    Pointers::Dispatch();
    SceneLoad::Advance();
    Mailbox::Deliver();
    Input::PublishButtons();
}

void RunFixedStep(World& world) {
    Input::BeginFixedStep();
    world.Run(World::Hook::FixedStep);
    Physics::Step();
    SequenceRun::ResumeAll(SequenceRun::Phase::AfterFixedStep);
}

void Simulate(World& world) {
    world.Run(World::Hook::Frame);
    SequenceRun::ResumeAll(SequenceRun::Phase::AfterFrameHooks);
    Pool::Update();
    Tween::AdvanceAll();
    Performer::AdvanceAll();
    world.Run(World::Hook::LateFrame);
}

void Present(World& world) {
    const Physics::SmoothPoses betweenSteps;
    UIRect::SettleAll();
    Overlay::Clear();
    world.Run(World::Hook::Overlay);
    Renderer::DrawFrame();
}

/// Once the old scene is gone, so are the sprites that its screens showed and the models that it drew, unless the new
/// scene's first frame has used them too, and the templates expanded to build it. The C library keeps what is freed
/// for later use, and the renderer asks it to keep much: that is a level's worth, which goes back to the system here
/// rather than let the process grow with each level it has shown.
void HandBackAfterSwap() {
    static std::uint64_t handedBackAt = 0;
    if (std::exchange(handedBackAt, Scene::SwapCount()) == Scene::SwapCount()) return;

    Sprite::ForgetUnshown();
    Model::ForgetUnused();
    Content::ForgetWorkings();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void EndFrame(World& world) {
    SequenceRun::ResumeAll(SequenceRun::Phase::EndOfFrame);
    world.Sweep();
    HandBackAfterSwap();
    UIRect::SettleAll();
}

}  // namespace

void RunFrame(double realSeconds) {
    if (Application::IsHalted()) return Time::AddRealTime(realSeconds);

    World& world = World::Get();
    BeginFrame(realSeconds);
    while (Time::NextFixedStep()) RunFixedStep(world);
    Simulate(world);
    Present(world);
    EndFrame(world);
    Audio::Update(realSeconds);
}

}  // namespace Engine
