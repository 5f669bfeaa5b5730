/*
 * Turns received pack entries into cards under one root. Add picks a template by the item's type,
 * clones it and keeps the new card in a list, which StartEffects and Clear then walk. An entry
 * with no item, no template for its type or no root adds nothing.
 */
#include "screens/meta/ItemCards.h"

#include "engine/scene/Scene.h"
#include "framework/audio/SoundManager.h"
#include "progression/items/ItemData.h"
#include "progression/store/PackItem.h"
#include "screens/meta/UICaseOpenPickItem.h"

using namespace Engine;

void ItemCards::Describe(Type<ItemCards>& type) {
    type.Field("itemRoot", &ItemCards::_itemRoot)
        .Field("weaponChipTemplate", &ItemCards::_weaponChipTemplate)
        .Field("hardcurrencyTemplate", &ItemCards::_hardcurrencyTemplate)
        .Field("softCurrencyTemplate", &ItemCards::_softCurrencyTemplate)
        .Field("weaponTemplate", &ItemCards::_weaponTemplate)
        .Field("itemInterval", &ItemCards::_itemInterval)
        .Field("itemCreatedClip", &ItemCards::_itemCreatedClip);
}

Object* ItemCards::Template(const PackItem& entry) const {
    if (!entry.Item()) return nullptr;

    switch (entry.Item()->ItemType()) {
        case ItemType::WeaponChip: return _weaponChipTemplate;
        case ItemType::HardCurrency: return _hardcurrencyTemplate;
        case ItemType::SoftCurrency: return _softCurrencyTemplate;
        case ItemType::Weapon: return _weaponTemplate;
        default: return nullptr;
    }
}

void ItemCards::Add(const PackItem& entry) {
    Object* original = Template(entry);
    if (!original || !_itemRoot) return;

    // One item has one card, however often it was found.
    for (UICaseOpenPickItem* card : _uiPackItems) {
        // Items are matched by pointer, and cards destroyed elsewhere are passed over. An entry of
        // 5 chips followed by one of 3 of the same chips leaves one card that reads 8.
        if (!card || card->Item() != entry.Item()) continue;
        card->Join(entry);
        QMFramework::SoundManager::PlayClip(_itemCreatedClip);
        return;
    }

    Object& card = Instantiate(*original, _itemRoot);
    // Switched on explicitly, so the template itself may stay inactive in the scene.
    card.SetActive(true);
    auto* view = card.Find<UICaseOpenPickItem>();
    if (!view) return;

    view->Set(entry);
    _uiPackItems.emplace_back(view);
    QMFramework::SoundManager::PlayClip(_itemCreatedClip);
}

void ItemCards::StartEffects() const {
    // A copy: an effect may end in a change of the list.
    for (const auto cards = _uiPackItems; UICaseOpenPickItem * card : cards) {
        if (card) card->StartEffect();
    }
}

void ItemCards::Clear() {
    for (auto card = _uiPackItems.rbegin(); card != _uiPackItems.rend(); ++card) {
        // The card's whole object goes, not just this component, and references that are already
        // empty are skipped.
        if (*card) Destroy((*card)->Owner());
    }
    _uiPackItems.clear();
}
