/*
 * Presents the items a pack holds from its last opening, one card per interval, and starts the
 * card effects after the last. It only displays these items; the one grant made here is the extra
 * card, drawn from the same pack after a rewarded video. Disabling the popup ends the reveal and
 * empties the cards for the next Show.
 */
#include "screens/meta/UIOpenCasesPopup.h"

#include "engine/canvas/Label.h"
#include "framework/app/App.h"
#include "progression/items/ItemData.h"
#include "progression/store/StoreRandomItemPackData.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIOpenCasesPopup);

void UIOpenCasesPopup::Describe(Type<UIOpenCasesPopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("txtTitle", &UIOpenCasesPopup::_txtTitle)
        .Field("cards", &UIOpenCasesPopup::_cards)
        .Field("cardMoreObject", &UIOpenCasesPopup::_cardMoreObject)
        .Readout("cardCount",
                 [](const UIOpenCasesPopup& popup) { return static_cast<int>(popup._cards.Cards().size()); })
        .Method("OnOneMoreCard", &UIOpenCasesPopup::OnOneMoreCard);
}

void UIOpenCasesPopup::Show(StoreRandomItemPackData* pack) {
    if (!pack) return;

    _riPackdata = pack;
    if (_txtTitle) {
        _txtTitle->SetText(pack->Title());
        _txtTitle->SetColor(pack->TitleColor());
    }
    UIPopupWindow::Show();
    if (_cardMoreObject) _cardMoreObject->SetActive(App::Ads().CanShowIncentivizedVideo());
    Start(Reveal(pack->Items()));
}

Sequence UIOpenCasesPopup::Reveal(std::vector<PackItem> items) {
    // Its own copy of the list, which the next opening of the pack replaces.
    for (const PackItem& entry : items) {
        _cards.Add(entry);
        co_await Seconds(_cards.Interval());
    }
    // An empty list still waits one interval, so the effects never start at once.
    if (items.empty()) co_await Seconds(_cards.Interval());
    _cards.StartEffects();
}

void UIOpenCasesPopup::OnOneMoreCard() {
    // Hidden before the video starts, so one showing offers one extra card; a video without a
    // reward doesn't bring the offer back.
    if (_cardMoreObject) _cardMoreObject->SetActive(false);
    // The card is granted even if the popup has gone by the time the video ends.
    App::Ads().ShowIncentivizedVideo(VideoLocation::SpinBonus, [self = Ref(this), pack = _riPackdata](bool rewarded) {
        if (!rewarded || !pack) return;

        const std::optional<PackItem> entry = pack->PickRamdomItem();
        // The draw can come back empty, or with an entry that has no item; then nothing is granted
        // or shown.
        if (!entry || !entry->Item()) return;

        entry->Item()->AddAmount(entry->Amount());
        // The amount is already granted, so a closed popup loses only the picture of the card.
        if (self && self->Showing()) self->_cards.Add(*entry);
    });
}

void UIOpenCasesPopup::OnDisable() {
    StopAllSequences();
    _cards.Clear();
}
