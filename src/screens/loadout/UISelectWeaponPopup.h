#pragma once

#include "framework/ui/UIPopupWindow.h"

namespace Engine {
class ScrollView;
}

namespace Trivex {
class FPController;
}

class UISelectWeaponItem;
class WeaponData;

/// The weapons that a mission's player may switch to: owned ones and the one on trial in one list, the rest in
/// another. The rows are made once and reused on every opening.
class UISelectWeaponPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UISelectWeaponPopup>& type);

    void OnSelect(WeaponData& weapon);

    const std::vector<Engine::Ref<UISelectWeaponItem>>& OwnedItems() const { return _weaponOwenedItems; }
    const std::vector<Engine::Ref<UISelectWeaponItem>>& NotOwnedItems() const { return _weaponNotOwnedItems; }

private:
    void OnEnable() override;
    void Refresh();
    void Fill(std::vector<Engine::Ref<UISelectWeaponItem>>& items, size_t index, const UISelectWeaponItem* itemTemplate,
              Engine::ScrollView* scroll, WeaponData& weapon);

    Engine::Ref<Engine::ScrollView> _ownedScroll, _notOwnedScroll;
    Engine::Ref<UISelectWeaponItem> _weaponItemTemplate, _weaponItemTemplateNotOwned;
    std::vector<Engine::Ref<UISelectWeaponItem>> _weaponOwenedItems, _weaponNotOwnedItems;
    Engine::Ref<Trivex::FPController> _player;
};
