#pragma once

#include "progression/store/UIBuyThanks.h"
#include "screens/meta/ItemCards.h"

/// The game's thanks popup: it deals a card for each line, one every interval, and then lets the chips' bars fill.
class UIBuyItemThanks : public UIBuyThanks {
public:
    static void Describe(Engine::Type<UIBuyItemThanks>& type);

    void UpdateUI() override;

    const ItemCards& Cards() const { return _cards; }

private:
    void OnDisable() override { _cards.Clear(); }

    Engine::Sequence Reveal(BuyThankItem lines);

    ItemCards _cards;
};
