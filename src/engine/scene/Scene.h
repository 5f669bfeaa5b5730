#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Copies a template or a live object into the scene. References within it point into the copy. All creation hooks,
/// then all enable hooks, have run when this returns. The copy keeps the original's local pose.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// At a pose in the world.
Object& Instantiate(const Object& original, Vec3 position, const Quat& rotation, Object* parent = nullptr);

/// Copies the object that a component is on, and returns the copy's component of that type.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, const Placement&... placement) {
    return Instantiate(original.Owner(), placement...).template Require<T>();
}

// At the end of the frame in which this much game time has passed. Null and what is already gone are harmless.
void Destroy(Object* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(Object& object, float delay = 0) {
    Destroy(&object, delay);
}
inline void Destroy(Component& component, float delay = 0) {
    Destroy(&component, delay);
}

// Runs the hooks and kills all references before it returns. The memory stays valid until the frame ends.
void DestroyNow(Object* object);
void DestroyNow(Component* component);

/// A scene that is being loaded. It is gone once its scene is active, or when it has failed or was replaced.
class SceneLoad : public Tracked {
public:
    /// The progress of a load that waits only for its activation.
    static constexpr float Ready = 0.9f;

    explicit SceneLoad(std::string name) : _name(std::move(name)) {}

    float Progress() const { return _contents ? Ready : 0; }
    /// On by default. While it is off, the old scene stays.
    void AllowActivation(bool allowed = true) { _activationAllowed = allowed; }

    /// Takes the pending load one step further. The frame does this before anything else.
    static void Advance();

private:
    std::string _name;
    std::unique_ptr<Object> _contents;
    bool _activationAllowed = true;
};

/// The loaded scene together with the objects kept from earlier ones.
namespace Scene {

/// Starts loading scenes/NAME.json in place of any pending load. A faulty scene is logged and the old one stays, and
/// the failure handler is called.
Ref<SceneLoad> Load(std::string name);
/// Swaps the scene at once, and throws for a faulty one. Not for use inside a frame.
void LoadNow(const std::string& name);
/// The name of the active scene.
const std::string& Name();
/// How many times one scene has taken the place of another.
std::uint64_t SwapCount();
/// Raised after a new scene's creation and enable hooks.
Event<>& OnLoaded();
/// What is done, besides the log, with the fault of a scene started by `Load` that cannot be built. The fault names the
/// file and the place.
void SetFailureHandler(std::function<void(const std::string& fault)> handler);

/// The scene's top objects, then the kept ones.
std::vector<Object*> Roots();

// These look at active objects only, and skip those that await destruction.
Object* FindNamed(std::string_view name);
Object* FindTagged(std::string_view tag);
std::vector<Object*> FindAllTagged(std::string_view tag);

std::vector<void*> Collect(TypeFilter& filter, Inactive inactive);

/// All components of a class or interface, oldest first, whether or not they are enabled or have been created.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::CastAll<T>(Collect(TypeFilter::For<T>(), inactive));
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<void*> found = Collect(TypeFilter::For<T>(), inactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

}  // namespace Scene
}  // namespace Engine
