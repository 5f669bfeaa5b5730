#pragma once

#include "engine/content/Type.h"
#include "framework/audio/AudioClipInfo.h"

class PackItem;
class UICaseOpenPickItem;

/// The cards of received items that a popup lays out one after another: a template for each kind of item that has a
/// card, and the sound of a new card.
class ItemCards {
public:
    static void Describe(Engine::Type<ItemCards>& type);

    float Interval() const { return _itemInterval; }
    const std::vector<Engine::Ref<UICaseOpenPickItem>>& Cards() const { return _uiPackItems; }

    /// Adds its card, if its kind has one; an item that already has a card adds its amount to it.
    void Add(const PackItem& entry);
    void StartEffects() const;
    /// Destroys every card, last first.
    void Clear();

private:
    Engine::Object* Template(const PackItem& entry) const;

    Engine::Ref<Engine::Object> _itemRoot;
    Engine::Ref<Engine::Object> _weaponChipTemplate, _hardcurrencyTemplate, _softCurrencyTemplate;
    Engine::Ref<Engine::Object> _weaponTemplate;  ///< A bought weapon would otherwise leave its thanks empty.
    float _itemInterval = 0.5f;                   ///< Seconds between two cards.
    QMFramework::AudioClipInfo _itemCreatedClip;
    std::vector<Engine::Ref<UICaseOpenPickItem>> _uiPackItems;
};
