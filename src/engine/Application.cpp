/*
 * Keeps focus, suspension, cover and quitting in one global state and derives the pause from the
 * first three. Whatever may change the pause ends in UpdatePause, which tells audio, input and
 * components only when the result differs from the stored one. The frame loop asks IsHalted before
 * it starts a frame and calls UpdateCover early in it.
 */
#include "engine/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/World.h"

namespace Engine::Application {
namespace {

constexpr int DefaultFrameRate = 60;

struct Life {
    Event<> onCloseRequested;
    Ref<Object> cover;
    int frameRate = DefaultFrameRate;
    bool focused = true;
    bool suspended = false;
    bool runsInBackground = false;
    bool paused = false;
    bool quitting = false;
};

Life& State() {
    return Global<Life>();
}

void UpdatePause() {
    const bool paused = IsHalted() || State().cover;
    if (std::exchange(State().paused, paused) == paused) return;

    Audio::SetSuspended(paused);
    // Keys and buttons held now may be let go unseen during the pause, and would otherwise stay
    // down after it.
    if (paused) Input::Inject(Input::ReleaseAll{});
    World::Get().TellAll([paused](Component& component) { component.OnAppPause(paused); });
}

}  // namespace

void Quit() {
    State().quitting = true;
}

bool IsQuitting() {
    return State().quitting;
}

Event<>& OnCloseRequested() {
    return State().onCloseRequested;
}

bool IsPaused() {
    return State().paused;
}

bool IsFocused() {
    return State().focused;
}

void SetRunsInBackground(bool runs) {
    State().runsInBackground = runs;
    UpdatePause();
}

void SetTargetFrameRate(int rate) {
    State().frameRate = rate > 0 ? rate : DefaultFrameRate;
}

int TargetFrameRate() {
    return State().frameRate;
}

void PauseUnder(Object& cover) {
    State().cover = &cover;
    UpdatePause();
}

bool IsCovered(const Object& object) {
    const Object* cover = State().cover;
    return cover && !object.IsWithin(*cover);
}

void SetFocused(bool focused) {
    if (std::exchange(State().focused, focused) == focused) return;

    if (!focused) Input::Inject(Input::ReleaseAll{});
    World::Get().TellAll([focused](Component& component) { component.OnAppFocus(focused); });
    // Components thus hear of the focus before they hear of the pause that it causes.
    UpdatePause();
}

void SetSuspended(bool suspended) {
    State().suspended = suspended;
    UpdatePause();
}

void RequestClose() {
    if (!OnCloseRequested().HasSubscribers()) return Quit();
    OnCloseRequested().Raise();
}

void ShutDown() {
    // Set first, so that the quit hooks already see IsQuitting as true.
    Quit();
    World& world = World::Get();
    world.TellAll([](Component& component) { component.OnAppQuit(); });
    world.ClearAll();
    world.Sweep();
}

bool IsHalted() {
    // Running in the background makes up for lost focus but not for suspension. A cover pauses
    // without halting, as its own objects need frames.
    return State().suspended || (!State().focused && !State().runsInBackground);
}

bool UpdateCover() {
    Ref<Object>& cover = State().cover;
    if (cover && !cover->IsActiveInScene()) cover = nullptr;
    UpdatePause();
    return cover != nullptr;
}

}  // namespace Engine::Application
