/*
 * Plays a sound when enabled, and destroys its own object when something with the player's tag
 * enters its trigger.
 */
#include "match/hud/minimap/MapPointer.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Visual.h"

using namespace Engine;

REGISTER_TYPE(MapPointer);

namespace {

constexpr float MarkAlpha = 0.25f;

}  // namespace

void MapPointer::Describe(Type<MapPointer>& type) {
    type.Field("PlayerTag", &MapPointer::_playerTag)
        .Field("SpawnSound", &MapPointer::_spawnSound)
        .Field("m_Render", &MapPointer::_render)
        .Field("ASource", &MapPointer::_source);
}

void MapPointer::OnEnable() {
    if (_source && _spawnSound) _source->PlayOneShot(_spawnSound);
}

void MapPointer::OnTriggerEnter(Collider& other) {
    // A collider may sit on a child of the tagged body, or have no rigid body at all, so both the
    // body's object and the collider's own are tested.
    const Object* body = other.Body() ? &other.Body()->Owner() : &other.Owner();
    if (body->HasTag(_playerTag) || other.Owner().HasTag(_playerTag)) Destroy(Owner());
}

void MapPointer::SetColor(const Color& color) {
    // MarkAlpha replaces whatever alpha the given colour has.
    if (_render) _render->SetTint(color.WithAlpha(MarkAlpha));
}
