/*
 * Takes components from a dormant tree into the scene, through their hooks and out again. An
 * enabled component first waits for its first frame, then goes to the `added` list of each hook
 * its type has, and the next `Run` of that hook merges it into `current`. Destroying runs the
 * hooks and voids the references at once, but the memory stays in `_remains` until `Sweep`. Hooks
 * may create, disable or destroy others at nearly any point, so flags are set before hooks run,
 * and lists are swapped out or walked by index where they may grow.
 */
#include "engine/scene/World.h"

#include "engine/Application.h"
#include "engine/core/Global.h"
#include "engine/core/Sorting.h"

namespace Engine {
namespace {

/// Where components are sorted by their order.
struct SortingRoom {
    std::vector<Component*> components;
};

}  // namespace

Component* World::Listing::Get() const {
    Component* listed = component;
    // A component that is enabled again gets a new listing, so the old one must stay void or its
    // hooks would run twice.
    return listed && listed->_stint == stint ? listed : nullptr;
}

World::World() {
    // The roots count as active and in the scene, so `Enter` and `UpdateActivity` can ask a top
    // object's parent like any other.
    for (Object* root : {&_sceneRoot, &_keptRoot}) root->_isWorldRoot = root->_inScene = root->_activeInScene = true;
}

void World::Run(Hook hook) {
    // In the order of `Hook`, whose value is the index here, in `_hooks` and in `lacksHook`.
    static constexpr std::array Calls{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                      &Component::OnOverlay};
    // This comes before the merge, so that a component gets its first frame and its first regular
    // hook in the same call.
    RunFirstFrames();

    const auto index = static_cast<std::size_t>(hook);
    auto& [current, added] = _hooks[index];
    if (!added.empty()) {
        // Merged in room that is kept, as components come and go every frame.
        StableSort(added, _listingRoom, &Listing::order);
        // The room was lent to the sort, and the merge appends to it, so it must be empty.
        _listingRoom.clear();
        // On equal orders the merge takes from `current` first: orders 0 and 5 merged with a new 0
        // give the old 0, the new 0, then 5.
        std::ranges::merge(current, added, std::back_inserter(_listingRoom), {}, &Listing::order, &Listing::order);
        std::swap(current, _listingRoom);
        _listingRoom.clear();
        added.clear();
    }

    const bool paused = Application::IsPaused();
    std::size_t kept = 0;
    for (const Listing& listing : current) {
        Component* component = listing.Get();
        // The type is asked again on each run, as `StrikeOff` may have marked it after the
        // component was listed.
        if (!component || RecordOf(*component->_type).lacksHook[index]) continue;

        // Valid listings move down over the void ones. This comes before the pause check, so a
        // component that is skipped while covered stays listed.
        current[kept++] = listing;
        if (paused && Application::IsCovered(*component->_owner)) continue;

        Guarded(component, [&] { (component->*Calls[index])(); });
    }
    current.resize(kept);
}

void World::TellAll(const std::function<void(Component&)>& call) {
    Components components;
    CollectTree(_sceneRoot, components);
    CollectTree(_keptRoot, components);
    SortByOrder(components);
    // Plain pointers will do: what an earlier call destroys stays in `_remains` until the next
    // `Sweep`, so its flags can still be read.
    for (Component* component : components) {
        if (component->_created && component->_owner->_activeInScene && !component->_destroying) {
            Guarded(component, [&] { call(*component); });
        }
    }
}

void World::Sweep() {
    // By index: destroying one thing may doom another.
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // A copy, because a destroy hook may doom something else and make the list reallocate.
        const Doomed doomed = _doomed[index];
        if (doomed.due > Time::Now()) continue;

        if (doomed.object) Destroy(*doomed.object);
        if (doomed.component) Destroy(*doomed.component);
    }
    // Destroying a target voids its reference, so this drops the entries just handled and also
    // those whose target went some other way. Entries not yet due stay.
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.object && !doomed.component; });
    // Taken out of the member first: a destructor that destroys more then adds to a fresh list,
    // not to the one being freed.
    std::exchange(_remains, {});
}

