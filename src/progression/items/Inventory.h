#pragma once

#include "engine/scene/Component.h"
#include "progression/items/ItemData.h"

class WeaponData;

/// What a new game holds of one item.
class InitialItem {
public:
    static void Describe(Engine::Type<InitialItem>& type);

    ItemData* Item() const { return _item; }
    int Amount() const { return _amount; }

private:
    Engine::Ref<ItemData> _item;
    int _amount = 0;
};

/// The catalogue. An item that is not listed here is not saved.
struct InventoryData : Engine::Asset {
    static void Describe(Engine::Type<InventoryData>& type);

    std::vector<InitialItem> initialItems;
    std::vector<Engine::Ref<ItemData>> items;
};

/// Finds the items of the catalogue, and saves how many of each the player holds.
class Inventory : public Engine::Component, public QMFramework::ISaveable {
public:
    enum class SaveTag { Items };

    static void Describe(Engine::Type<Inventory>& type);

    Engine::Event<ItemData*, int, int> ItemAmountChanged;  ///< The item, its old and its new amount.

    /// By unique id; null when there is none.
    ItemData* Find(std::string_view id) const;

    /// In catalogue order.
    template <class T>
    std::vector<Engine::Ref<T>> OfType() const {
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<ItemData>& item : _data->items) {
            if (T* match = item.As<T>()) found.push_back(match);
        }
        return found;
    }
    const std::vector<Engine::Ref<WeaponData>>& AllWeapons();

    /// Grants what a new game starts with.
    void Initial();

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnCreate() override;

    Engine::Ref<InventoryData> _data;
    std::optional<std::vector<Engine::Ref<WeaponData>>> _allWeapons;
};
