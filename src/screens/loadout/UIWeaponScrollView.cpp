/*
 * Lays out one card per weapon in a ring and shows the details and actions of the selected one.
 * Build creates the cards on the first frame, then SelectCurrentWeapon picks one; its OnSelected
 * event leads to OnSelectedWeaponCell and on to UpdateUI. Movement has two sources, momentum in
 * _moveX and an arrow's glide in _glideLeft, and starting one cancels the other. Both end in Move,
 * which keeps _cells in screen order. Profile and inventory events run UpdateUI again, so
 * equipping needs no repaint of its own.
 */
#include "screens/loadout/UIWeaponScrollView.h"

#include "engine/canvas/UIRect.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "progression/items/Inventory.h"
#include "progression/items/WeaponData.h"
#include "progression/profile/ProfileData.h"
#include "progression/store/UIBuyPanel.h"
#include "screens/loadout/UIWeaponCell.h"
#include "screens/loadout/UIWeaponInfo.h"
#include "screens/loadout/UIWeaponTurnTable.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIWeaponScrollView);

void UIWeaponScrollView::Describe(Type<UIWeaponScrollView>& type) {
    type.Field("parentRect", &UIWeaponScrollView::_parentRect)
        .Field("templateRect", &UIWeaponScrollView::_templateRect)
        .Field("template", &UIWeaponScrollView::_template)
        .Field("friction", &UIWeaponScrollView::_friction)
        .Field("spacing", &UIWeaponScrollView::_spacing)
        .Field("nextWeaponBtn", &UIWeaponScrollView::_nextWeaponBtn)
        .Field("prevWeaponBtn", &UIWeaponScrollView::_prevWeaponBtn)
        .Field("weaponInfo", &UIWeaponScrollView::_weaponInfo)
        .Field("weaponTurnTable", &UIWeaponScrollView::_weaponTurnTable)
        .Field("buyPanel", &UIWeaponScrollView::_buyPanel)
        .Field("equipped", &UIWeaponScrollView::_equipped)
        .Field("equip", &UIWeaponScrollView::_equip)
        .Readout("canScroll", &UIWeaponScrollView::_canScroll)
        .Readout("moveX", &UIWeaponScrollView::_moveX)
        .Readout("selected",
                 [](const UIWeaponScrollView& view) {
                     return view._currentSelectedWeapon ? view._currentSelectedWeapon->UniqueId() : "";
                 })
        .Method("OnScrollButton", &UIWeaponScrollView::OnScrollButton)
        .Method("Equip", &UIWeaponScrollView::Equip)
        .Method("OnBuySoftCurrency", &UIWeaponScrollView::OnBuySoftCurrency)
        .Method("OnBuyHardCurrency", &UIWeaponScrollView::OnBuyHardCurrency)
        .Method("OnBuyExchangeChip", &UIWeaponScrollView::OnBuyExchangeChip);
}

std::vector<UIWeaponCell*> UIWeaponScrollView::Cells() const {
    std::vector<UIWeaponCell*> cells;
    for (UIWeaponCell* cell : _cells) cells.push_back(cell);
    return cells;
}

// Subscribed before any card exists; events that arrive before the first selection do nothing,
// since UpdateUI returns without a selected weapon.
void UIWeaponScrollView::OnCreate() {
    ProfileData& user = App::User();
    user.OnSelectedWeaponChanged.Subscribe(this, [this](WeaponData*, WeaponData*) { UpdateUI(); });
    user.OnSecondaryWeaponChanged.Subscribe(this, [this](WeaponData*, WeaponData*) { UpdateUI(); });
    App::Inventory().ItemAmountChanged.Subscribe(this, [this](ItemData*, int, int) { UpdateUI(); });
}

// The cards must exist, with their handlers attached, before one is selected, or the selection
// would not reach this view.
void UIWeaponScrollView::OnFirstFrame() {
    Build();
    SelectCurrentWeapon();
}