std::unique_ptr<Object> World::Copy(const Object& original) {
    Components copies;
    std::unique_ptr<Object> copy = CopyTree(original, copies);
    // Only now, with the whole tree copied, does each original have its counterpart in `_copies`;
    // a field may refer to an object further down the tree.
    for (Component* component : copies) component->_type->RedirectFields(dynamic_cast<void*>(component), _copies);
    _copies.Clear();
    return copy;
}

Object& World::Enter(std::unique_ptr<Object> tree, Object* parent) {
    Object& top = (parent ? *parent : _sceneRoot).Adopt(std::move(tree));
    top.MarkMoved();
    // Under a dormant parent the tree stays dormant too, and no hook runs.
    if (!top._parent->_inScene) return top;

    // Enlisting comes before waking, so that hooks can already find the whole tree through
    // `Collect`.
    MarkInScene(top);
    UpdateActivity(top);
    top.NotifyParentOfChange();
    return top;
}

void World::EnterScene(Object& contents) {
    Components woken;
    for (std::unique_ptr<Object>& child : std::exchange(contents._children, {})) {
        Object& top = _sceneRoot.Adopt(std::move(child));
        top.MarkMoved();
        MarkInScene(top);
        // All trees share one list, so the order holds across the scene: a component of order 0 in
        // the last tree is created before one of order 10 in the first.
        if (top._active) SpreadActivity(top, true, woken);
    }
    Wake(woken);
}

void World::ClearScene() {
    // A destroy hook may make new objects; they belong to the old scene too. The limit ends a chain that never would.
    constexpr int MaxRounds = 8;
    for (int round = 0; round < MaxRounds && !_sceneRoot._children.empty(); ++round)
        DestroyTrees(_sceneRoot.Children());
}

void World::ClearAll() {
    ClearScene();
    DestroyTrees(_keptRoot.Children());
    Sweep();
}

void World::UpdateActivity(Object& top) {
    const bool active = top._active && !top._destroying && top._parent->_activeInScene;
    // An object switched on under an inactive parent ends here; it wakes when the parent does.
    if (active == top._activeInScene) return;

    // Hooks may change the activity of others meanwhile, so each change takes a list of its own from those kept.
    Components affected;
    if (!_spareLists.empty()) {
        affected = std::move(_spareLists.back());
        _spareLists.pop_back();
    }
    SpreadActivity(top, active, affected);
    if (active) {
        Wake(affected);
    } else {
        SortByOrder(affected);
        for (Component* component : affected) component->StopAllSequences();
        for (Component* component : affected) component->UpdateRunning();
    }
    affected.clear();
    // The list goes back with its room. Changes nested three deep leave three lists here, and
    // later changes reuse them.
    _spareLists.push_back(std::move(affected));
}

void World::Enlist(Component& component) {
    Components& peers = RecordOf(*component._type).inScene;
    // The serial keeps the order of entering the scene, which the slots lose when `Expire` fills a
    // gap with the last peer.
    component._serial = _nextSerial++;
    component._typeSlot = static_cast<std::uint32_t>(peers.size());
    peers.push_back(&component);
}

void World::Schedule(Component& component) {
    // The first frame comes once in a component's life, so one that is enabled again goes straight
    // to its hooks.
    if (component._hadFirstFrame) return ListForHooks(component);
    _awaitingFirstFrame.push_back({&component, component._stint, component._type->order});
}

void World::StrikeOff(const TypeInfo& type, Hook hook) {
    RecordOf(type).lacksHook.set(static_cast<std::size_t>(hook));
}

