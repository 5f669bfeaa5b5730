/*
 * Recycles instances, with one shelf of spares for each original, told apart by address. Spawning
 * takes a spare from the shelf or makes a copy, and marks it as out; despawning tells its
 * components, deactivates it and shelves it again. Delayed despawns wait in a shared list that the
 * update works through.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/Component.h"

namespace Engine::Pool {
namespace {

/// Marks the root of an instance that the pool made.
struct Membership : Component {
    Ref<const Object> original;
    bool isOut = false;
};

struct Shelf {
    Ref<const Object> original;
    std::vector<Ref<Object>> spares;
};

struct Recall {
    Ref<Object> instance;
    double due;
};

struct State {
    std::vector<Shelf> shelves;
    std::vector<Recall> recalls;
};

std::vector<Ref<Object>>& SparesOf(const Object& original) {
    std::vector<Shelf>& shelves = Global<State>().shelves;
    const auto found = std::ranges::find_if(shelves, [&](const Shelf& shelf) { return shelf.original == &original; });
    if (found != shelves.end()) return found->spares;

    // Shelves whose original is gone are dropped only when a new one is needed. Both this and the
    // growth can move shelves, so a reference returned earlier must not be used after it.
    std::erase_if(shelves, [](const Shelf& shelf) { return !shelf.original; });
    return shelves.emplace_back(Shelf{&original}).spares;
}

Object* TakeSpare(const Object& original) {
    for (std::vector<Ref<Object>>& spares = SparesOf(original); !spares.empty();) {
        Object* spare = spares.back();
        spares.pop_back();
        if (spare && !spare->IsDoomed()) return spare;
    }
    return nullptr;
}

void CancelRecall(const Object& instance) {
    for (Recall& recall : Global<State>().recalls) {
        // Only blanked, because `Update` may be walking the list by index when a despawn comes
        // through here; it erases the blank entries afterwards.
        if (recall.instance == &instance) recall.instance = nullptr;
    }
}

void NotifyTree(Object& top, void (Component::*hook)()) {
    top.Notify(hook);
    for (Object* child : top.Children()) NotifyTree(*child, hook);
}

}  // namespace

Object& Spawn(const Object& original, Vec3 position, const Quat& rotation, Object* parent) {
    Object* instance = TakeSpare(original);
    if (instance) {
        CancelRecall(*instance);
        instance->SetParent(parent, Keep::LocalPose);
        instance->SetLocalScale(original.LocalScale());
        instance->SetPose(position, rotation);
    } else {
        instance = &Instantiate(original, position, rotation, parent);
    }

    Membership& membership = instance->FindOrAdd<Membership>();
    membership.original = &original;
    membership.isOut = true;
    instance->SetActive(true);
    NotifyTree(*instance, &Component::OnSpawned);
    return *instance;
}

void Despawn(Object* instance, float delay) {
    if (!instance) return;
    // Several may wait for one instance: with delays of 2 and 5 asked for at time 10, the one due
    // at 12 goes through and blanks the one due at 15.
    if (delay > 0) return Global<State>().recalls.push_back({instance, Time::Now() + delay});

    CancelRecall(*instance);
    Membership* membership = instance->Find<Membership>();
    if (!membership) return instance->SetActive(false);
    // Cleared before the hooks run, so that a despawn from within `OnDespawned` ends here and the
    // instance is not shelved twice.
    if (!std::exchange(membership->isOut, false)) return;

    NotifyTree(*instance, &Component::OnDespawned);
    instance->SetActive(false);
    instance->SetParent(nullptr, Keep::LocalPose);
    if (!membership->original) return Destroy(instance);
    SparesOf(*membership->original).push_back(instance);
}

void Update() {
    std::vector<Recall>& recalls = Global<State>().recalls;
    // By index: a despawn may ask for another.
    for (std::size_t index = 0; index < recalls.size(); ++index) {
        if (recalls[index].due <= Time::Now()) Despawn(recalls[index].instance);
    }
    std::erase_if(recalls, [](const Recall& recall) { return !recall.instance; });
}

}  // namespace Engine::Pool
