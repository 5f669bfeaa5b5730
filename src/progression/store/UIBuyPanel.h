#pragma once

#include "engine/scene/Component.h"
#include "progression/store/IBuyable.h"

namespace Engine {
class Label;
}
class UIBuyNotEnoughCurrency;
class UIBuyThanks;

/// The buttons under anything that can be bought: one for each way of paying, showing its price or progress, and hidden
/// where it does not apply. A shortfall opens the not-enough popup, whose retry buys again; a purchase opens the
/// thanks.
class UIBuyPanel : public Engine::Component {
public:
    using Completion = std::function<void(BuyResult)>;

    static void Describe(Engine::Type<UIBuyPanel>& type);

    Engine::Event<> Updated;  ///< After every refresh.

    /// Refreshes unless all three are as they were, or when forced.
    void Set(IBuyable* buyable, int quantity, BuyOption allowed, bool force = false);
    IBuyable* Buyable() const { return _buyable; }
    void SetBuyable(IBuyable* buyable);
    BuyOption AllowedOption() const { return _allowedOptions; }
    /// The options that the last refresh showed.
    BuyOption EnabledOption() const { return _enabledOption; }

    void UpdateUI();

    // The option buttons.
    void BuySoftCurrency() { BuySoftCurrency(nullptr); }
    void BuyHardCurrency() { BuyHardCurrency(nullptr); }
    void BuyChipsExchange() { BuyChipsExchange(nullptr); }
    void BuyFreeVideo();

    // The same, for code that wants the result. A missing buyable answers nothing, except to the chips.
    void BuySoftCurrency(Completion completion);
    void BuyHardCurrency(Completion completion);
    void BuyChipsExchange(Completion completion);

private:
    void OnEnable() override;

    bool RefreshPrice(Engine::Object* object, Engine::Label* label, const std::string& freeText, Currency currency,
                      BuyOption allowed) const;
    bool RefreshChips() const;
    bool RefreshVideo() const;
    bool Allows(BuyOption option) const;
    // The fields, or else in the menu the first popup of that type.
    UIBuyNotEnoughCurrency* NotEnoughPopup() const;
    UIBuyThanks* ThanksPopup() const;

    /// Opens the not-enough popup instead when the currency falls short, with a retry that calls `again`.
    void BuyWith(Currency currency, int need, std::function<void()> again, Completion completion);
    void Complete(BuyResult result, const Completion& completion);

    Engine::Ref<Engine::Object> _softCurrencyObject;
    Engine::Ref<Engine::Label> _softCurrencyLabel;
    std::string _softCurrencyFreeText;  ///< A text key; "prop_free" when empty.
    Engine::Ref<Engine::Object> _hardCurrencyObject;
    Engine::Ref<Engine::Label> _hardCurrencyLabel;
    std::string _hardCurrencyFreeText;
    Engine::Ref<Engine::Object> _chipsExchgObject, _chipsExchgRedDot;
    Engine::Ref<Engine::Label> _chipValueLabel;
    std::string _chipsValueString;  ///< A text key: {0} held of {1}; "{0}/{1}" when empty.
    Engine::Ref<Engine::Object> _freeVideoObject;
    Engine::Ref<Engine::Label> _freeVideoLabel;
    std::string _freeVideoText;  ///< Likewise, for the videos watched.
    // A panel in a template cannot name the popups of the scene that it is placed in: unset, they are the menu's.
    Engine::Ref<UIBuyNotEnoughCurrency> _notEnoughtCurrencyPopup;
    Engine::Ref<UIBuyThanks> _buyThanks;

    Engine::Ref<IBuyable> _buyable;
    BuyOption _allowedOptions = BuyOption::All;
    int _quantity = 1;
    BuyOption _enabledOption = BuyOption::None;
};
