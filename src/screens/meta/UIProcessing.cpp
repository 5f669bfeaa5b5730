/*
 * Drives one shared wait popup from two pairs of events: the app's loading start and end, and the
 * ads' video start and close. The video path asks for a close button, while the loading path uses
 * the base Show and leaves the button as it is.
 */
#include "screens/meta/UIProcessing.h"

#include "framework/app/App.h"
#include "services/ads/AdsController.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UIProcessingPopup);
REGISTER_TYPE(UIProcessing);

void UIProcessingPopup::Describe(Type<UIProcessingPopup>& type) {
    type.Base<UIPopupWindow>().Field("closeBtn", &UIProcessingPopup::_closeBtn);
}

void UIProcessingPopup::Show(bool showCloseBtn) {
    if (_closeBtn) _closeBtn->SetActive(showCloseBtn);
    UIPopupWindow::Show();
}

void UIProcessingPopup::OnDisable() {
    // Hidden again on closing, because the loading path doesn't set the button and would otherwise
    // inherit it from an earlier video.
    if (_closeBtn) _closeBtn->SetActive(false);
}

void UIProcessing::Describe(Type<UIProcessing>& type) {
    type.Field("processingPopup", &UIProcessing::_processingPopup);
}

void UIProcessing::OnEnable() {
    Listen(App::StartShowLoadingPopupEvent, [this] {
        if (_processingPopup) _processingPopup->UIPopupWindow::Show();
    });
    Listen(App::EndShowLoadingPopupEvent, [this] { Dismiss(); });
    Listen(App::Ads().OnVideoStart, [this] { Show(true); });
    Listen(App::Ads().OnVideoClosed, [this] { Dismiss(); });
}

void UIProcessing::Show(bool withClose) const {
    if (_processingPopup) _processingPopup->Show(withClose);
}

void UIProcessing::Dismiss() const {
    if (_processingPopup) _processingPopup->Dismiss();
}
