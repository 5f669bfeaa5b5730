/*
 * Keeps one record per key, made of a holder object and a list of instances, and serves requests
 * from it. `Instantiate` reuses the first free instance or makes another and lists it. Whether an
 * instance is free is not stored but read from its state through `IsFree`, so switching it off is
 * enough to return it. Records can also be compared and merged by key.
 */
#include "player/pool/PoolManager.h"

using namespace Engine;

namespace Trivex {
namespace {

// Null covers destroyed instances. A doomed one is refused even when inactive, so that it is not
// handed out again.
bool IsFree(const Object* instance) {
    return instance && !instance->IsActive() && !instance->IsDoomed();
}

}  // namespace

REGISTER_TYPE(PoolManager);

const PoolManager::PoolObjects PoolManager::PoolObjects::Empty;

Object* PoolManager::PoolObjects::GetInActivePool() const {
    const auto found = std::ranges::find_if(_pools, IsFree);
    return found == _pools.end() ? nullptr : found->Get();
}

PoolManager::PoolObjects::List PoolManager::PoolObjects::GetInActivePools() const {
    List free;
    std::ranges::copy_if(_pools, std::back_inserter(free), IsFree);
    return free;
}

int PoolManager::PoolObjects::InActivePoolsCount() const {
    return static_cast<int>(std::ranges::count_if(_pools, IsFree));
}

// The count is read once, so adding a list to itself turns 3 entries into 6 and then stops.
// Duplicates are kept.
void PoolManager::PoolObjects::AddPoolRange(const List& value) {
    // By index, since `value` may be this very list.
    for (std::size_t index = 0, count = value.size(); index < count; ++index) _pools.push_back(value[index]);
}

// Only takes the first matching entry off the list; the instance itself is neither destroyed nor
// switched off.
void PoolManager::PoolObjects::RemovePool(const Object& value) {
    const auto found = std::ranges::find(_pools, &value, &Ref<Object>::Get);
    if (found != _pools.end()) _pools.erase(found);
}

void PoolManager::PoolObjects::RemovePool(int index) {
    if (index < 0 || index >= PoolsCount()) throw std::out_of_range(fmt::format("The pool has no instance {}", index));
    _pools.erase(_pools.begin() + index);
}

// With one holder missing the records differ; with both missing they are equal.
bool PoolManager::PoolObjects::operator==(const PoolObjects& other) const {
    return _parent && other._parent ? _parent->Name() == other._parent->Name() : _parent == other._parent;
}

Object* PoolManager::Instantiate(const Object& original, Vec3 position, const Quat& rotation) {
    return Instantiate(original.Name(), original, position, rotation);
}

Object* PoolManager::Instantiate(const std::string& ID, const Object& original, Vec3 position, const Quat& rotation) {
    PoolManager* manager = Instance();
    if (!manager) return nullptr;

    PoolObjects& record = manager->FindOrAddKey(ID);
    // Chosen by key alone, without a look at `original`, so one key should stand for one template.
    if (Object* free = record.GetInActivePool()) {
        // Posed while still inactive, so that whatever runs on activation finds it in its new
        // place.
        free->SetPose(position, rotation);
        free->SetActive(true);
        return free;
    }

    // An instance that its user hung on another object may have been destroyed along with it.
    std::erase(record._pools, nullptr);
    Object& made = Engine::Instantiate(original, position, rotation, record.GetParent());
    record.AddPool(made);
    return &made;
}

// An unknown key yields the shared empty record and adds nothing to the map, which is how `Pop`
// comes to return null for it.
const PoolManager::PoolObjects& PoolManager::GetPoolObjects(const std::string& ID) const {
    const auto found = _pool.find(ID);
    return found == _pool.end() ? PoolObjects::Empty : found->second;
}

bool PoolManager::ComparePools(const std::string& ID1, const std::string& ID2) const {
    return _pool.contains(ID1) && _pool.contains(ID2) && _pool.at(ID1) == _pool.at(ID2);
}

void PoolManager::CombinePools(const std::string& ID_From, const std::string& ID_To, bool deleteOld) {
    // Merging a key into itself would double its list and, with `deleteOld`, destroy the holder in
    // use.
    if (ID_From == ID_To || !_pool.contains(ID_From) || !_pool.contains(ID_To)) return;

    const PoolObjects& from = _pool.at(ID_From);
    PoolObjects& to = _pool.at(ID_To);
    // The instances must leave the old holder before it is destroyed below, or they would go with
    // it.
    for (Object* instance : from.GetPools()) {
        if (instance) instance->SetParent(to.GetParent());
    }
    to.AddPoolRange(from.GetPools());
    if (!deleteOld) return;

    // `from` refers into the map, so its entry is erased last.
    Destroy(from.GetParent());
    _pool.erase(ID_From);
}

void PoolManager::CombinePools(const std::string& old_ID1, const std::string& old_ID2, const std::string& newPool_ID,
                               bool deleteOld) {
    if (!_pool.contains(old_ID1) || !_pool.contains(old_ID2) || newPool_ID.empty()) return;
    if (_pool.contains(newPool_ID)) throw std::logic_error(fmt::format("The pool \"{}\" exists already", newPool_ID));

    // The target has to exist first, since the two-key overload does nothing without it. Pools of
    // 3 and 2 instances then give one of 5.
    FindOrAddKey(newPool_ID);
    CombinePools(old_ID1, newPool_ID, deleteOld);
    // The same old key given twice is merged once, or its instances could be listed twice.
    if (old_ID2 != old_ID1) CombinePools(old_ID2, newPool_ID, deleteOld);
}

PoolManager::PoolObjects& PoolManager::FindOrAddKey(const std::string& ID) {
    const auto found = _pool.find(ID);
    // The separate search matters: `try_emplace` has its arguments evaluated before it looks for
    // the key, so calling it alone would create a holder each time. References to records stay
    // valid as other keys are added to the `std::map`.
    return found != _pool.end() ? found->second : _pool.try_emplace(ID, &Object::Create(ID, &Owner())).first->second;
}

}  // namespace Trivex
