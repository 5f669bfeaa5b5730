#pragma once

#include "framework/ui/UIPopupWindow.h"
#include "screens/meta/ItemCards.h"

namespace Engine {
class Label;
}
class StoreRandomItemPack;
class StoreRandomItemPackData;

/// Opens a crate before the player's eyes: what it gave comes a card at a time, and a video buys one card more.
class UIOpenCasesPopup : public QMFramework::UIPopupWindow {
public:
    static void Describe(Engine::Type<UIOpenCasesPopup>& type);

    using UIPopupWindow::Show;
    /// Shows what the pack gave at its last opening.
    void Show(StoreRandomItemPackData* pack);
    void OnOneMoreCard();

    const ItemCards& Cards() const { return _cards; }

private:
    void OnDisable() override;

    Engine::Sequence Reveal(std::vector<PackItem> items);

    Engine::Ref<Engine::Label> _txtTitle;
    ItemCards _cards;
    Engine::Ref<Engine::Object> _cardMoreObject;
    Engine::Ref<StoreRandomItemPackData> _riPackdata;
};
