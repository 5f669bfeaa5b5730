/*
 * Keeps the tree of objects: ownership, poses, activity, and the messages and searches that travel
 * through it. A parent owns its children, and `Detach` followed by `Adopt` moves one between
 * parents. World poses are worked out late: a change only marks an object and its descendants as
 * stale, and `UpdateWorldPose` later rebuilds from the parent's pose. When activity or parentage
 * changes, `World` updates activity first and the components concerned are told afterwards.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Division that leaves a flattened axis at zero.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // A value of 6 on an axis of scale 0 gives 0 rather than infinity, which the setters would
    // reject.
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

Object::Object() = default;

// Defined here, where `Component` is a complete type, as destroying the owned components requires.
Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : World::Get().SceneRoot()).Adopt(std::make_unique<Object>());
    object._name = std::move(name);
    // The new object has no components yet, so it can take over its parent's state directly,
    // without a pass through `UpdateActivity`.
    object._inScene = object._parent->_inScene;
    object._activeInScene = object._parent->_activeInScene;
    object.NotifyParentOfChange();
    return object;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw std::out_of_range("there is no such layer");
    if (std::exchange(_layer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetActive(bool active) {
    // Outside the scene only the flag is kept; there is no activity to update and nobody to tell.
    if (std::exchange(_active, active) == active || !_inScene) return;

    World::Get().UpdateActivity(*this);
    NotifyParentOfChange();
}

bool Object::IsDoomed() const {
    // Being doomed passes down, so every ancestor is asked as well.
    return _doomed || (_parent && _parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
    Object& root = Root();
    // The whole tree moves, whichever of its objects asked. A root that is already kept has
    // another parent and is left alone.
    if (root._parent == &World::Get().SceneRoot() && !root._destroying) World::Get().KeptRoot().Adopt(root.Detach());
}

Object& Object::Root() {
    // `Parent()` is null for a top-level object, although its `_parent` is one of the world's own
    // roots. Code that needs the real owner therefore uses `_parent`.
    return Parent() ? Parent()->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == Parent() || _destroying) return;
    // Such a move would cut the branch off from the scene and make it own itself. `IsWithin`
    // counts an object as within itself, so that case is refused too.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot become its own descendant");
    if (!_inScene || (parent && !parent->_inScene))
        throw std::invalid_argument("only objects in the scene change parent");

    // Copied before the move, because afterwards the same local pose would be measured from the
    // new parent.
    const Pose world = WorldPose();
    // `Detach` clears `_parent`, and the old parent still has to hear that it lost a child.
    Object& oldParent = *_parent;
    // A kept object that loses its parent stays kept.
    (parent ? *parent : *Root()._parent).Adopt(Detach());
    MarkMoved();
    if (keep == Keep::WorldPose) {
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(Unscale(world.scale, _parent->Scale()));
        SetPose(world.position, world.rotation);
    }

    // Activity is settled before the notices, so their hooks see the object in its new state.
    World::Get().UpdateActivity(*this);
    oldParent.Notify(&Component::OnChildrenChanged);
    NotifyParentOfChange();
    Notify(&Component::OnParentChanged);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Object>::get);
    return children;
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a matching name is followed. If the rest of the path is missing
    // there, a later sibling of the same name is not tried.
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? child->get() : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view name) const {
    for (const std::unique_ptr<Object>& child : _children) {
        // Each child's whole branch is searched before the next child, so a deep match in an early
        // branch wins over a later direct child.
        if (Object* found = child->_name == name ? child.get() : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;

    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!_parent || _destroying) return;

    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Moving A to place 2 in A B C D gives B C A D; the next line does the reverse, so moving D to
    // place 1 gives A D B C. The others keep their order.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    if (to != from) NotifyParentOfChange();
}

void Object::SetLocalPosition(Vec3 position) {
    // NaN equals nothing, so a bad position gets past this shortcut and meets the check below.
    if (position == LocalPose().position) return;
    if (!Math::IsFinite(position)) throw std::domain_error(Path() + " was given a position that is not finite");

    _local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == LocalPose().rotation) return;
    // The dot product adds the squares of all four parts, so one NaN or infinity among them is
    // enough to show.
    if (!std::isfinite(glm::dot(rotation, rotation))) {
        throw std::domain_error(Path() + " was given a rotation that is not finite");
    }

    const Quat unit = Math::Normalized(rotation);
    // Compared again after normalizing: a multiple of the present rotation differs from it above
    // but changes nothing here.
    if (std::exchange(_local.rotation, unit) != unit) MarkMoved();
}

void Object::SetLocalPose(Vec3 position, const Quat& rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == LocalPose().scale) return;
    if (!Math::IsFinite(scale)) throw std::domain_error(Path() + " was given a scale that is not finite");

    _local.scale = scale;
    MarkMoved();
}

// Keeps only a pointer to `poser`. World poses from here down are marked stale, but none is
// computed yet.
void Object::DeferPose(Poser& poser, int slot) {
    _poser = &poser;
    _poserSlot = slot;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->PointToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse has to stand
    // on the left.
    SetLocalRotation(Parent() ? Math::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    // From its own position there is no direction to look in, so the rotation stays as it is.
    if (point != Position()) SetRotation(Math::LookRotation(point - Position(), up));
}

Vec3 Object::PointToWorld(Vec3 local) const {
    const Pose& world = WorldPose();
    // Scales, then rotates, then shifts; `PointToLocal` undoes this in reverse. At (10, 0, 0) with
    // scale 2 and no rotation, local (1, 0, 0) is world (12, 0, 0).
    return world.position + world.rotation * (world.scale * local);
}

Vec3 Object::PointToLocal(Vec3 world) const {
    return Unscale(DirectionToLocal(world - Position()), Scale());
}

bool Object::Send(std::string_view method, const Argument& argument) {
    if (!_activeInScene) return false;

    // Receivers are gathered first and held by `Ref`, because a call may add or destroy
    // components. One that is gone by its turn is skipped.
    std::vector<Ref<Component>> receivers;
    for (const std::unique_ptr<Component>& component : _components) {
        if (component->ComponentType().FindMethod(method)) receivers.push_back(component.get());
    }
    for (Component* receiver : receivers) {
        if (receiver) receiver->Call(*receiver->ComponentType().FindMethod(method), argument);
    }
    // Tells whether a component had the method, not whether its call succeeded.
    return !receivers.empty();
}

bool Object::Broadcast(std::string_view method, const Argument& argument) {
    if (!_activeInScene) return false;

    bool received = Send(method, argument);
    // The operator does not short-circuit, so every child is reached even after one has received
    // the message. The object's own components come before its children.
    for (Object* child : Children()) received |= child->Broadcast(method, argument);
    return received;
}

void Object::UpdateWorldPose() const {
    _world = LocalPose();
    if (const Object* parent = Parent()) {
        const Pose& above = parent->WorldPose();
        // Asking the parent first brings all ancestors up to date. Scales multiply axis by axis,
        // whatever the rotation between them: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1).
        _world = {parent->PointToWorld(_local.position), above.rotation * _local.rotation, above.scale * _local.scale};
    }
    _worldIsStale = false;
}

void Object::MarkMoved() {
    // Working out a pose also refreshes its ancestors, so below a stale object everything is stale
    // already and the walk can stop. Watchers thus hear of one move until the pose is next read.
    if (std::exchange(_worldIsStale, true)) return;

    if (_hasMoveWatcher) {
        for (const std::unique_ptr<Component>& component : _components) {
            if (component->_watchesMoves) component->OnMoved();
        }
    }
    for (const std::unique_ptr<Object>& child : _children) child->MarkMoved();
}

// Only links the child in, as the last one. Activity, poses and notices are up to the caller.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    // Ownership is taken out before the empty slot is erased; erasing it first would destroy this
    // object.
    std::unique_ptr<Object> self = std::move(*place);
    std::exchange(_parent, nullptr)->_children.erase(place);
    return self;
}

void Object::NotifyParentOfChange() {
    if (Parent()) _parent->Notify(&Component::OnChildrenChanged);
}

Component& Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->_owner = this;
    component->_type = &type;
    if (_inScene) World::Get().Enlist(*component);
    // A new component counts as a listener of every touch hook until it reaches that hook's empty
    // default and `FallSilent` takes it off.
    for (int& listeners : _touchListeners) ++listeners;
    return *_components.emplace_back(std::move(component));
}

void Object::Release(Component& component) {
    for (std::size_t hook = 0; hook < _touchListeners.size(); ++hook) {
        // Hooks that had fallen silent were taken off the count earlier, so only the others are
        // taken off now. Marking all as silent afterwards keeps any of them from being counted off
        // twice.
        if (!(component._silentTouches & (1u << hook))) --_touchListeners[hook];
    }
    component._silentTouches = Component::AllTouchesSilent;
}

void Object::Awaken(Component& component) {
    // `UpdateRunning` enables only what has been created, so the order matters.
    component.Create();
    component.UpdateRunning();
}

void Object::ForEachCreated(const std::function<void(Component&)>& call, unsigned silent) {
    // By index, and no further than at the start: a hook may add or destroy components.
    for (std::size_t index = 0, count = _components.size(); index < std::min(count, _components.size());) {
        Component& component = *_components[index];
        // `silent` is a mask of touch hooks: a component that has fallen silent on one of them is
        // skipped, and 0 skips none.
        if (component._created && !(component._silentTouches & silent) && component.Identity().IsAlive())
            Guarded(&component, [&] { call(component); });
        // If A destroys itself in A B C, B slides into place 0. The index then stays and the count
        // drops to 2, so B is neither missed nor called twice.
        if (index < _components.size() && _components[index].get() == &component) {
            ++index;
        } else {
            --count;
        }
    }
}

void* Object::FindHere(TypeFilter& filter) const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (void* found = filter.Apply(*component)) return found;
    }
    return nullptr;
}

void* Object::FindAbove(TypeFilter& filter) const {
    void* found = FindHere(filter);
    // The search starts at this object and climbs by `_parent`, so it ends only above the world's
    // own root.
    return found || !_parent ? found : _parent->FindAbove(filter);
}

void* Object::FindBelow(TypeFilter& filter, Inactive inactive) const {
    void* found = FindHere(filter);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        // An inactive child hides its whole branch, but the object where the search starts is
        // examined even if it is inactive itself.
        if ((*child)->_active || inactive == Inactive::Include) found = (*child)->FindBelow(filter, inactive);
    }
    return found;
}

void Object::CollectHere(TypeFilter& filter, std::vector<void*>& found) const {
    for (const std::unique_ptr<Component>& component : _components) {
        if (void* match = filter.Apply(*component)) found.push_back(match);
    }
}

void Object::CollectBelow(TypeFilter& filter, Inactive inactive, std::vector<void*>& found) const {
    // Goes in the same order as `FindBelow`, so the first entry is the one that would find.
    CollectHere(filter, found);
    for (const std::unique_ptr<Object>& child : _children) {
        if (child->_active || inactive == Inactive::Include) child->CollectBelow(filter, inactive, found);
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw DeadReference(fmt::format("{} has no {}", Path(), ShortTypeName(type)));
}

}  // namespace Engine
