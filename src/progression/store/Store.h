#pragma once

#include "engine/scene/Component.h"
#include "progression/store/IBuyable.h"

/// The one road of every purchase.
class Store : public Engine::Component {
public:
    Engine::Event<IBuyable*, int, Currency> OnItemBought;  ///< What, how many, and with what.

    /// What `Buy` would answer.
    BuyResult CanBuy(const IBuyable* buyable, Currency currency, int quantity) const;

    /// Takes the price, hands over the goods, and answers before it returns. A refusal changes nothing. Videos and
    /// chips only have to be there: they are not used up.
    void Buy(IBuyable* buyable, Currency currency, int quantity, const std::function<void(BuyResult)>& callback);
};
