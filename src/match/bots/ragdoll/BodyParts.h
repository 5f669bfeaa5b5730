#pragma once

#include "engine/scene/Component.h"

namespace QMFramework {

class RagdollManager;

/// The numbers of a humanoid's hit boxes, and their places in its list of ragdoll bones.
enum class BodyParts {
    Spine,
    Chest,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftElbow,
    RightElbow,
    LeftHip,
    RightHip,
    LeftKnee,
    RightKnee,
    BODY_PART_COUNT,
    None
};

/// Marks a collider as part of a larger object.
class ColliderScript : public Engine::Component {
public:
    static void Describe(Engine::Type<ColliderScript>& type);

    /// Takes its object's collider if it has none. False when there is none to take.
    bool Initialize();
    Engine::Collider* Collider() const { return m_Collider; }

    Engine::Ref<Engine::Object> ParentObject;

private:
    void OnFirstFrame() override { Initialize(); }

    Engine::Ref<Engine::Collider> m_Collider;
};

/// Marks a collider as a part of a ragdoll's body.
class BodyColliderScript : public ColliderScript {
public:
    static void Describe(Engine::Type<BodyColliderScript>& type);

    bool critical = false;  ///< Whether it is a vital part.
    BodyParts bodyPart = BodyParts::None;
    int index = -1;
    Engine::Ref<RagdollManager> ParentRagdollManager;
};

namespace Utils {

inline bool DoesMaskContainsLayer(Engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

}  // namespace Utils
}  // namespace QMFramework
