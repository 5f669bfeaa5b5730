#pragma once

#include <map>

#include "player/controller/Singleton.h"

namespace Trivex {

class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    /// The key's first free instance, neither moved nor activated, or null.
    virtual Engine::Object* Pop(const std::string& ID) = 0;
    /// Frees an instance.
    virtual void Push(Engine::Object& instance) = 0;
};

/// Reuses the decals that hits leave. An instance is free as soon as anything switches it off, and is told nothing.
/// This shares nothing with `Engine::Pool`.
class PoolManager : public Singleton<PoolManager>, public IPoolManager {
public:
    /// The instances of one key, in the order they were made. A destroyed one is passed over.
    class PoolObjects {
    public:
        using List = std::vector<Engine::Ref<Engine::Object>>;

        static const PoolObjects Empty;

        explicit PoolObjects(Engine::Object* parent = nullptr, List pools = {})
            : _parent(parent), _pools(std::move(pools)) {}

        /// The object that holds the instances; it is named after the key.
        Engine::Object* GetParent() const { return _parent; }
        const List& GetPools() const { return _pools; }
        void SetPools(List pools) { _pools = std::move(pools); }
        /// Throws for a position outside the list.
        Engine::Object* GetPool(int index) const { return _pools.at(static_cast<std::size_t>(index)); }
        int PoolsCount() const { return static_cast<int>(_pools.size()); }

        Engine::Object* GetInActivePool() const;
        List GetInActivePools() const;
        int InActivePoolsCount() const;

        void AddPool(Engine::Object& value) { _pools.emplace_back(&value); }
        void AddPoolRange(const List& value);
        void RemovePool(const Engine::Object& value);
        void RemovePool(int index);

        /// By the names of the holders alone.
        bool operator==(const PoolObjects& other) const;

    private:
        friend class PoolManager;

        Engine::Ref<Engine::Object> _parent;
        List _pools;
    };
    using Pools = std::map<std::string, PoolObjects>;

    /// An active instance at a pose in the world, kept under the template's name.
    static Engine::Object* Instantiate(const Engine::Object& original, Engine::Vec3 position,
                                       const Engine::Quat& rotation);
    static Engine::Object* Instantiate(const std::string& ID, const Engine::Object& original, Engine::Vec3 position,
                                       const Engine::Quat& rotation);

    Engine::Object* Pop(const std::string& ID) override { return GetPoolObjects(ID).GetInActivePool(); }
    void Push(Engine::Object& instance) override { instance.SetActive(false); }

    Pools& GetPool() { return _pool; }
    const PoolObjects& GetPoolObjects(const std::string& ID) const;
    bool ComparePools(const std::string& ID1, const std::string& ID2) const;
    static bool ComparePools(const PoolObjects& poolObjects1, const PoolObjects& poolObjects2) {
        return poolObjects1 == poolObjects2;
    }

    // Without `deleteOld` the instances stay listed under their old keys as well.
    void CombinePools(const std::string& ID_From, const std::string& ID_To, bool deleteOld);
    /// Throws if the new key is in use.
    void CombinePools(const std::string& old_ID1, const std::string& old_ID2, const std::string& newPool_ID,
                      bool deleteOld);

private:
    PoolObjects& FindOrAddKey(const std::string& ID);

    Pools _pool;
};

}  // namespace Trivex
