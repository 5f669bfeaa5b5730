/*
 * Turns the measures of each collider into a shape with the object's scale already worked in.
 * Setters store a new measure and call Reshape, and MakeShape reads the measures afresh. Boxes,
 * spheres and capsules get a shape built from their measures, while ramps, cylinders and free
 * points go through MakeHull as lists of corners.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/detail/Shapes.h"

namespace Engine {
namespace {

// Shifts each point by the center before scaling, so the offset grows with the object: center 1,
// point 0.5 and scale 2 give 3. The list is taken by value, so a collider's own points stay
// unscaled.
std::unique_ptr<Physics::Shape> MakeHull(std::vector<Vec3> points, Vec3 center, Vec3 scale) {
    for (Vec3& point : points) point = (center + point) * scale;
    return std::make_unique<Physics::HullShape>(points);
}

}  // namespace

REGISTER_TYPE(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    _center = center;
    _size = size;
    Reshape();
}

std::unique_ptr<Physics::Shape> BoxCollider::MakeShape(Vec3 scale) const {
    // A mirrored scale must move the center to the other side but not make the extents negative:
    // center 1, size 2 and scale -3 give a center of -3 and a half size of 3.
    return std::make_unique<Physics::BoxShape>(_center * scale, _size * glm::abs(scale) / 2.0f);
}

REGISTER_TYPE(RampCollider);

std::unique_ptr<Physics::Shape> RampCollider::MakeShape(Vec3 scale) const {
    std::vector<Vec3> corners{{-1, -1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}};
    for (Vec3& corner : corners) corner *= Size() / 2.0f;
    return MakeHull(std::move(corners), Center(), scale);
}

REGISTER_TYPE(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetCenter(Vec3 center) {
    if (std::exchange(_center, center) != center) Reshape();
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Reshape();
}

std::unique_ptr<Physics::Shape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // The shape has one radius, so the largest scale wins: radius 0.5 at scale (1, 2, 3) becomes
    // 1.5.
    return std::make_unique<Physics::RoundShape>(_center * scale, _radius * std::max({size.x, size.y, size.z}));
}

REGISTER_TYPE(CapsuleCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<SphereCollider>().Field("height", &CapsuleCollider::_height).Field("axis", &CapsuleCollider::_axis);
}

void CapsuleCollider::SetHeight(float height) {
    if (std::exchange(_height, height) != height) Reshape();
}

std::unique_ptr<Physics::Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int axis = static_cast<int>(_axis);
    const Vec3 size = glm::abs(scale);
    // The thickness follows the larger scale of the two axes across the length; for Y these are Z
    // and X.
    const float radius = Radius() * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    // The height includes both round ends, so height 2 with radius 0.5 leaves a half length of
    // 0.5. The clamp turns a capsule that is too short into a sphere.
    const float halfLength = std::max(_height * size[axis] / 2 - radius, 0.0f);
    return std::make_unique<Physics::RoundShape>(Center() * scale, radius, axis, halfLength);
}

REGISTER_TYPE(CylinderCollider);

std::unique_ptr<Physics::Shape> CylinderCollider::MakeShape(Vec3 scale) const {
    constexpr int Sides = 12;
    const int axis = static_cast<int>(Along());
    std::vector<Vec3> corners;
    for (int side = 0; side < Sides; ++side) {
        // The corners lie on the circle itself, so the flat sides between them run slightly inside
        // the radius.
        const float angle = 2 * Math::Pi * static_cast<float>(side) / Sides;
        for (const float end : {-0.5f, 0.5f}) {
            Vec3& corner = corners.emplace_back();
            corner[axis] = end * Height();
            corner[(axis + 1) % 3] = std::cos(angle) * Radius();
            corner[(axis + 2) % 3] = std::sin(angle) * Radius();
        }
    }
    return MakeHull(std::move(corners), Center(), scale);
}

REGISTER_TYPE(ConvexCollider);

void ConvexCollider::Describe(Type<ConvexCollider>& type) {
    type.Base<Collider>().Field("points", &ConvexCollider::_points);
}

std::unique_ptr<Physics::Shape> ConvexCollider::MakeShape(Vec3 scale) const {
    return MakeHull(_points, Vec3(0), scale);
}

}  // namespace Engine
