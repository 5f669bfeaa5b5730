/*
 * Builds scenes for tests out of small JSON fragments and records what happens in them. Block,
 * Ramp and Floor shape a collider's text and hand it to Place, which makes the template and
 * instantiates it. Witness funnels new collisions into its trigger hook, and Runner steers a
 * capsule one fixed step at a time, logging its path.
 */
#include "engine/physics/Playground.h"

namespace Playground {

using namespace Engine;

Object& Place(std::string_view components, Vec3 position, Vec3 rotation, std::string_view layer) {
    const std::string json =
        fmt::format(R"({{"name": "Thing", "layer": "{}", "components": {{{}}}}})", layer, components);
    return Instantiate(Testing::MakeTemplate(json), position, Math::Euler(rotation));
}

Object& Block(Vec3 center, Vec3 size, Vec3 rotation) {
    return Place(fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z), center, rotation);
}

Object& Ramp(Vec3 center, Vec3 size) {
    return Place(fmt::format(R"("RampCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z), center);
}

Object& Floor(float width) {
    return Block({0, -0.5f, 0}, {width, 1, width});
}

void Witness::OnTriggerEnter(Collider& collider) {
    ++entered;
    other = &collider;
    if (onEnter) onEnter();
}

void Witness::OnCollisionEnter(const Collision& collision) {
    // The point and normal are stored first, so that onEnter, called from the trigger hook, can
    // read them.
    point = collision.point;
    normal = collision.normal;
    OnTriggerEnter(collision.other);
}

Runner& Runner::At(Vec3 feet) {
    const std::string capsule = fmt::format(R"("CapsuleController": {{"height": {}, "radius": {}}})", Height, Radius);
    return Place(capsule, feet + Axis::Up * (Height / 2), {}, "Player").Add<Runner>();
}

Vec3 Runner::Feet() const {
    return Owner().Position() - Axis::Up * (Capsule().Height() / 2 + Capsule().skinWidth);
}

void Runner::OnFixedStep() {
    constexpr float StickToGround = -10;
    CapsuleController& capsule = Capsule();
    if (capsule.IsGrounded()) {
        velocity.y = jump > 0 ? std::exchange(jump, 0.0f) : StickToGround;
    } else {
        // Stepping off an edge drops the ground pressure to 0, so a fall starts from rest rather
        // than at 10 m/s downwards.
        velocity.y = (velocity.y == StickToGround ? 0 : velocity.y) + 2 * Physics::Gravity.y * Time::Delta();
        ++stepsInAir;
    }
    flags = capsule.Move(velocity * Time::Delta());
    trail.push_back(Feet());
}

}  // namespace Playground
