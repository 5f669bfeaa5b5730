#pragma once

#include "engine/content/Localization.h"
#include "player/inventory/PickableItem.h"

namespace Engine {
class Label;
class Sprite;
class UIImage;
}  // namespace Engine

/// The prompt for a weapon that waits for the pick button.
class UIHUDPickup : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHUDPickup>& type);

    /// Shows the item's weapon, for as long as the item is there.
    void ShowPickup(Trivex::PickableItem* item);
    /// Changes nothing while the prompt is showing.
    void ShowPickup(Engine::Sprite* icon, std::string name);
    void Hide() { Owner().SetActive(false); }

private:
    void OnFrame() override;

    Engine::Ref<Engine::UIImage> _imgWeaponIcon;
    Engine::Ref<Engine::Label> _txtWeaponName;

    Engine::Ref<Trivex::PickableItem> _current;
};

/// A note of what was collected. It pops up, flies off and destroys itself.
class UIHUDPickItem : public Engine::Component {
public:
    struct PickTypeImage {
        static void Describe(Engine::Type<PickTypeImage>& type);

        Trivex::PickableItem::ItemType ItemType{};
        Engine::Ref<Engine::Object> Image;
    };

    static void Describe(Engine::Type<UIHUDPickItem>& type);

    /// An amount of 0 says that the reserve was full.
    void Set(Trivex::PickableItem::ItemType type, int amount);

private:
    void FlyOff();

    std::vector<PickTypeImage> _images;
    Engine::Ref<Engine::Label> _txtAmount;
    std::string _strAmount;  ///< A format for the amount.
    Engine::TextKey _strFull{"prop_full"};
    float _interval = 0;  ///< Seconds for which it stands.
    Engine::Ref<Engine::Object> _moveTo;
    float _moveTime = 0;  ///< Seconds.
};

/// What the player's pickup system tells the HUD through.
class UIHUDManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UIHUDManager>& type);

    void Pickup(Trivex::PickableItem::ItemType type, int amount);
    void OnPickupStay(Trivex::PickableItem* item) { _pickup->ShowPickup(item); }
    void OnPickupLeave() { _pickup->Hide(); }

private:
    Engine::Ref<Engine::Object> _pickableSlot, _pickableTemplate;  ///< The parent of the notes, and their original.
    Engine::Ref<UIHUDPickup> _pickup;
};
