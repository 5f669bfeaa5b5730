/*
 * Deals the bought lines out as cards on a timed sequence, leaving out those with no item or no
 * positive amount.
 */
#include "screens/meta/UIBuyItemThanks.h"

using namespace Engine;

REGISTER_TYPE(UIBuyItemThanks);

void UIBuyItemThanks::Describe(Type<UIBuyItemThanks>& type) {
    type.Base<UIBuyThanks>()
        .Field("cards", &UIBuyItemThanks::_cards)
        .Readout("cardCount",
                 [](const UIBuyItemThanks& popup) { return static_cast<int>(popup._cards.Cards().size()); });
}

void UIBuyItemThanks::UpdateUI() {
    // An earlier reveal that is still running would go on adding its cards among the new ones.
    StopAllSequences();
    if (buyThanksItem.empty()) return Dismiss();

    Start(Reveal(buyThanksItem));
}

Sequence UIBuyItemThanks::Reveal(BuyThankItem lines) {
    // Its own copy of the lines: a new purchase may replace them meanwhile.
    for (const PackItem& line : lines) {
        if (!line.Item() || line.Amount() <= 0) continue;

        _cards.Add(line);
        co_await Seconds(_cards.Interval());
    }
    // An extra interval after the last card's own: at 0.5 s, three cards come at 0, 0.5 and 1 s,
    // and the effects start at 2 s.
    co_await Seconds(_cards.Interval());
    _cards.StartEffects();
}