void UIWeaponScrollView::Build() {
    const std::vector<Ref<WeaponData>>& weapons = App::Inventory().AllWeapons();
    const int count = static_cast<int>(weapons.size());
    if (count == 0 || !_template || !_parentRect || !_templateRect) return;

    int selected = 0;
    if (const WeaponData* current = App::User().SelectedWeapon()) {
        const auto found = std::find(weapons.begin(), weapons.end(), current);
        selected = found != weapons.end() ? static_cast<int>(found - weapons.begin()) : -1;
    }
    const float viewWidth = _parentRect->Size().x, cardWidth = _templateRect->Size().x;
    // Number of cards that fit before the one in the middle. For a view of 1000 and cards of 200
    // it is ceil((500 - 100) / 200) = 2, which puts the selected weapon in the third place. A card
    // width of zero gives 0 instead of a division by zero.
    const int onTheLeft =
        cardWidth > 0 ? static_cast<int>(std::ceil((viewWidth * 0.5f - cardWidth * 0.5f) / cardWidth)) : 0;

    for (int index = 0; index < count; ++index) {
        // The remainder of a negative number is negative in C++, so count is added and the
        // remainder taken again. With 10 weapons, selected 0 and 2 on the left, index 0 gives (-2
        // + 10) % 10 = 8, and index 2 gives weapon 0.
        const int wrapped = ((selected + index - onTheLeft) % count + count) % count;
        Object& card = Instantiate(*_template, &_parentRect->Owner());
        card.SetActive(true);
        auto* cell = card.Find<UIWeaponCell>();
        if (!cell) continue;

        cell->SetAnchors({0, 0.5f}, {0, 0.5f});
        cell->SetSizeDelta(_templateRect->Size());
        card.SetLocalScale(Vec3(1));
        cell->UpdateContent(weapons[static_cast<std::size_t>(wrapped)]);
        cell->OnSelected.Subscribe(this, [this](UIWeaponCell& selectedCell) { OnSelectedWeaponCell(selectedCell); });
        // Placed after the card before it, so the size must already be set for Right() to be
        // correct.
        cell->SetLeft(_cells.empty() ? 0 : _cells.back()->Right() + _spacing);
        _cells.emplace_back(cell);
        _weaponToCells[cell->Weapon()] = cell;
    }
    // Wrapping makes sense only when the cards overflow the view. Five cards of 200 with a spacing
    // of 5 end at 1020, so they scroll in a view of 1000; four end at 815 and stay put, with the
    // arrows hidden.
    _canScroll = !_cells.empty() && _cells.back()->Right() > viewWidth;
    if (_nextWeaponBtn) _nextWeaponBtn->SetActive(_canScroll);
    if (_prevWeaponBtn) _prevWeaponBtn->SetActive(_canScroll);
}

void UIWeaponScrollView::Scroll(float x) {
    if (!_canScroll || _cells.empty()) return;

    // A drag or momentum replaces what is left of an arrow's glide.
    _glideLeft = 0;
    Move(x);
    // The last shift is kept as momentum, which OnFrame takes up once the drag is over.
    _moveX = x;
}

void UIWeaponScrollView::OnScrollButton(float direction) {
    if (!_canScroll || _cells.empty() || direction == 0 || !_templateRect) return;

    _moveX = 0;
    // Added to the rest of the running glide, so quick presses add up: two presses with cards of
    // 200 and a spacing of 5 make 410 units, and opposite presses cancel out.
    _glideLeft += std::copysign(_templateRect->Size().x + _spacing, direction);
}

void UIWeaponScrollView::Move(float x) {
    int moved = 0;
    for (UIWeaponCell* cell : _cells) {
        if (moved++ >= MostCardsMoved) break;
        if (cell) cell->SetLeft(cell->Left() + x);
    }
    // A card wraps only once it is past the edge by more than the spacing, so the jump happens out
    // of sight. At most one card changes ends per call.
    if (x < 0 && _cells.front()->Right() < -_spacing) {
        _cells.front()->SetLeft(_cells.back()->Right() + _spacing);
        // The new position is taken from the old last card, so it must be set before the splice
        // makes this card the last. Splicing relinks the list node and copies no ref.
        _cells.splice(_cells.end(), _cells, _cells.begin());
    } else if (x > 0 && _cells.back()->Left() > _parentRect->Size().x + _spacing) {
        _cells.back()->SetRight(_cells.front()->Left() - _spacing);
        _cells.splice(_cells.begin(), _cells, std::prev(_cells.end()));
    }
}

void UIWeaponScrollView::OnFrame() {
    if (_isDrag || !_canScroll) return;
    if (_glideLeft != 0) {
        // The exponential makes the distance depend on elapsed time, not on the number of frames.
        // With friction 10 and a frame of 1/60 second, a glide of 205 moves about 31.5 units and
        // leaves about 173.5.
        float step = _glideLeft * (1 - std::exp(-Time::Delta() * _friction));
        // The last bit is taken in one step, so the glide ends exactly on its distance instead of
        // creeping towards it forever.
        if (std::abs(_glideLeft - step) <= RestingStep) step = _glideLeft;
        _glideLeft -= step;
        Move(step);
        return;
    }
    if (std::abs(_moveX) <= RestingStep) return;

    // Momentum loses a share each frame: with friction 10 at 60 frames a second, a shift of 12
    // becomes 10. Scroll stores the reduced value again for the next frame.
    _moveX = Math::Lerp(_moveX, 0.f, Math::Clamp01(Time::Delta() * _friction));
    Scroll(_moveX);
}

