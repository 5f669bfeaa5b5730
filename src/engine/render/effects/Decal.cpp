#include "engine/render/effects/Decal.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/effects/Expiry.h"
#include "engine/render/effects/Quad.h"

namespace Engine {
namespace {

/// Metres off the surface, so that the two do not fight for the same depth.
constexpr float Lift = 0.012f;

}  // namespace

REGISTER_TYPE(Decal);

void Decal::Describe(Type<Decal>& type) {
    type.Base<Visual>()
        .Field("material", &Decal::_material)
        .Field("size", &Decal::_size)
        .Field("fadeTime", &Decal::_fadeTime);
}

void Decal::Submit(DrawQueue& queue) const {
    if (!_material) return;

    const Expiry* expiry = Find<Expiry>();
    const float strength = expiry && _fadeTime > 0 ? Math::Clamp01(expiry->SecondsLeft() / _fadeTime) : 1;
    // Turned by where it lies, so that no two marks look the same.
    const float turn = Math::Dot(Owner().LocalPosition(), {7919, 6271, 4967});
    const Quat rotation = Owner().Rotation() * Math::AngleAxis(turn, Axis::Forward);
    const Quad quad{.center = Owner().Position() + Owner().Forward() * Lift,
                    .right = rotation * Axis::Left * _size / 2.0f,
                    .up = rotation * Axis::Up * _size / 2.0f,
                    .color = Tint().WithAlpha(Tint().a * strength),
                    .normal = Owner().Forward()};
    // Sorted as if farther away than it is, to lie under the dust of its own impact.
    queue.AddQuads(*_material, quad.Corners(), quad.center + queue.Viewpoint().Forward() * _size);
}

}  // namespace Engine
