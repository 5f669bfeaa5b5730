#pragma once

#include "framework/ui/UIPopupWindow.h"
#include "progression/store/PackItem.h"

class IBuyable;

/// The base of the popup that lists what a purchase gave; the game's popup draws the lines.
class UIBuyThanks : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIBuyThanks>& type);

    using UIPopupWindow::Show;
    /// Shows nothing for no lines.
    void Show(BuyThankItem lines, CloseCallback callback);
    /// What one of it gives: a fixed pack's items, a day's prize, or a weapon. Anything else shows nothing.
    void Show(IBuyable* buyable, CloseCallback callback);
    virtual void UpdateUI() {}

    const BuyThankItem& Lines() const { return buyThanksItem; }

protected:
    /// Those entries whose item is there and whose amount is above 0.
    void AddToList(const std::vector<PackItem>& items);

    BuyThankItem buyThanksItem;
};
