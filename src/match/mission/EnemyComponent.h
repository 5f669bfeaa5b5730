#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {
class BaseScript;
}

/// One entry of an enemy's drop table: what falls, and its weight.
struct EnemyDropItem {
    static void Describe(Engine::Type<EnemyDropItem>& type);

    int Rate() const { return _rate; }
    Engine::Object* Item() const { return _item; }

    int _rate = 0;
    Engine::Ref<Engine::Object> _item;
};

/// A mission enemy: it hides parts of itself when it dies, and may drop something.
class EnemyComponent : public Engine::Component {
public:
    static void Describe(Engine::Type<EnemyComponent>& type);

    /// Tries the drop table. The first entry wins one draw more than its weight and the last one less.
    void Drop();
    void DropItem(const Engine::Object& item);
    /// The entry that a draw from 0 to the sum of the weights less 1 lands on, or null.
    static const EnemyDropItem* Pick(const std::vector<EnemyDropItem>& table, int draw);

private:
    void OnEnable() override;
    void OnDeath();

    Engine::Ref<Ostrel::BaseScript> _baseScript;
    std::vector<Engine::Ref<Engine::Object>> _disableOnDeath;
    float _dropRate = 50;  ///< Percent.
    std::vector<EnemyDropItem> _dropItems;
    float _dropForce = 10;
    Engine::Vec3 _dropOffset{0, 2, 0};  ///< From the enemy's position, in the world.
};
