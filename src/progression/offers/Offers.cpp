/*
 * Passes first frame, pause, resume and destruction on to each offer in the order of
 * CurrentOffers, and saves each under its own tag.
 */
#include "progression/offers/Offers.h"

using namespace QMFramework;

REGISTER_TYPE(Offers);

void Offers::OnFirstFrame() {
    for (IOffer* offer : CurrentOffers()) {
        offer->Init();
        offer->OnStartSession();
    }
}

void Offers::OnAppPause(bool paused) {
    // Only the session ends and restarts here; what Init set up lasts through a pause.
    for (IOffer* offer : CurrentOffers()) paused ? offer->OnEndSession() : offer->OnStartSession();
}

void Offers::OnDestroy() {
    for (IOffer* offer : CurrentOffers()) {
        offer->Deinit();
        offer->OnEndSession();
    }
}

SaveValue Offers::Save(SaveDocument& document) {
    SaveObject saved;
    for (IOffer* offer : CurrentOffers()) saved.Set(offer->SaveTag(), offer->Save(document));
    return saved;
}

void Offers::Load(const SaveValue& saved, SaveDocument& document) {
    for (IOffer* offer : CurrentOffers()) {
        // An offer that the save lacks keeps its present state.
        if (saved.Has(offer->SaveTag())) offer->Load(saved[offer->SaveTag()], document);
    }
}
