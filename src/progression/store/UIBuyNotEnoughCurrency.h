#pragma once

#include "framework/ui/UIPopupWindow.h"
#include "progression/store/IBuyable.h"

/// The base of the popup that a buy panel opens when the player falls short; the game's popup says by how much.
class UIBuyNotEnoughCurrency : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIBuyNotEnoughCurrency>& type);

    using UIPopupWindow::Show;
    /// `need` is how much is missing; `action` buys again.
    virtual void Show(Currency currency, int need, std::function<void()> action);
    virtual void UpdateUI() {}

    /// Runs the retry, if there is one.
    void Action();

    Currency ShortCurrency() const { return _currency; }
    int Need() const { return _need; }

protected:
    Currency _currency = Currency::Soft;
    int _need = 0;
    std::function<void()> _action;
};