void World::Doom(Object& object, float delay) {
    if (!object._inScene) throw std::invalid_argument("the template " + object.Path() + " cannot be destroyed");

    object._doomed |= delay <= 0;
    // A delay of 2 asked for at time 10 is due at 12. Zero or less is stored as 0, for the next
    // `Sweep`.
    _doomed.push_back({&object, nullptr, delay > 0 ? Time::Now() + delay : 0});
}

void World::Doom(Component& component, float delay) {
    _doomed.push_back({nullptr, &component, delay > 0 ? Time::Now() + delay : 0});
}

void World::Destroy(Object& object) {
    if (!object._inScene) throw std::invalid_argument("the template " + object.Path() + " cannot be destroyed");
    if (!object._destroying) DestroyTrees({&object});
}

void World::Destroy(Component& component) {
    // The flag also stops a component whose own destroy hook destroys it again.
    if (std::exchange(component._destroying, true)) return;

    component.UpdateRunning();
    Retire(component);
    // After the destroy hook, so that references to the component still work while it runs.
    Expire(component);

    component._owner->Release(component);
    auto& siblings = component._owner->_components;
    // Looked up only now, because the hooks above may have added or removed siblings.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    _remains.push_back(std::move(*place));
    siblings.erase(place);
}

std::vector<void*> World::Collect(TypeFilter& filter, Inactive inactive) {
    Components matches;
    for (const TypeRecord& type : _types) {
        // A record holds components of one concrete type, so the first answers for all of them.
        if (type.inScene.empty() || !filter.Apply(*type.inScene.front())) continue;

        std::ranges::copy_if(type.inScene, std::back_inserter(matches), [inactive](const Component* component) {
            return !component->_destroying && (component->_owner->_activeInScene || inactive == Inactive::Include);
        });
    }
    // The matches come grouped by type; the serials restore the order in which they entered the
    // scene.
    std::ranges::sort(matches, {}, &Component::_serial);

    std::vector<void*> found;
    for (Component* match : matches) found.push_back(filter.Apply(*match));
    return found;
}

void World::SortByOrder(Components& components) {
    const auto order = [](const Component* component) { return component->_type->order; };
    // The sort is stable, so components of equal order stay as collected: an object's own before
    // its children's.
    StableSort(components, Global<SortingRoom>().components, order);
}

void World::CollectTree(Object& top, Components& components) {
    for (const std::unique_ptr<Component>& component : top._components) components.push_back(component.get());
    for (const std::unique_ptr<Object>& child : top._children) CollectTree(*child, components);
}

void World::SpreadActivity(Object& top, bool active, Components& affected) {
    top._activeInScene = active;
    for (const std::unique_ptr<Component>& component : top._components) affected.push_back(component.get());
    for (const std::unique_ptr<Object>& child : top._children) {
        // A child that is switched off itself is inactive before and after the change, and so is
        // all below it.
        if (child->_active) SpreadActivity(*child, active, affected);
    }
}

void World::Wake(Components& components) {
    SortByOrder(components);
    for (Component* component : components) component->Create();
    // A second loop, so that all components of the batch have been through `Create` before the
    // first one starts running.
    for (Component* component : components) component->UpdateRunning();
}

