#include "player/weapons/Shell.h"

#include "engine/core/Random.h"
#include "framework/audio/SoundManager.h"

using namespace Engine;

REGISTER_TYPE(Shell);

void Shell::Describe(Type<Shell>& type) {
    type.Field("collisionClip", &Shell::_collisionClip).Field("rate", &Shell::_rate);
}

void Shell::OnCollisionEnter(const Collision&) {
    if (std::exchange(_collised, true)) return;

    // It flew along with the shooter; on the ground it must not swing about with the view.
    Owner().SetParent(nullptr);
    if (Random::Value() < _rate) QMFramework::SoundManager::PlayClipAt(_collisionClip, Owner().Position());
}
