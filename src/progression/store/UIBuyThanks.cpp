/*
 * Builds the list of what a purchase gave and opens the window only when it has lines. Either Show
 * fills buyThanksItem before the window opens. UpdateUI comes last, so an override draws the lines
 * of this purchase.
 */
#include "progression/store/UIBuyThanks.h"

#include "progression/daily/DailyBonusPrize.h"
#include "progression/items/WeaponData.h"
#include "progression/store/StoreItemPackData.h"

using namespace Engine;

REGISTER_TYPE(UIBuyThanks);

void UIBuyThanks::Describe(Type<UIBuyThanks>& type) {
    type.Base<UIPopupWindow>().Readout(
        "lines", [](const UIBuyThanks& popup) { return static_cast<int>(popup.buyThanksItem.size()); });
}

void UIBuyThanks::Show(BuyThankItem lines, CloseCallback callback) {
    buyThanksItem = std::move(lines);
    if (buyThanksItem.empty()) return;

    UIPopupWindow::Show(std::move(callback));
    UpdateUI();
}

void UIBuyThanks::Show(IBuyable* buyable, CloseCallback callback) {
    if (!buyable) return;

    // AddToList appends, so the lines of an earlier purchase have to go first.
    buyThanksItem.clear();
    if (const auto* pack = dynamic_cast<const StoreItemPackData*>(buyable)) AddToList(pack->Items());
    if (const auto* prize = dynamic_cast<const QMFramework::DailyBonusPrize*>(buyable)) AddToList(prize->Items());
    // A weapon is itself the item given, so it makes one line of amount 1.
    if (auto* weapon = dynamic_cast<WeaponData*>(buyable)) buyThanksItem.emplace_back(weapon, 1);
    if (buyThanksItem.empty()) return;

    UIPopupWindow::Show(std::move(callback));
    UpdateUI();
}

void UIBuyThanks::AddToList(const std::vector<PackItem>& items) {
    for (const PackItem& entry : items) {
        if (entry.Item() && entry.Amount() > 0) buyThanksItem.push_back(entry);
    }
}
