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
    if (_closeBtn) _closeBtn->SetActive(false);
}

void UIProcessing::Describe(Type<UIProcessing>& type) {
    type.Field("processingPopup", &UIProcessing::_processingPopup);
}

void UIProcessing::OnEnable() {
    App::StartShowLoadingPopupEvent.Subscribe(this, [this] {
        if (_processingPopup) _processingPopup->UIPopupWindow::Show();
    });
    App::EndShowLoadingPopupEvent.Subscribe(this, [this] { Dismiss(); });
    App::Ads().OnVideoStart.Subscribe(this, [this] { Show(true); });
    App::Ads().OnVideoClosed.Subscribe(this, [this] { Dismiss(); });
}

void UIProcessing::OnDisable() {
    App::StartShowLoadingPopupEvent.Unsubscribe(this);
    App::EndShowLoadingPopupEvent.Unsubscribe(this);
    if (!App::IsVaild()) return;

    App::Ads().OnVideoStart.Unsubscribe(this);
    App::Ads().OnVideoClosed.Unsubscribe(this);
}

void UIProcessing::Show(bool withClose) const {
    if (_processingPopup) _processingPopup->Show(withClose);
}

void UIProcessing::Dismiss() const {
    if (_processingPopup) _processingPopup->Dismiss();
}