// Touching the strip stops both kinds of movement, and _isDrag keeps OnFrame from adding any until
// the drag ends.
void UIWeaponScrollView::OnBeginDrag(const PointerEvent&) {
    _isDrag = true;
    _moveX = 0;
    _glideLeft = 0;
}

void UIWeaponScrollView::SelectCurrentWeapon() {
    if (_cells.empty()) return;

    const WeaponData* weapon = _currentSelectedWeapon ? _currentSelectedWeapon.Get() : App::User().SelectedWeapon();
    const auto found = _weaponToCells.find(weapon);
    // A weapon without a card, or no weapon at all, falls back to the leftmost card, so that
    // something is selected.
    UIWeaponCell* cell = found != _weaponToCells.end() && found->second ? found->second.Get() : _cells.front().Get();
    if (cell) cell->Select();
}

void UIWeaponScrollView::OnSelectedWeaponCell(UIWeaponCell& cell) {
    WeaponData* weapon = cell.Weapon();
    // Clicking the selected card again neither repaints the panel nor raises SelectedWeapon.
    if (!weapon || weapon == _currentSelectedWeapon) return;

    // The old card is looked up before _currentSelectedWeapon is overwritten; afterwards it could
    // no longer be found and would stay lit.
    if (const auto previous = _weaponToCells.find(_currentSelectedWeapon); previous != _weaponToCells.end()) {
        if (previous->second) previous->second->UnSelect();
    }
    _currentSelectedWeapon = weapon;
    UpdateUI();
    SelectedWeapon.Raise(weapon);
}

void UIWeaponScrollView::UpdateUI() {
    if (!_currentSelectedWeapon) return;

    _weaponInfo->Set(_currentSelectedWeapon);
    if (_weaponTurnTable) _weaponTurnTable->Set(_currentSelectedWeapon);

    if (_currentSelectedWeapon->Owned()) {
        _buyPanel->Owner().SetActive(false);
        const ProfileData& user = App::User();
        // Either slot counts, because a pistol is equipped as the secondary weapon.
        const bool equipped =
            user.SelectedWeapon() == _currentSelectedWeapon || user.SecondaryWeapon() == _currentSelectedWeapon;
        _equipped->SetActive(equipped);
        _equip->SetActive(!equipped);
        StartEffect(equipped ? _equipped : _equip, false);
        return;
    }
    _buyPanel->Set(_currentSelectedWeapon, 1, BuyOption::All, false);
    // Read after Set, which gives the panel its weapon; with no option enabled the panel is hidden
    // and gets no effect.
    const bool offers = _buyPanel->EnabledOption() != BuyOption::None;
    _buyPanel->Owner().SetActive(offers);
    if (offers) StartEffect(&_buyPanel->Owner(), true);
    _equip->SetActive(false);
    _equipped->SetActive(false);
}

void UIWeaponScrollView::StartEffect(Object* object, bool withChildren) const {
    if (!object) return;
    withChildren ? object->Broadcast("StartEffect") : object->Send("StartEffect");
}

// Changes the profile only; the buttons switch when its change events reach UpdateUI.
void UIWeaponScrollView::Equip() {
    if (!_currentSelectedWeapon) return;

    if (_currentSelectedWeapon->Catagory() == WeaponCatagory::Pistol) {
        App::User().SetSecondaryWeapon(_currentSelectedWeapon);
    } else {
        App::User().SetSelectedWeapon(_currentSelectedWeapon);
    }
}

void UIWeaponScrollView::OnBuySoftCurrency() {
    // The result may arrive after this view is gone, so the callback holds a Ref and checks it
    // before use.
    _buyPanel->BuySoftCurrency([self = Ref(this)](BuyResult result) {
        if (self && IsSuccess(result)) self->AfterBuy();
    });
}

void UIWeaponScrollView::OnBuyHardCurrency() {
    _buyPanel->BuyHardCurrency([self = Ref(this)](BuyResult result) {
        if (self && IsSuccess(result)) self->AfterBuy();
    });
}

void UIWeaponScrollView::OnBuyExchangeChip() {
    _buyPanel->BuyChipsExchange([self = Ref(this)](BuyResult result) {
        if (self && IsSuccess(result)) self->AfterBuy();
    });
}

void UIWeaponScrollView::AfterBuy() {
    if (_weaponTurnTable) _weaponTurnTable->OnBuyEffect();
}
