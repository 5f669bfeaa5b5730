#pragma once

#include <array>
#include <bitset>

#include "engine/scene/Component.h"

namespace Engine {

/// Owns the scene's objects and keeps the rules of their life: what is created, enabled, called and destroyed, and in
/// which order. Only the engine uses it; game code goes through Object, Component and Scene.
class World {
public:
    enum class Hook { FixedStep, Frame, LateFrame, Overlay };

    World();
    static World& Get() { return Global<World>(); }

    // The unseen parents of the scene's top objects and of the kept ones.
    Object& SceneRoot() { return _sceneRoot; }
    Object& KeptRoot() { return _keptRoot; }

    /// Runs the first-frame hooks that are due, then one hook of all enabled components that have it.
    void Run(Hook hook);
    /// Calls every created component on an active object.
    void TellAll(const std::function<void(Component&)>& call);
    /// Destroys what is due, and frees what has been destroyed.
    void Sweep();

    /// A dormant copy of a tree.
    std::unique_ptr<Object> Copy(const Object& original);
    /// Puts a dormant tree into the scene and wakes it.
    Object& Enter(std::unique_ptr<Object> tree, Object* parent);
    /// Moves the children of a dormant root into the scene and wakes them together.
    void EnterScene(Object& contents);
    void ClearScene();
    /// Destroys everything, kept objects last.
    void ClearAll();

    /// Brings a tree's components in line with its active flags and its parent.
    void UpdateActivity(Object& top);
    void Enlist(Component& component);
    /// Lists a component that was just enabled for its hooks.
    void Schedule(Component& component);
    void StrikeOff(const TypeInfo& type, Hook hook);

    void Doom(Object& object, float delay);
    void Doom(Component& component, float delay);
    void Destroy(Object& object);
    void Destroy(Component& component);

    std::vector<void*> Collect(TypeFilter& filter, Inactive inactive);

private:
    static constexpr std::size_t HookCount = 4;

    /// Void once the component has been disabled, even if it is enabled again.
    struct Listing {
        Ref<Component> component;
        std::uint32_t stint;
        int order;

        Component* Get() const;
    };

    struct HookList {
        std::vector<Listing> current;  ///< By order value, then by when they were enabled.
        std::vector<Listing> added;
    };

    struct TypeRecord {
        std::vector<Component*> inScene;
        std::bitset<HookCount> lacksHook;
    };

    struct Doomed {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    using Components = std::vector<Component*>;

    static void SortByOrder(Components& components);
    static void CollectTree(Object& top, Components& components);
    static void SpreadActivity(Object& top, bool active, Components& affected);
    static void Wake(Components& components);
    static void Retire(Component& component);

    TypeRecord& RecordOf(const TypeInfo& type);
    void RunFirstFrames();
    void ListForHooks(Component& component);
    void MarkInScene(Object& top);
    std::unique_ptr<Object> CopyTree(const Object& original, Components& copies);
    void DestroyTrees(const std::vector<Object*>& tops);
    void MarkDestroying(Object& top);
    void Expire(Object& top);
    void Expire(Component& component);

    Object _sceneRoot, _keptRoot;
    std::vector<Listing> _awaitingFirstFrame;
    // Room kept for the lists that are sorted, merged and spread over every frame.
    std::vector<Listing> _firstFrameRoom, _listingRoom;
    std::vector<Components> _spareLists;
    std::array<HookList, HookCount> _hooks;
    std::vector<TypeRecord> _types;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Tracked>> _remains;  ///< Destroyed, but possibly still on the call stack.
    CopyMap _copies;
    std::uint64_t _nextSerial = 0;
};

}  // namespace Engine
