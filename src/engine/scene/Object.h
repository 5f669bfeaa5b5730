#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Type.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeFilter.h"

namespace Engine {

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };
/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// The hooks that tell of physics touches. An object counts, for each, the components that may act on it.
enum class TouchHook { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit, Count };

/// Works out local poses when they are asked for; see `Object::DeferPose`.
class Poser {
public:
    /// It must not touch any object, and must give the same answer whenever it is asked.
    virtual Pose PoseOf(int slot) = 0;

protected:
    ~Poser() = default;
};

/// A node of the scene: a name, tag, layer, active flag and pose, with components and children.
///
/// A template is a tree of the same objects outside the scene. It is dormant: never active, and none of its hooks run.
class Object final : public Tracked {
public:
    Object();
    Object(const Object&) = delete;
    ~Object() override;

    /// A new, empty, active object in the scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down to it: "Player/Camera".
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Its own flag.
    bool IsActive() const { return _active; }
    /// Whether it and all its ancestors are active, in the scene.
    bool IsActiveInScene() const { return _activeInScene; }
    /// Runs the creation, enable or disable hooks that follow from it before it returns.
    void SetActive(bool active);

    bool IsTemplate() const { return !_inScene; }
    /// Whether it will be destroyed at the end of this frame.
    bool IsDoomed() const;
    /// Makes the tree that it belongs to outlive scene loads.
    void KeepAcrossScenes();

    Object* Parent() const { return _parent && !_parent->_isWorldRoot ? _parent : nullptr; }
    Object& Root();
    /// Null makes it a root of the scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Whether it is `ancestor` or stands below it.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, safe to walk while changing the tree.
    std::vector<Object*> Children() const;
    /// By a path of direct children's names: "Arm/Hand".
    Object* FindChild(std::string_view path) const;
    /// By name at any depth, depth first.
    Object* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Clamped, so that a large index makes it the last.
    void SetSiblingIndex(int index);

    const Pose& LocalPose() const {
        if (_poser) _local = std::exchange(_poser, nullptr)->PoseOf(_poserSlot);
        return _local;
    }
    Vec3 LocalPosition() const { return LocalPose().position; }
    Quat LocalRotation() const { return LocalPose().rotation; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(LocalPose().rotation); }
    Vec3 LocalScale() const { return LocalPose().scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalPose(Vec3 position, const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    /// Moves it to a local pose that is worked out only if someone reads or writes it, or needs it for a descendant.
    /// Before the poser goes, it must settle the pose by reading it.
    void DeferPose(Poser& poser, int slot);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The product of the scales down to it, axis by axis; nothing is ever sheared.
    Vec3 Scale() const { return WorldPose().scale; }
    Mat4 WorldMatrix() const { return Math::Compose(Position(), Rotation(), Scale()); }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPose(Vec3 position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(LocalPose().rotation * Math::Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Math::Inverse(Rotation()) * world; }

    /// Adds a component and runs its hooks. `prepare(component)` can fill it in before they run.
    template <class T, class Prepare>
    T& Add(Prepare prepare) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
        prepare(component);
        Awaken(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // `T` is a component class or an interface of one. Searches up and down begin with this object, active or not.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindHere(TypeFilter::For<T>()));
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    T* FindInParents() const {
        return static_cast<T*>(FindAbove(TypeFilter::For<T>()));
    }
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindBelow(TypeFilter::For<T>(), inactive));
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<void*> found;
        CollectHere(TypeFilter::For<T>(), found);
        return CastAll<T>(found);
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> found;
        CollectBelow(TypeFilter::For<T>(), inactive, found);
        return CastAll<T>(found);
    }

    /// Calls the method of this name on each component that has one, enabled or not, if the object is active in the
    /// scene. Returns whether any had.
    bool Send(std::string_view method, const Argument& argument = {});
    /// Sends to this object and down its active children.
    bool Broadcast(std::string_view method, const Argument& argument = {});

    /// Calls a hook, such as `&Component::OnTriggerEnter`, on each component that has been created, enabled or not.
    template <class Hook, class... Args>
    void Notify(Hook hook, Args&&... arguments) {
        ForEachCreated([&](Component& component) { (component.*hook)(arguments...); });
    }

    /// False once every component has shown that its type leaves this hook empty, so that telling it would do nothing.
    bool Hears(TouchHook hook) const { return _touchListeners[static_cast<std::size_t>(hook)] > 0; }
    /// `Notify` for a touch hook, passing over the components that leave it empty.
    template <class Hook, class... Args>
    void NotifyTouch(TouchHook touch, Hook hook, Args&&... arguments) {
        ForEachCreated([&](Component& component) { (component.*hook)(arguments...); }, 1u << static_cast<int>(touch));
    }

    template <class T>
    static std::vector<T*> CastAll(const std::vector<void*>& addresses) {
        std::vector<T*> typed;
        typed.reserve(addresses.size());
        for (void* address : addresses) typed.push_back(static_cast<T*>(address));
        return typed;
    }

private:
    friend class Component;
    friend class Library;
    friend class World;

    const Pose& WorldPose() const {
        if (_worldIsStale) UpdateWorldPose();
        return _world;
    }
    void UpdateWorldPose() const;
    void MarkMoved();

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void NotifyParentOfChange();

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Awaken(Component& component);
    /// It leaves the component list.
    void Release(Component& component);
    /// Passes over the components whose silent touch hooks include one of `silent`.
    void ForEachCreated(const std::function<void(Component&)>& call, unsigned silent = 0);

    void* FindHere(TypeFilter& filter) const;
    void* FindAbove(TypeFilter& filter) const;
    void* FindBelow(TypeFilter& filter, Inactive inactive) const;
    void CollectHere(TypeFilter& filter, std::vector<void*>& found) const;
    void CollectBelow(TypeFilter& filter, Inactive inactive, std::vector<void*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    mutable Pose _local;  ///< Out of date while there is a poser.
    mutable Pose _world;
    mutable Poser* _poser = nullptr;
    int _poserSlot = 0;
    mutable bool _worldIsStale = true;  ///< When set, it is set for all descendants too.
    bool _hasMoveWatcher = false;
    bool _active = true;
    bool _activeInScene = false;
    bool _inScene = false;
    bool _isWorldRoot = false;
    bool _doomed = false;
    bool _destroying = false;
    int _layer = Layers::Default;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// By `TouchHook`: the components that have not yet reached that hook's empty default.
    std::array<int, static_cast<std::size_t>(TouchHook::Count)> _touchListeners{};
    std::string _name;
    std::string _tag;
};

}  // namespace Engine
