/*
 * Turns the death signal of an enemy's AI script into hidden parts and perhaps a dropped item.
 * OnEnable subscribes to the signal, OnDeath hides the parts and calls Drop, and Drop draws twice:
 * once for whether anything falls, once through Pick for what.
 */
#include "match/mission/EnemyComponent.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "match/bots/brain/BaseScript.h"

using namespace Engine;

REGISTER_TYPE(EnemyComponent);

void EnemyDropItem::Describe(Type<EnemyDropItem>& type) {
    type.Field("rate", &EnemyDropItem::_rate).Field("item", &EnemyDropItem::_item);
}

void EnemyComponent::Describe(Type<EnemyComponent>& type) {
    type.Field("baseScript", &EnemyComponent::_baseScript)
        .Field("disableOnDeath", &EnemyComponent::_disableOnDeath)
        .Field("dropRate", &EnemyComponent::_dropRate)
        .Field("dropItems", &EnemyComponent::_dropItems)
        .Field("dropForce", &EnemyComponent::_dropForce)
        .Field("dropOffset", &EnemyComponent::_dropOffset)
        .Method("Drop", &EnemyComponent::Drop);
}

void EnemyComponent::OnEnable() {
    if (!_baseScript) _baseScript = Find<Ostrel::BaseScript>();
    if (_baseScript) Listen(_baseScript->OnAIDeath, &EnemyComponent::OnDeath);
}

void EnemyComponent::OnDeath() {
    for (Object* part : _disableOnDeath) {
        if (part) part->SetActive(false);
    }
    Drop();
}

void EnemyComponent::Drop() {
    // With a rate of 50 the draws 0 to 49 go on and 50 to 99 drop nothing.
    if (_dropItems.empty() || _dropRate <= static_cast<float>(Random::Range(0, 100))) return;

    int sum = 0;
    for (const EnemyDropItem& entry : _dropItems) {
        // Entries without an item are left out here and in Pick alike; the sum and the walk must
        // agree.
        if (entry.Item()) sum += entry.Rate();
    }
    if (const EnemyDropItem* entry = Pick(_dropItems, Random::Range(0, sum))) DropItem(*entry->Item());
}

const EnemyDropItem* EnemyComponent::Pick(const std::vector<EnemyDropItem>& table, int draw) {
    for (const EnemyDropItem& entry : table) {
        if (!entry.Item()) continue;

        // With weights 3 and 2, a draw of 3 reaches 0 at the first entry, while a draw of 4 goes
        // on with 1 and lands on the second.
        draw -= entry.Rate();
        if (draw <= 0) return &entry;
    }
    return nullptr;
}

void EnemyComponent::DropItem(const Object& item) {
    Object& dropped = Instantiate(item, Owner().Position() + _dropOffset, Owner().Rotation());
    if (auto* body = dropped.Find<RigidBody>()) body->AddForce(Owner().Forward() * _dropForce, ForceMode::Impulse);
}
