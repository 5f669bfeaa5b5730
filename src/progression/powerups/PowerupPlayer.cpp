/*
 * Searches the scene by tag only while the caller's reference is empty; a failed search leaves it
 * null, so the next call tries again.
 */
#include "progression/powerups/PowerupPlayer.h"

#include "engine/scene/Scene.h"
#include "player/controller/FPController.h"

namespace QMFramework {

Trivex::FPController* PowerupPlayer(Engine::Ref<Trivex::FPController>& cached) {
    if (!cached) {
        const Engine::Object* tagged = Engine::Scene::FindTagged("Player");
        cached = tagged ? tagged->Find<Trivex::FPController>() : nullptr;
    }
    return cached;
}

}  // namespace QMFramework
