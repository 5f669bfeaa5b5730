#pragma once

#include "engine/content/Localization.h"
#include "progression/store/UIBuyNotEnoughCurrency.h"

namespace Engine {
class Label;
}
namespace QMFramework {
class UIControl;
}

/// Says how much is missing and offers a way to earn it: the pack store, or the crates for chips. A coin shortfall buys
/// by itself once the balance has grown enough.
class UINotEnoughCurrency : public UIBuyNotEnoughCurrency {
public:
    static void Describe(Engine::Type<UINotEnoughCurrency>& type);

    void Show(Currency currency, int need, std::function<void()> action) override;
    void UpdateUI() override;
    void OnEarn();

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnSoftCurrencyChanged(int newAmount);

    Engine::Ref<QMFramework::UIControl> _control;  ///< The menu root when unset.
    bool _autoHide = false;
    float _duration = 3;  ///< Seconds of real time before an auto-hiding popup goes.
    Engine::Ref<Engine::Label> _txtMessage;
    Engine::TextKey _messageString;  ///< {0} is the shortfall and {1} the currency.
    Engine::Ref<Engine::Object> _chipIcon, _cashIcon, _keyIcon;
    double _timeShow = 0;
};
