/*
 * Shows one message at a time through a shared instance and hides it by timer or tap.
 */
#include "screens/menu/UIPopupMessage.h"

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"

using namespace Engine;

REGISTER_TYPE(UIPopupMessage);

void UIPopupMessage::Describe(Type<UIPopupMessage>& type) {
    type.Field("content", &UIPopupMessage::_content)
        .Field("txtMessage", &UIPopupMessage::_txtMessage)
        .Method("OnClick", &UIPopupMessage::OnClick);
}

void UIPopupMessage::OnCreate() {
    // A later instance does not replace one that is still there.
    if (!_instance) _instance = this;
}

void UIPopupMessage::Show(std::string message) {
    if (_instance) _instance->ShowIntenal(std::move(message));
}

void UIPopupMessage::ShowKey(std::string_view key) {
    Show(Localization::Text(key));
}

void UIPopupMessage::ShowIntenal(std::string message) {
    // The earlier message's timer would otherwise run on and hide the new message too soon.
    _hide.Stop();
    _content->SetActive(true);
    _txtMessage->SetText(std::move(message));
    _hide = After(ShowSeconds, [this] { Hide(); });
}

void UIPopupMessage::Hide() {
    _content->SetActive(false);
    _hide.Stop();
}
