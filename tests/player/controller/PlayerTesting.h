#pragma once

#include "engine/input/InputEvents.h"
#include "player/controller/FPController.h"
#include "player/controller/FPHealth.h"
#include "support/Boot.h"

/// The real player, in the real shell, on the firing range or a map.
class PlayerOnFoot : public testing::Test {
protected:
    void SetUp() override { Testing::BootApp(); }

    /// Starts over with a new player on this spot of the floor, and lets it settle.
    void Enter(Engine::Vec3 feet, float yaw = 0, std::string_view place = "test/RangeGrounds") {
        using namespace Engine;
        player = &StartOver("player/Player", feet, Math::Euler(0, yaw, 0), place);
        controller = player->Find<Trivex::FPController>();
        health = player->Find<Trivex::FPHealth>();
        // A weapon that can be aimed has its own say in the field of view.
        if (!armed) player->FindDescendant("Ranger")->SetActive(false);
        Run(0.5);
    }

    /// An empty scene with this place in it and a new body of the template on it, with no key or button held.
    static Engine::Object& StartOver(std::string_view body, Engine::Vec3 feet, Engine::Quat rotation = {},
                                     std::string_view place = "test/RangeGrounds") {
        using namespace Engine;
        Input::Inject(Input::ReleaseAll{});
        Scene::LoadNow("test/Empty");
        Instantiate(Content::Template(place));
        return Instantiate(Content::Template(body), feet, rotation);
    }

    void Run(double seconds) const { Testing::RunSeconds(seconds, framesPerSecond); }
    static void Hold(Engine::Key key, bool down = true) { Engine::Input::Inject(Engine::Input::KeyChange{key, down}); }
    /// Down and up within one frame.
    static void Tap(Engine::Key key) {
        Hold(key);
        Hold(key, false);
    }
    /// Degrees to the right and up, with the mouse.
    void Look(float right, float up) const {
        const float degreesPerPixel = 0.06f * 2 * QMFramework::App::Sensitivity();
        Engine::Input::Inject(Engine::Input::MouseMotion{{}, Engine::Vec2(right, up) / degreesPerPixel});
        Testing::RunFrames();
    }

    Engine::Vec3 Feet() const {
        const Engine::CapsuleController& capsule = *controller->GetCharacterController();
        return player->Position() + Engine::Axis::Down * (capsule.Height() / 2 + capsule.skinWidth);
    }
    Engine::Object& Eye() const { return controller->GetFPCamera()->Owner(); }
    /// The ground covered in the next half second, in metres a second.
    float MeasureSpeed() const {
        const Engine::Vec3 start = Feet();
        Run(0.5);
        return Engine::Math::Distance(start, Feet()) * 2;
    }

    bool armed = false;
    double framesPerSecond = 60;
    Engine::Ref<Engine::Object> player;
    Engine::Ref<Trivex::FPController> controller;
    Engine::Ref<Trivex::FPHealth> health;
};