void World::Retire(Component& component) {
    // Only a created component gets its destroy hook, and only once, even if the hook leads back
    // here.
    if (std::exchange(component._created, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

World::TypeRecord& World::RecordOf(const TypeInfo& type) {
    // Growing the list moves the records, so a reference from here must not be kept across a call
    // for another type.
    if (type.index >= _types.size()) _types.resize(type.index + 1);
    return _types[type.index];
}

void World::RunFirstFrames() {
    // A first frame hook may enable further components; they get their first frame in another
    // round of this call.
    while (!_awaitingFirstFrame.empty()) {
        // The batch's room comes back for the next, unless a first frame hook has run first frames itself.
        std::vector<Listing> batch = std::move(_firstFrameRoom);
        batch.clear();
        std::swap(batch, _awaitingFirstFrame);
        StableSort(batch, _listingRoom, &Listing::order);
        for (const Listing& listing : batch) {
            Component* component = listing.Get();
            if (!component) continue;

            component->_hadFirstFrame = true;
            // Listed before the hook: if the hook disables and enables its component, `Schedule`
            // lists it anew and this listing goes void. Listed afterwards, it would be in twice.
            ListForHooks(*component);
            Guarded(component, [component] { component->OnFirstFrame(); });
        }
        batch.clear();
        _firstFrameRoom = std::move(batch);
    }
}

void World::ListForHooks(Component& component) {
    const auto lacksHook = RecordOf(*component._type).lacksHook;
    for (std::size_t hook = 0; hook < HookCount; ++hook) {
        if (!lacksHook[hook]) _hooks[hook].added.push_back({&component, component._stint, component._type->order});
    }
}

void World::MarkInScene(Object& top) {
    top._inScene = true;
    // Parents are enlisted before their children, so they get the lower serials.
    for (const std::unique_ptr<Component>& component : top._components) Enlist(*component);
    for (const std::unique_ptr<Object>& child : top._children) MarkInScene(*child);
}

std::unique_ptr<Object> World::CopyTree(const Object& original, Components& copies) {
    auto object = std::make_unique<Object>();
    object->_name = original._name;
    object->_tag = original._tag;
    object->_layer = original._layer;
    object->_active = original._active;
    object->_local = original.LocalPose();
    _copies.Add(original, *object);

    for (const std::unique_ptr<Component>& source : original._components) {
        const TypeInfo& type = *source->_type;
        Component& copy =
            object->Attach(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())), type);
        copy._enabled = source->_enabled;
        copy._label = source->_label;
        // The cast to `void*` gives the start of the whole object, which need not be where its
        // `Component` part lies.
        type.CopyFields(dynamic_cast<const void*>(source.get()), dynamic_cast<void*>(&copy));
        _copies.Add(*source, copy);
        copies.push_back(&copy);
    }
    for (const std::unique_ptr<Object>& child : original._children) object->Adopt(CopyTree(*child, copies));
    return object;
}

void World::DestroyTrees(const std::vector<Object*>& tops) {
    Components components;
    // The trees are marked as a whole before any hook runs, so a hook sees all of them as going.
    // They stay attached, with references intact, until the last destroy hook has returned.
    for (Object* top : tops) {
        MarkDestroying(*top);
        CollectTree(*top, components);
    }
    SortByOrder(components);
    for (Component* component : components) component->UpdateRunning();
    for (Component* component : components) Retire(*component);

    for (Object* top : tops) {
        Expire(*top);
        Object& parent = *top->_parent;
        _remains.push_back(top->Detach());
        parent.Notify(&Component::OnChildrenChanged);
    }
}

void World::MarkDestroying(Object& top) {
    top._destroying = top._doomed = true;
    top._activeInScene = false;
    for (const std::unique_ptr<Component>& component : top._components) component->_destroying = true;
    for (const std::unique_ptr<Object>& child : top._children) MarkDestroying(*child);
}

void World::Expire(Object& top) {
    // Set again for objects that a hook has added since `MarkDestroying` went through the tree.
    top._destroying = true;
    for (const std::unique_ptr<Component>& component : top._components) Expire(*component);
    for (const std::unique_ptr<Object>& child : top._children) Expire(*child);
    top.Expire();
}

void World::Expire(Component& component) {
    if (!component.Identity().IsAlive()) return;

    component._destroying = true;
    component.StopAllSequences();
    component.CancelDelayedCalls();
    component.Expire();
    // A component of a dormant tree was never enlisted and has no slot to give up.
    if (!component._owner->_inScene) return;

    Components& peers = RecordOf(*component._type).inScene;
    // The last peer fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0. If
    // the component is itself the last, it is merely popped.
    peers.back()->_typeSlot = component._typeSlot;
    peers[component._typeSlot] = peers.back();
    peers.pop_back();
}

}  // namespace Engine
