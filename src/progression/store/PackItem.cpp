/*
 * Grants amounts of items and draws random amounts within the room the player has left. A random
 * entry is turned into a plain PackItem by Make, which fixes the amount, so showing and granting
 * it use the same number.
 */
#include "progression/store/PackItem.h"

#include "engine/core/Random.h"
#include "progression/items/ItemData.h"

using namespace Engine;

void PackItem::Describe(Type<PackItem>& type) {
    type.Field("item", &PackItem::_item).Field("amount", &PackItem::_amount);
}

PackItem::PackItem(ItemData* item, int amount) : _item(item), _amount(amount) {}

void PackItem::SetItem(ItemData* item) {
    _item = item;
}

void PackItem::Grant() const {
    if (_item) _item->AddAmount(Amount());
}

void RandomPackItem::Describe(Type<RandomPackItem>& type) {
    type.Base<PackItem>()
        .Field("weight", &RandomPackItem::_weight)
        .Field("minAmount", &RandomPackItem::_minAmount)
        .Field("maxAmount", &RandomPackItem::_maxAmount)
        .Field("randomed", &RandomPackItem::_randomed);
}

int RandomPackItem::Random() {
    SetAmount(Draw());
    // Reads the stored value through the base class, because the virtual Amount could draw again.
    return PackItem::Amount();
}

int RandomPackItem::Draw() const {
    // The subtraction is done in 64 bits so that it cannot overflow, and a missing item leaves no
    // room.
    const int room = Item() ? Math::Saturate(std::int64_t{Item()->MaxQuantity()} - Item()->Amount()) : 0;
    return Engine::Random::Range(_minAmount, std::min(room, _maxAmount));
}
