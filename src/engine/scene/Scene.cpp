/*
 * Holds the state of the active scene and replaces it with the next, while copying, destroying and
 * type searches are handed on to the world. A requested load waits in a single slot; `Advance`
 * builds its contents in one call and swaps them in during a later one, whereas `LoadNow` does
 * both at once. The searches by name and tag share one depth-first walk over the roots.
 */
#include "engine/scene/Scene.h"

#include "engine/content/Library.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct SceneState {
    std::string name;
    std::unique_ptr<SceneLoad> pending;
    Event<> onLoaded;
    std::function<void(const std::string&)> onFailure;
    std::uint64_t swaps = 0;
};

void Swap(std::string name, std::unique_ptr<Object> contents) {
    // The old scene is cleared under its old name, while the hooks run by entering already see the
    // new name and count.
    World::Get().ClearScene();
    ++Global<SceneState>().swaps;
    Global<SceneState>().name = std::move(name);
    World::Get().EnterScene(*contents);
    Scene::OnLoaded().Raise();
}

/// Depth first; stops when `visit` returns true.
template <class Visit>
bool VisitPresent(Object& object, Visit visit) {
    // Leaves out the whole subtree, since nothing below an inactive object is active in the scene.
    if (!object.IsActiveInScene() || object.IsDoomed()) return false;
    if (visit(object)) return true;

    for (int index = 0; index < object.ChildCount(); ++index) {
        if (VisitPresent(object.Child(index), visit)) return true;
    }
    return false;
}

template <class Visit>
void VisitAllPresent(Visit visit) {
    std::ranges::any_of(Scene::Roots(), [&](Object* root) { return VisitPresent(*root, visit); });
}

template <class Match>
Object* FindFirst(Match match) {
    Object* found = nullptr;
    // The assignment yields a non-null pointer, so the first match ends the walk.
    VisitAllPresent([&](Object& object) { return match(object) && (found = &object); });
    return found;
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    return World::Get().Enter(World::Get().Copy(original), parent);
}

Object& Instantiate(const Object& original, Vec3 position, const Quat& rotation, Object* parent) {
    std::unique_ptr<Object> copy = World::Get().Copy(original);
    // The copy has no parent yet, so the world pose is turned into one local to its future parent:
    // under an unrotated, unscaled parent at x = 10, a position of x = 12 becomes 2. Doing this
    // before it enters lets the creation hooks see the final pose.
    copy->SetLocalPose(parent ? parent->PointToLocal(position) : position,
                       parent ? Math::Inverse(parent->Rotation()) * rotation : rotation);
    return World::Get().Enter(std::move(copy), parent);
}

void Destroy(Object* object, float delay) {
    if (object) World::Get().Doom(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) World::Get().Doom(*component, delay);
}

void DestroyNow(Object* object) {
    if (object) World::Get().Destroy(*object);
}

void DestroyNow(Component* component) {
    if (component) World::Get().Destroy(*component);
}

void SceneLoad::Advance() {
    std::unique_ptr<SceneLoad>& pending = Global<SceneState>().pending;
    if (!pending) return;

    if (!pending->_contents) {
        try {
            pending->_contents = Library::Get().BuildScene(pending->_name);
        } catch (const ContentError& fault) {
            Log::Error("{}", fault.what());
            // Emptied before the handler runs, so that a load which the handler starts is not
            // thrown away.
            pending.reset();
            if (Global<SceneState>().onFailure) Global<SceneState>().onFailure(fault.what());
        }
    } else if (pending->_activationAllowed) {
        // Taken out of the slot first, so that the new scene's hooks can start another load
        // without destroying this one.
        const std::unique_ptr<SceneLoad> load = std::move(pending);
        load->Expire();
        Swap(load->_name, std::move(load->_contents));
    }
}

Ref<SceneLoad> Scene::Load(std::string name) {
    return (Global<SceneState>().pending = std::make_unique<SceneLoad>(std::move(name))).get();
}

void Scene::LoadNow(const std::string& name) {
    // Built first: if this throws, the active scene and any pending load are untouched.
    std::unique_ptr<Object> contents = Library::Get().BuildScene(name);
    Global<SceneState>().pending.reset();
    Swap(name, std::move(contents));
}

const std::string& Scene::Name() {
    return Global<SceneState>().name;
}

std::uint64_t Scene::SwapCount() {
    return Global<SceneState>().swaps;
}

Event<>& Scene::OnLoaded() {
    return Global<SceneState>().onLoaded;
}

void Scene::SetFailureHandler(std::function<void(const std::string& fault)> handler) {
    Global<SceneState>().onFailure = std::move(handler);
}

std::vector<Object*> Scene::Roots() {
    std::vector<Object*> roots = World::Get().SceneRoot().Children();
    std::ranges::copy(World::Get().KeptRoot().Children(), std::back_inserter(roots));
    return roots;
}

Object* Scene::FindNamed(std::string_view name) {
    return FindFirst([name](const Object& object) { return object.Name() == name; });
}

Object* Scene::FindTagged(std::string_view tag) {
    return FindFirst([tag](const Object& object) { return object.HasTag(tag); });
}

std::vector<Object*> Scene::FindAllTagged(std::string_view tag) {
    std::vector<Object*> found;
    VisitAllPresent([&](Object& object) {
        if (object.HasTag(tag)) found.push_back(&object);
        return false;
    });
    return found;
}

std::vector<void*> Scene::Collect(TypeFilter& filter, Inactive inactive) {
    return World::Get().Collect(filter, inactive);
}

}  // namespace Engine
