#pragma once

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/Testing.h"

/// Building blocks for the tests of physics and navigation.
namespace Playground {

using Engine::Vec3;

/// An object with these components, written as the inside of a "components" table.
Engine::Object& Place(std::string_view components, Vec3 position, Vec3 rotation = {},
                      std::string_view layer = "Default");
Engine::Object& Block(Vec3 center, Vec3 size, Vec3 rotation = {});
/// Rises towards +Z.
Engine::Object& Ramp(Vec3 center, Vec3 size);
/// Its top is at height 0.
Engine::Object& Floor(float width = 60);

/// Counts what the physics tells its object.
struct Witness : Engine::Component {
    int entered = 0, stayed = 0, left = 0;
    Engine::Ref<Engine::Collider> other;
    Vec3 point{0}, normal{0};
    std::function<void()> onEnter;

    void OnTriggerEnter(Engine::Collider& collider) override;
    void OnTriggerStay(Engine::Collider&) override { ++stayed; }
    void OnTriggerExit(Engine::Collider&) override { ++left; }
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision&) override { ++stayed; }
    void OnCollisionExit(const Engine::Collision&) override { ++left; }
};

/// A character that moves as the player does: in fixed steps, pressed to the ground, and falling at twice gravity.
struct Runner : Engine::Component {
    static constexpr float Height = 1.8f, Radius = 0.35f;

    static Runner& At(Vec3 feet);

    Engine::CapsuleController& Capsule() const { return Require<Engine::CapsuleController>(); }
    Vec3 Feet() const;

    Vec3 velocity{0};  ///< Set its X and Z to steer.
    float jump = 0;    ///< Taken at the next step on the ground.
    Engine::CollisionFlags flags;
    int stepsInAir = 0;
    std::vector<Vec3> trail;  ///< Its feet after each step.
    std::vector<Vec3> drawn;  ///< Its feet as each frame would draw them.

private:
    void OnFixedStep() override;
    void OnOverlay() override { drawn.push_back(Feet()); }
};

}  // namespace Playground
