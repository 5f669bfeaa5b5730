/*
 * Helpers that the progression tests share for reaching catalogue items, making assets, buying,
 * and turning the running game's save into a tree, text or key list. They act on the one App
 * state, so what a helper changes stays visible to the calls after it.
 */
#pragma once

#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/Store.h"
#include "support/Boot.h"

namespace Testing {

/// An item of the catalogue, by its id.
template <class T = ItemData>
T& Item(std::string_view id) {
    return *Engine::Ref(dynamic_cast<T*>(QMFramework::App::Inventory().Find(id)));
}

/// An asset from JSON text.
template <class T>
T& MakeAsset(std::string json) {
    // Each T has its own counter and the type's name is in the path, so a new asset never replaces
    // an earlier one.
    static int count = 0;
    const std::string name = fmt::format("test/{}{}", Engine::TypeOf<T>().name, ++count);
    Engine::Content::AddFile("assets/" + name + ".json", std::move(json));
    return Engine::Content::Load<T>(name);
}

inline BuyResult Buy(IBuyable* buyable, Currency currency, int quantity = 1) {
    // Stays value-initialised unless the store answers before Buy returns.
    BuyResult answer{};
    QMFramework::App::Store().Buy(buyable, currency, quantity, [&](BuyResult result) { answer = result; });
    return answer;
}

inline QMFramework::SaveValue SaveTree() {
    return QMFramework::App::CreateGameSaveDocument().Root;
}

inline std::string SaveText() {
    return SaveTree().AsObject().ToJsonString();
}

/// Loads a save's root, given as JSON text, over the running game.
inline void LoadOver(std::string_view json) {
    QMFramework::SaveObject root;
    root.FromJsonString(json);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GT(root.Count(), 0);
    ASSERT_TRUE(BootApp().LoadCloudCopy(root.ToBase64String()));
}

inline std::vector<std::string> KeysOf(const QMFramework::SaveValue& saved) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.AsObject()) keys.push_back(key);
    return keys;
}

}  // namespace Testing
