#include "framework/ui/UIQuestionPopup.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(UIQuestionPopup);

void UIQuestionPopup::Describe(Type<UIQuestionPopup>& type) {
    type.Base<UIPopupWindow>().Method("OnYes", &UIQuestionPopup::OnYes).Method("OnNo", &UIQuestionPopup::OnNo);
}

void UIQuestionPopup::Ask(Answer yes, Answer no) {
    _yes = std::move(yes);
    _no = std::move(no);
    Show();
}

void UIQuestionPopup::OnYes() {
    Choose(true);
}

void UIQuestionPopup::OnNo() {
    Choose(false);
}

void UIQuestionPopup::Choose(bool yes) {
    if (!Showing() || IsDismissing()) return;

    // Both are let go of first, so that a second tap or an answer that asks again finds the question clear.
    Answer chosen = std::exchange(yes ? _yes : _no, nullptr);
    _yes = _no = nullptr;
    Dismiss();
    if (chosen) chosen();
}

}  // namespace QMFramework
