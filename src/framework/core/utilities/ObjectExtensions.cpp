/*
 * Switches objects on and off, resets their local placement and clears out their children, testing
 * for null before each access.
 */
#include "framework/core/utilities/ObjectExtensions.h"

using namespace Engine;

void QMFramework::SceneObjectExtension::SetActiveFast(Object* target, bool active) {
    if (target) target->SetActive(active);
}

void QMFramework::ComponentExtension::SetActiveFast(const Component* component, bool active) {
    if (component && component->Owner().IsActiveInScene() != active) component->Owner().SetActive(active);
}

void TransformExtension::ResetLocal(Object* object) {
    if (!object) return;

    object->SetLocalPose({}, {});
    object->SetLocalScale(Vec3(1));
}

void TransformExtension::RemoveAllChildren(const Object* parent) {
    if (!parent) return;
    // Counting down keeps the indices still to come valid, whether or not `Destroy` shortens the
    // list at once.
    for (int index = parent->ChildCount() - 1; index >= 0; --index) Destroy(parent->Child(index));
}
