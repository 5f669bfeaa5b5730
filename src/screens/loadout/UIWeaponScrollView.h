#pragma once

#include <list>

#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
class UIRect;
}
class ItemData;
class UIBuyPanel;
class UIWeaponCell;
class UIWeaponInfo;
class UIWeaponTurnTable;
class WeaponData;

/// The weapon shop's endless strip of cards, dragged with momentum or stepped with arrows; a card that leaves one side
/// comes in at the other. Below it the selected weapon has its buy panel, or its equip button once owned.
class UIWeaponScrollView : public Engine::Component, public Engine::IDragHandler {
public:
    static void Describe(Engine::Type<UIWeaponScrollView>& type);

    static constexpr int MostCardsMoved = 999;
    static constexpr float RestingStep = 0.1f;  ///< Canvas units a frame below which momentum ends.

    Engine::Event<WeaponData*> SelectedWeapon;

    /// Moves the strip to the right by this many canvas units.
    void Scroll(float x);
    /// An arrow: the strip glides one card's width and spacing in the sign's direction, at any frame rate.
    void OnScrollButton(float direction);
    void Equip();
    void OnBuySoftCurrency();
    void OnBuyHardCurrency();
    void OnBuyExchangeChip();

    WeaponData* CurrentWeapon() const { return _currentSelectedWeapon; }
    bool CanScroll() const { return _canScroll; }
    /// In screen order, left to right.
    std::vector<UIWeaponCell*> Cells() const;

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override { Scroll(event.delta.x); }
    void OnEndDrag(const Engine::PointerEvent&) override { _isDrag = false; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Build();
    /// Shifts the cards, wrapping the one that left at one end round to the other.
    void Move(float x);
    void SelectCurrentWeapon();
    void OnSelectedWeaponCell(UIWeaponCell& cell);
    void UpdateUI();
    /// Only a purchase that went through flashes the weapon.
    void AfterBuy();
    void StartEffect(Engine::Object* object, bool withChildren) const;

    Engine::Ref<Engine::UIRect> _parentRect, _templateRect;
    Engine::Ref<Engine::Object> _template;
    float _friction = 10;
    float _spacing = 5;
    Engine::Ref<Engine::Object> _nextWeaponBtn, _prevWeaponBtn;
    Engine::Ref<UIWeaponInfo> _weaponInfo;
    Engine::Ref<UIWeaponTurnTable> _weaponTurnTable;
    Engine::Ref<UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::Object> _equipped, _equip;

    std::list<Engine::Ref<UIWeaponCell>> _cells;
    std::map<const WeaponData*, Engine::Ref<UIWeaponCell>> _weaponToCells;
    bool _isDrag = false;
    float _moveX = 0;
    float _glideLeft = 0;  ///< Canvas units an arrow still has to move the strip.
    bool _canScroll = false;
    Engine::Ref<WeaponData> _currentSelectedWeapon;
};
