/*
 * Ties colliders to the larger object or ragdoll they belong to, and exposes those links as
 * fields. The base class finds the collider itself, and the body part class adds to its fields.
 */
#include "match/bots/ragdoll/BodyParts.h"

#include "engine/physics/Collider.h"
#include "match/bots/ragdoll/RagdollManager.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(ColliderScript);

void ColliderScript::Describe(Type<ColliderScript>& type) {
    type.Field("ParentObject", &ColliderScript::ParentObject).Field("m_Collider", &ColliderScript::m_Collider);
}

bool ColliderScript::Initialize() {
    // A collider set beforehand is kept; the object is searched only when there is none.
    if (!m_Collider) m_Collider = Find<Engine::Collider>();
    if (!m_Collider) Log::Warning("Collider scipt cannot find 'Collider' component. {}", Owner().Name());
    return m_Collider != nullptr;
}

REGISTER_TYPE(BodyColliderScript);

void BodyColliderScript::Describe(Type<BodyColliderScript>& type) {
    type.Base<ColliderScript>()
        .Field("critical", &BodyColliderScript::critical)
        .Field("bodyPart", &BodyColliderScript::bodyPart)
        .Field("index", &BodyColliderScript::index)
        .Field("ParentRagdollManager", &BodyColliderScript::ParentRagdollManager);
}

}  // namespace QMFramework
